// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice before a break, end to end on a private session bus: the timer's pass asks for it,
// it reaches a notification server with both actions, and each action does what it says.
#include "app/frontends/break_notice.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "desktop/session_support.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using test::Peer;
using test::wait_until;

class BreakNoticeTest : public testing::Test {
 protected:
  void SetUp() override {
    test::remove_config();
    // Ten minutes are 600 passes, one for each second, so the notice is due at 570.
    set_config("interval", 10);
  }

  // Passes from `count` up to the notice (30 s before the break) and waits for the server.
  QJsonObject _pass_to_the_notice(Peer& server) {
    while (_count < 570) _timer.pass(_count);
    // `mid(7)` cuts off the seven characters of "notify " and leaves the JSON. If no line comes,
    // the result is an empty object, which the callers check for.
    const QByteArray line = server.wait_for_line("notify ");
    return QJsonDocument::fromJson(line.mid(7)).object();
  }

  Notifications _notifications{QStringLiteral("Kelvora"), QStringLiteral("app.kelvora.Kelvora")};
  // Breaks are recorded here instead of shown, so a test can count them and look at their buddy.
  std::vector<BreakRequest> _breaks;
  // Seconds without input, as the session reports them.
  std::int64_t _idle = 0;
  // Built without hooks at first, because `_notice` needs a timer to refer to and the real hooks
  // come from `_notice`. `_make_timer` closes the circle, so a test calls it before its first
  // pass.
  BreakTimer _timer{{}};
  BreakNotice _notice{_notifications, _timer};
  std::int64_t _count = 0;

  void _make_timer() {
    // This assigns to the existing object, so the reference `_notice` holds stays valid and now
    // leads to the timer with the hooks.
    _timer = BreakTimer({.start_break =
                             [this](const BreakRequest& r) {
                               _breaks.push_back(r);
                               return true;
                             },
                         .sleep = [] {},
                         .in_meeting = [] { return false; },
                         .activity =
                             [this] {
                               // `_idle` is read at each call, so a test that changes it is heard
                               // from the next pass on.
                               return Activity{_idle, false};
                             },
                         .notice = _notice.notice_hook(),
                         .withdraw_notice = _notice.withdraw_hook()});
  }
};

// The order matters: the server must be ready on the bus before the passes reach the notice, or
// there is nobody to receive it.
TEST_F(BreakNoticeTest, ArrivesWithBothActionsAndStartNowStartsTheBreak) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  _make_timer();
  const QJsonObject sent = _pass_to_the_notice(server);
  ASSERT_FALSE(sent.isEmpty()) << "no notice reached the server";
  EXPECT_EQ(sent["summary"].toString(), "Break in 30 seconds");
  EXPECT_EQ(sent["app_name"].toString(), "Kelvora");
  EXPECT_EQ(sent["actions"].toArray(),
            QJsonArray({"start-now", "Start now", "later", "5 more minutes"}));

  // The answer names the id the server gave this notice, as a real click would.
  server.send("invoke " + QByteArray::number(sent["id"].toInt()) + " start-now\n");
  // The action comes back over the bus, so it needs time to arrive before the next pass can act on
  // it.
  test::settle(300);
  // One pass is enough: the break starts about 30 passes before it was due.
  _timer.pass(_count);
  ASSERT_EQ(_breaks.size(), 1u);
  EXPECT_EQ(_breaks[0].buddy, "cat");
}

TEST_F(BreakNoticeTest, ANoticeStillShownIsTakenAwayWhenTheBreakStarts) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  _make_timer();
  const QJsonObject sent = _pass_to_the_notice(server);
  ASSERT_FALSE(sent.isEmpty());
  test::settle(300);
  while (_breaks.empty()) _timer.pass(_count);
  test::settle(300);
  // The close must name the same id, so some other notice being closed does not satisfy the test.
  EXPECT_FALSE(server.wait_for_line("close " + QByteArray::number(sent["id"].toInt())).isEmpty());
}

// Without the click the break would come within 30 passes. With it, 300 passes go by without a
// break and the 301st starts it.
TEST_F(BreakNoticeTest, FiveMoreMinutesPutsTheBreakOffByFiveMinutes) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  _make_timer();
  const QJsonObject sent = _pass_to_the_notice(server);
  ASSERT_FALSE(sent.isEmpty());
  server.send("invoke " + QByteArray::number(sent["id"].toInt()) + " later\n");
  test::settle(300);
  for (int pass = 1; pass <= 300; ++pass) {
    _timer.pass(_count);
    EXPECT_TRUE(_breaks.empty()) << "pass " << pass;
  }
  _timer.pass(_count);
  EXPECT_EQ(_breaks.size(), 1u);
}

// Ways the count restarts between the notice and its break.
struct Restart {
  const char* name;
  // Gets both the timer and the idle seconds, since one way calls the timer and the other only
  // changes what the session reports.
  std::function<void(BreakTimer&, std::int64_t& idle)> apply;
};
// The time away is set to exactly the minimum, so the limit itself must already count as being
// away.
const Restart RESTARTS[] = {
    {"reset", [](BreakTimer& timer, std::int64_t&) { timer.reset(); }},
    {"time away", [](BreakTimer&, std::int64_t& idle) { idle = TIME_AWAY_MIN_SECONDS; }},
};

TEST_F(BreakNoticeTest, ARestartOfTheCountWithdrawsTheNotice) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  _make_timer();
  for (const Restart& restart : RESTARTS) {
    SCOPED_TRACE(restart.name);
    // Each way starts with the user present and the count at zero, whatever the one before it left
    // behind.
    _idle = 0;
    _count = 0;
    const QJsonObject sent = _pass_to_the_notice(server);
    ASSERT_FALSE(sent.isEmpty());
    test::settle(300);
    restart.apply(_timer, _idle);
    _timer.pass(_count);
    // A count of 0 shows that the restart really happened, so the close below is due to it and not
    // to a break.
    EXPECT_EQ(_count, 0);
    EXPECT_FALSE(server.wait_for_line("close " + QByteArray::number(sent["id"].toInt())).isEmpty());
  }
  EXPECT_TRUE(_breaks.empty());
}

// After a restart, the old notice's buttons must not start a break or cut the new interval.
TEST_F(BreakNoticeTest, AnOldNoticesActionsDoNothingAfterARestart) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  _make_timer();
  for (const char* key : {"start-now", "later"}) {
    SCOPED_TRACE(key);
    _count = 0;
    // The round before ended with a break, which must not be counted in this one.
    _breaks.clear();
    const QJsonObject sent = _pass_to_the_notice(server);
    ASSERT_FALSE(sent.isEmpty());
    test::settle(300);
    _timer.reset();
    // The reset takes effect in this pass and puts the count at 0. Only then is the old notice's
    // button pressed.
    _timer.pass(_count);
    test::settle(300);
    server.send("invoke " + QByteArray::number(sent["id"].toInt()) + " " + key + "\n");
    test::settle(300);
    // These 599 passes take the count from 0 to 599, one short of the interval. "Start now" would
    // bring a break early and show up here; "later" would delay the one expected from the next
    // pass.
    for (int pass = 1; pass < 600; ++pass) _timer.pass(_count);
    EXPECT_TRUE(_breaks.empty());
    _timer.pass(_count);
    EXPECT_EQ(_breaks.size(), 1u) << "the break after the reset comes a full interval later";
    // That break had a notice of its own.
    ASSERT_FALSE(server.wait_for_line("notify ").isEmpty());
  }
}

// No server is started here, so the notice has nowhere to go, and that must neither stop nor delay
// the break.
TEST_F(BreakNoticeTest, WithoutAServerTheBreakComesOnTime) {
  _make_timer();
  while (_count < 570) _timer.pass(_count);
  test::settle(300);
  // Thirty passes from 570 reach 600, the full interval.
  for (int pass = 0; pass < 30; ++pass) _timer.pass(_count);
  EXPECT_EQ(_breaks.size(), 1u);
}

}  // namespace
}  // namespace kelvora
