// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray's guard on the screens' module, against a notification server of the tests' own: a
// fault is told once per cause (a notification and one stderr line), a break screen that did not
// start says so to the timer, and Settings… with the module unfit is answered at every ask.
#include "app/screens_guard.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "desktop/notifications/notifications.h"
#include "desktop/session_support.h"

namespace kelvora {
namespace {

using test::Peer;
using Problem = ModuleCheck::Problem;

// Drives a ScreensGuard with a module check the test can set and a spawner that only records or
// throws. What the guard tells is read in two places: the notification that reaches the Peer
// server, and the captured stderr. The parameterized test goes through start_break_hook, where a
// repeated cause stays silent; the last test goes through menu_spawner, where a repeated ask is
// answered again. Both change the module's state between calls by assigning the result of this
// function to `_module`, and both wait for the server's "ready" first.
ModuleCheck module_with(Problem problem) {
  ModuleCheck check;
  check.problem = problem;
  switch (problem) {
    case Problem::missing:
      check.path = "libkelvora-screens.so";
      check.detail = "is missing";
      break;
    case Problem::unreadable:
      check.path = "/opt/kelvora/lib/libkelvora-screens.so";
      check.detail = "cannot be read: Permission denied";
      break;
    case Problem::other_build:
      check.path = "/opt/kelvora/lib/libkelvora-screens.so";
      check.detail = "is from another build of Kelvora";
      break;
    case Problem::none:
      check.path = "/opt/kelvora/lib/libkelvora-screens.so";
      break;
  }
  return check;
}

// One start of a break screen: what the module's file says, whether the spawn throws, and what
// should come of it.
struct Start {
  Problem problem;
  bool spawn_throws;
  // Expected in two ways: as the value the hook returns, and as one more command in `_spawned`, or
  // none.
  bool started;
  // The body of the notification told, or nullptr for none (and no stderr line).
  const char* told;
};

// The starts of one case run in order on the same guard, so what an earlier start told decides
// whether a later one is silent.
struct Case {
  const char* name;
  std::vector<Start> starts;
};

// The file is named as module_with gives it for this problem, a bare name without a folder; the
// two texts have to change together.
constexpr const char* MISSING =
    "A file of Kelvora is missing: libkelvora-screens.so. Reinstall Kelvora.";
constexpr const char* OTHER =
    "A file of Kelvora is from another version: /opt/kelvora/lib/libkelvora-screens.so. "
    "Reinstall Kelvora.";
constexpr const char* UNREADABLE =
    "A file of Kelvora cannot be read: /opt/kelvora/lib/libkelvora-screens.so. Reinstall Kelvora.";
// Ends with the text of the exception that the fixture's `_spawn` throws.
constexpr const char* SPAWN = "The window could not be opened: no such program";

// In ANewCauseIsToldAgain, for example, four starts give three notifications: missing,
// other_build, silence for the same cause again, then unreadable.
const Case CASES[] = {
    {"TheSameCauseIsToldOnce",
     {{Problem::missing, false, false, MISSING}, {Problem::missing, false, false, nullptr}}},
    {"ANewCauseIsToldAgain",
     {{Problem::missing, false, false, MISSING},
      {Problem::other_build, false, false, OTHER},
      {Problem::other_build, false, false, nullptr},
      {Problem::unreadable, false, false, UNREADABLE}}},
    {"AStartInBetweenMakesTheCauseNewsAgain",
     {{Problem::missing, false, false, MISSING},
      {Problem::none, false, true, nullptr},
      {Problem::missing, false, false, MISSING}}},
    {"AStartThatThrowsIsNoStart",
     {{Problem::none, true, false, SPAWN},
      {Problem::none, true, false, nullptr},
      {Problem::none, false, true, nullptr}}},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// it makes a failure show the case's name in place of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class ScreensGuardTest : public testing::TestWithParam<Case> {
 protected:
  Notifications _notifications{QStringLiteral("Kelvora"), QStringLiteral("app.kelvora.Kelvora")};
  ModuleCheck _module = module_with(Problem::none);
  bool _spawn_throws = false;
  std::vector<std::vector<std::string>> _spawned;
  // Declared after `_notifications`, which it is built with, as members are initialized in order
  // of declaration. The lambda reads `_module` when it is called, so an assignment in a test
  // counts from the guard's next check on.
  ScreensGuard _guard{_notifications, [this] { return _module; }};
  Spawner _spawn = [this](const std::vector<std::string>& args) {
    // Throws before anything is recorded, so a failed spawn leaves `_spawned` as it was.
    if (_spawn_throws) throw std::runtime_error("no such program");
    _spawned.push_back(args);
  };
};

// Gives an empty object when no line comes in time, which is also how the tests check for silence.
// The 7 characters cut off are "notify " with its space; what follows is parsed as JSON.
QJsonObject next_notification(Peer& server, int timeout_ms) {
  const QByteArray line = server.wait_for_line("notify ", timeout_ms);
  if (line.isEmpty()) return {};
  return QJsonDocument::fromJson(line.mid(7)).object();
}

TEST_P(ScreensGuardTest, TellsEachCauseOnceAndAnswersWhetherTheBreakStarted) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  // One hook serves all the starts of a case.
  const BreakTimer::StartBreak start_break = _guard.start_break_hook(_spawn);
  int step = 0;
  for (const Start& start : GetParam().starts) {
    ++step;
    _module = module_with(start.problem);
    _spawn_throws = start.spawn_throws;
    // `_spawned` grows over the whole case, so each start is judged by the difference.
    const std::size_t spawned_before = _spawned.size();
    testing::internal::CaptureStderr();
    const bool started = start_break(BreakRequest{"cat", 120});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, start.started) << "start " << step;
    EXPECT_EQ(_spawned.size() - spawned_before, start.started ? 1u : 0u) << "start " << step;
    if (start.started) {
      EXPECT_EQ(_spawned.back(), overlay_command(BreakRequest{"cat", 120}));
    }
    // A notification that is due gets up to 5 seconds and is read as soon as it arrives. Silence
    // can only be shown by waiting the full time, so that wait is kept to 300 ms.
    const QJsonObject sent = next_notification(server, start.told ? 5000 : 300);
    if (!start.told) {
      EXPECT_TRUE(sent.isEmpty()) << "start " << step
                                  << " told again: " << sent["body"].toString().toStdString();
      EXPECT_EQ(err, "") << "start " << step;
      continue;
    }
    EXPECT_EQ(sent["summary"].toString(), "Kelvora cannot show its break screen")
        << "start " << step;
    EXPECT_EQ(sent["body"].toString(), start.told) << "start " << step;
    // One line on stderr, saying what is wrong.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(err.rfind("kelvora: cannot show the break screen: ", 0), 0u) << err;
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, ScreensGuardTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Lends the fixture's members to a plain TEST_F. No parameter is set there, so GetParam() must not
// be called in it.
class ScreensGuardMenu : public ScreensGuardTest {};

TEST_F(ScreensGuardMenu, AWindowAskedForWithTheModuleUnfitIsToldAtEveryAskAndOthersStillOpen) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  const Spawner menu = _guard.menu_spawner(_spawn);
  struct Ask {
    std::vector<std::string> command;
    const char* summary;
    const char* line;
  };
  const Ask asks[] = {
      {settings_command(), "Kelvora cannot open its settings",
       "kelvora: cannot open the settings: libkelvora-screens.so is missing; reinstall Kelvora\n"},
      {overlay_command(BreakRequest{"cat", 120}), "Kelvora cannot show its break screen",
       "kelvora: cannot show the break screen: libkelvora-screens.so is missing; reinstall "
       "Kelvora\n"},
  };
  _module = module_with(Problem::missing);
  for (const Ask& ask : asks) {
    // The second round is the point: the break hook would keep silent on the same cause, the menu
    // must not.
    for (int time = 1; time <= 2; ++time) {
      testing::internal::CaptureStderr();
      menu(ask.command);
      const std::string err = testing::internal::GetCapturedStderr();
      const QJsonObject sent = next_notification(server, 5000);
      EXPECT_EQ(sent["summary"].toString(), ask.summary) << ask.command.front() << " " << time;
      // The body names the same cause for both commands; only the summary and the stderr line
      // depend on what was asked for.
      EXPECT_EQ(sent["body"].toString(), MISSING) << ask.command.front() << " " << time;
      EXPECT_EQ(err, ask.line);
    }
  }
  // Four asks were refused, and none of them may have reached `_spawn`.
  EXPECT_TRUE(_spawned.empty());
  // The History window is a program of its own, without the module.
  menu(history_command());
  ASSERT_EQ(_spawned.size(), 1u);
  EXPECT_EQ(_spawned.back(), history_command());
  _module = module_with(Problem::none);
  for (const Ask& ask : asks) {
    menu(ask.command);
    EXPECT_EQ(_spawned.back(), ask.command);
  }
  // One for the history window and one for each of the two asks once the module is fit.
  EXPECT_EQ(_spawned.size(), 3u);
  EXPECT_TRUE(next_notification(server, 300).isEmpty());
}

}  // namespace
}  // namespace kelvora
