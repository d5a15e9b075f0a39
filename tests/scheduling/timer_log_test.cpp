// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer's decisions as debug lines of kelvora.timer: on with the logging rule, silent without.
// Driven pass by pass with fake hooks, a clock that moves one second a pass and interval 10 min.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Checks what BreakTimer says about its decisions by running it through a table of scripted cases
// and collecting its debug lines. The fixture writes a fresh config, points this global at its own
// list and installs a message handler that fills it. _run then drives the timer with hooks that
// answer from the case and the current pass number. Both tests run the whole table, one with the
// logging rule set and one without, so the fixture must undo all process-wide state after each
// run.
std::vector<std::string>* captured = nullptr;

// Qt takes a plain function here, with no room for a user pointer, so the fixture's list is
// reached through the global. Messages of other types or categories are swallowed, not passed on
// to the previous handler.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (captured && type == QtDebugMsg && context.category &&
      std::string(context.category) == "kelvora.timer")
    captured->push_back(message.toStdString());
}

// Both ends are included: Span{590, 650} covers 61 passes, and pass 651 is the first one free of
// it.
struct Span {
  int first, last;
  bool has(int pass) const { return first <= pass && pass <= last; }
};

struct Case {
  const char* name;
  int passes;
  // Each expected line, in order, must be found in the captured line of the same place.
  std::vector<std::string> lines;
  // The table fills these fields by position, so a case that needs a later one writes {} for those
  // before it. A new field belongs at the end, or existing cases shift.
  std::optional<Span> busy = {};
  std::optional<Span> meeting = {};
  bool snoozed = false;
  bool start_fails = false;
  // Idle seconds reported at each pass; nothing means no reading at all.
  std::function<std::optional<Activity>(int pass)> activity = {};
};

// GoogleTest finds this by argument-dependent lookup, so failures show the case's name instead of
// its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class TimerLog : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    test::remove_config();
    save_config(Json::parse(R"({"interval": 10, "warn_before_break": false})"));
    captured = &_lines;
    _previous = qInstallMessageHandler(capture);
  }
  // The handler, the filter rules and the saved snooze all outlive the fixture. A rule left on
  // would let lines through in the test that expects none, and a handler left installed would go
  // on swallowing other messages.
  void TearDown() override {
    qInstallMessageHandler(_previous);
    captured = nullptr;
    QLoggingCategory::setFilterRules(QString());
    set_config("snooze_until", nullptr);
  }

  // Runs the case's passes and answers the breaks that started.
  int _run(const Case& c) {
    // The hooks hold this by reference, so the loop below moves the clock, the spans and the idle
    // readings together.
    int pass_no = 0;
    int started = 0;
    BreakTimer::Hooks hooks{.start_break =
                                [&](const BreakRequest&) {
                                  if (c.start_fails) return false;
                                  ++started;
                                  return true;
                                },
                            .sleep = [] {},
                            .in_meeting = [&] { return c.meeting && c.meeting->has(pass_no); },
                            .clock = [&] { return std::int64_t{pass_no}; },
                            .busy = [&]() -> std::optional<std::string> {
                              if (c.busy && c.busy->has(pass_no)) return "a full-screen window";
                              return std::nullopt;
                            }};
    // Without a case function the hook stays unset, which differs from a hook that returns no
    // reading, as in AReadingGoneStale.
    if (c.activity) hooks.activity = [&] { return c.activity(pass_no); };
    if (c.snoozed) snooze(60);
    BreakTimer timer(std::move(hooks));
    std::int64_t count = 0;
    for (pass_no = 1; pass_no <= c.passes; ++pass_no) timer.pass(count);
    return started;
  }

  std::vector<std::string> _lines;
  QtMessageHandler _previous = nullptr;
};

TEST_P(TimerLog, TheRuleTurnsOnEachDecision) {
  const Case& c = GetParam();
  QLoggingCategory::setFilterRules(QStringLiteral("kelvora.*.debug=true"));
  _run(c);
  // The exact count makes an extra line a failure too, and stopping here keeps the loop from
  // indexing past the shorter list.
  ASSERT_EQ(_lines.size(), c.lines.size()) << testing::PrintToString(_lines);
  for (std::size_t i = 0; i < _lines.size(); ++i)
    EXPECT_NE(_lines[i].find(c.lines[i]), std::string::npos)
        << "line " << i << ": \"" << _lines[i] << "\" lacks \"" << c.lines[i] << "\"";
}

TEST_P(TimerLog, WithoutTheRuleNothingIsSaid) {
  const Case& c = GetParam();
  _run(c);
  EXPECT_EQ(_lines, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimerLog,
    testing::Values(
        Case{"ABreakDue", 600, {"a break is due after 600 s of work"}},
        Case{"HeldByAFullScreenWindowThenReleased",
             700,
             {"the break is held: a full-screen window",
              "the hold by a full-screen window ended: the break comes",
              "a break is due after 651 s of work"},
             Span{590, 650}},
        Case{"PutOffForACall",
             600,
             {"the break is put off for 600 s: a call app is running"},
             {},
             Span{1, 1000}},
        Case{"DroppedForASnooze", 600, {"the break is dropped: breaks are snoozed"}, {}, {}, true},
        Case{"ABreakScreenThatDidNotStart",
             600,
             {"a break is due after 600 s of work",
              "the break screen could not start (1 in a row): the break stays due, tried again in"},
             {},
             {},
             false,
             true},
        Case{"TimeAwayCounted",
             400,
             {"time away counted as a break (idle for 300 s): the count restarts after 99 s"},
             {},
             {},
             false,
             false,
             [](int pass) {
               // The first idle reading comes at pass 100, after 99 s of work, hence the 99 in the
               // expected line. From pass 105 to pass 400 there are too few seconds for another
               // 600 s interval, so no second line appears.
               return std::optional<Activity>(
                   Activity{.idle_seconds = pass >= 100 && pass < 105 ? 300 : 0});
             }},
        Case{"AReadingGoneStale",
             600,
             {"no fresh idle reading as the break falls due", "a break is due after 600 s of work"},
             {},
             {},
             false,
             false,
             [](int) { return std::optional<Activity>(); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvora
