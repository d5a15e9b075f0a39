// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each menu entry does, on both front-ends, against a real settings file.
#include <gtest/gtest.h>

#include <QDir>

#include "frontend_harness.h"
#include "settings/config.h"
#include "settings/local_time.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::Args;
using test::FrontendHarness;
using test::Kind;

// Each test runs once for each front-end, with a fresh harness and settings file.
class MenuActionsTest : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    // One test puts a folder where the settings file belongs. `rmdir` takes away only an empty
    // folder and leaves a file alone, so it does no harm when there is none.
    QDir().rmdir(QString::fromStdString(test::config_path()));
    test::remove_config();
    set_config("buddy", "puppy");
    // Built last, so the front-end starts with the settings already in place.
    _h = std::make_unique<FrontendHarness>(GetParam());
  }
  void TearDown() override { QDir().rmdir(QString::fromStdString(test::config_path())); }

  // The stored deadline, which the test expects to be there.
  LocalDateTime _deadline() {
    // A value that is not a string fails the check but does not throw: it is parsed as empty text,
    // and a default date comes back.
    const Json stored = get("snooze_until");
    EXPECT_TRUE(stored.is_string()) << stored.dump();
    const auto parsed = parse_local(stored.is_string() ? stored.get<std::string>() : "");
    EXPECT_TRUE(parsed.has_value()) << stored.dump();
    return parsed.value_or(LocalDateTime{});
  }
  // Chooses a snooze entry and checks the deadline lies `minutes` after the moment of the choice.
  void _expect_snooze(const QString& entry, int minutes) {
    // The moment of the choice lies somewhere between the two readings, so the deadline must too,
    // once the minutes are added. With readings of 10:00:00 and 10:00:01, a 30 minute snooze may
    // end at 10:30:00 or 10:30:01. This holds even when the clock ticks during the choice.
    const LocalDateTime before = local_now();
    _h->choose("Snooze/" + entry);
    const LocalDateTime after = local_now();
    const LocalDateTime stored = _deadline();
    EXPECT_GE(stored, add_minutes(before, minutes)) << entry.toStdString();
    EXPECT_LE(stored, add_minutes(after, minutes)) << entry.toStdString();
  }

  std::unique_ptr<FrontendHarness> _h;
};

// 15 minutes become 900 seconds on the child's command line. The third choice shows that the
// settings are read at each click and not kept from the start.
TEST_P(MenuActionsTest, TestBreakNowStartsTheOverlayWithTheCurrentSettings) {
  set_config("break_duration", 15);
  _h->choose("Test break now");
  _h->choose("Test break now");
  set_config("buddy", "banana");  // as the settings window would, while the tray runs
  _h->choose("Test break now");
  EXPECT_EQ(_h->spawned, (std::vector<Args>{{"--overlay", "puppy", "900"},
                                            {"--overlay", "puppy", "900"},
                                            {"--overlay", "banana", "900"}}));
}

TEST_P(MenuActionsTest, TestBreakNowTakesTheBreakLengthLikeTheTimer) {
  struct Case {
    Json buddy, duration;
    Args expected;
  };
  // Lengths of 1, 2 and 3 minutes give 60, 120 and 180 seconds. Text, zero, a negative number and
  // null all give 120, so a damaged settings file still leads to a usable break.
  const Case cases[] = {
      {"cat", 2, {"--overlay", "cat", "120"}},       {"puppy", 1, {"--overlay", "puppy", "60"}},
      {"banana", 3, {"--overlay", "banana", "180"}}, {"cat", "ten", {"--overlay", "cat", "120"}},
      {"cat", 0, {"--overlay", "cat", "120"}},       {"cat", -4, {"--overlay", "cat", "120"}},
      {"cat", nullptr, {"--overlay", "cat", "120"}},
  };
  for (const Case& c : cases) {
    set_config("buddy", c.buddy);
    set_config("break_duration", c.duration);
    // Emptied for each case, so the comparison below also proves that one choice starts exactly
    // one child.
    _h->spawned.clear();
    _h->choose("Test break now");
    EXPECT_EQ(_h->spawned, std::vector<Args>{c.expected}) << c.buddy << " " << c.duration;
  }
}

TEST_P(MenuActionsTest, TestBreakNowLeavesTheWorkCountAlone) {
  _h->choose("Test break now");
  // An ordinary pass adds one; a test break that restarted the count would give 0 here.
  EXPECT_EQ(_h->pass_from(100), 101);
}

// The front-end does not remember a window it has already started, so two choices start two
// children.
TEST_P(MenuActionsTest, SettingsStartsANewSettingsWindowEachTime) {
  _h->choose(QStringLiteral("Settings\u2026"));
  _h->choose(QStringLiteral("Settings\u2026"));
  EXPECT_EQ(_h->spawned, (std::vector<Args>{{"--settings"}, {"--settings"}}));
}

TEST_P(MenuActionsTest, HistoryStartsTheHistoryWindow) {
  _h->choose(QStringLiteral("History\u2026"));
  // The child gets `--history-window`, the role that shows the window. `--history` is the request
  // flag and would not select that role.
  EXPECT_EQ(_h->spawned, (std::vector<Args>{{"--history-window"}}));
}

TEST_P(MenuActionsTest, SnoozeEntriesWriteTheirDeadlineAndTheLastChoiceWins) {
  _expect_snooze("30 minutes", 30);
  _expect_snooze("1 hour", 60);
  _expect_snooze("2 hours", 120);
  // The new deadline is earlier than the stored one, so keeping the later of the two would fail
  // here.
  _expect_snooze("30 minutes", 30);  // after "2 hours": replaced, not kept
  _expect_snooze("1 hour", 60);
  // Writing the deadline must leave the other settings as they were, and a snooze starts no child.
  EXPECT_EQ(get("buddy"), "puppy");
  EXPECT_TRUE(_h->spawned.empty());
}

TEST_P(MenuActionsTest, ResetRestartsTheCountAtTheNextPassAndKeepsTheSnooze) {
  EXPECT_EQ(_h->pass_from(100), 101);  // nothing pending yet
  _h->choose("Snooze/2 hours");
  const Json snoozed = get("snooze_until");
  _h->choose("Reset timer");
  _h->choose("Reset timer");  // several resets before one pass count as one
  // The pending reset makes this pass return 0 instead of 101.
  EXPECT_EQ(_h->pass_from(100), 0);
  // An ordinary step from 5 to 6 shows that the first pass used up both resets; one left over
  // would give 0 again.
  EXPECT_EQ(_h->pass_from(5), 6);
  EXPECT_EQ(get("snooze_until"), snoozed);
}

// An exception from an action must not leave the menu's handler. It becomes a single line that
// names what failed: the program for a break, the chosen entry for a snooze.
TEST_P(MenuActionsTest, AFailureEndsOnlyItsActionWithOneLineOnStderr) {
  _h->spawn_fails = true;
  testing::internal::CaptureStderr();
  _h->choose("Test break now");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("/nonexistent/kelvora"), std::string::npos) << err;

  // A settings file that cannot be written: its path is taken by a folder.
  test::remove_config();
  // The file has to go first, since a folder cannot be made where a file exists. `TearDown`
  // removes the folder again.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(test::config_path())));
  testing::internal::CaptureStderr();
  _h->choose("Snooze/1 hour");
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("1 hour"), std::string::npos) << err;

  // The menu and the timer go on working.
  _h->choose("Reset timer");
  // The folder is still in the way here, so the reset works even while the settings file cannot be
  // used.
  EXPECT_EQ(_h->pass_from(100), 0);
  _h->spawn_fails = false;
  _h->choose(QStringLiteral("Settings\u2026"));
  // Only the last choice is recorded, because the failed break never got as far as the list.
  EXPECT_EQ(_h->spawned, std::vector<Args>{{"--settings"}});
}

// The kind is added to the test's name, so a failure shows which front-end it came from.
INSTANTIATE_TEST_SUITE_P(Frontends, MenuActionsTest, testing::Values(Kind::tray, Kind::menubar),
                         [](const auto& info) { return test::kind_name(info.param); });

}  // namespace
}  // namespace kelvora
