// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Notifications against a fake server on a private bus: what is posted, clicks and closes that
// count only from the server and only for our ids, and no server at all.
#include "desktop/notifications/notifications.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "desktop/session_support.h"

namespace kelvora {
namespace {

using test::Peer;
using test::wait_until;

// Two fields because the callback may run without an id: `answered` with an empty `id` means that
// nothing was posted, while `answered` still false means that no answer came in time.
struct Posted {
  bool answered = false;
  std::optional<uint> id;
};

class NotificationsTest : public testing::Test {
 protected:
  // Connected before a test posts anything, so no signal can be missed.
  void SetUp() override {
    QObject::connect(&_notifications, &Notifications::action_invoked,
                     [this](uint id, const QString& key) { _actions.emplace_back(id, key); });
    QObject::connect(&_notifications, &Notifications::closed,
                     [this](uint id) { _closed.push_back(id); });
  }

  // Runs the event loop until the callback has come or the time is up. It does not fail by itself
  // on a timeout, so the tests check `answered` or `id`.
  Posted _post(int timeout_ms = 3000) {
    Posted posted;
    _notifications.show(QStringLiteral("Time for a break"), QStringLiteral("Stand up — stretch…"),
                        {{QStringLiteral("snooze"), QStringLiteral("Snooze")},
                         {QStringLiteral("skip"), QStringLiteral("Skip")}},
                        [&posted](std::optional<uint> id) {
                          posted.answered = true;
                          posted.id = id;
                        });
    wait_until([&] { return posted.answered; }, timeout_ms);
    return posted;
  }

  Notifications _notifications{QStringLiteral("Kelvora"), QStringLiteral("app.kelvora.Kelvora")};
  std::vector<std::pair<uint, QString>> _actions;
  std::vector<uint> _closed;
};

TEST_F(NotificationsTest, ServerGetsNameIconSummaryBodyAndActions) {
  Peer server({"notifications"});
  // The server must be up before the post, or the test could end like the one without a server.
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  const Posted posted = _post();
  ASSERT_TRUE(posted.answered);
  ASSERT_TRUE(posted.id.has_value());

  const QByteArray line = server.wait_for_line("notify ");
  // Skips the 7 characters of "notify "; the rest of the line is JSON.
  const QJsonObject sent = QJsonDocument::fromJson(line.mid(7)).object();
  EXPECT_EQ(sent["id"].toInt(), int(*posted.id));
  EXPECT_EQ(sent["app_name"].toString(), "Kelvora");
  EXPECT_EQ(sent["app_icon"].toString(), "app.kelvora.Kelvora");
  EXPECT_EQ(sent["replaces_id"].toInt(), 0);
  EXPECT_EQ(sent["summary"].toString(), "Time for a break");
  EXPECT_EQ(sent["body"].toString(), QStringLiteral("Stand up — stretch…"));
  // The key and label pairs arrive as one flat list, in the order given.
  EXPECT_EQ(sent["actions"].toArray(), QJsonArray({"snooze", "Snooze", "skip", "Skip"}));
  // -1 leaves the display time to the server, and a replaces_id of 0 asks for a new notification.
  EXPECT_EQ(sent["expire_timeout"].toInt(), -1);
}

TEST_F(NotificationsTest, ActionsAndClosesCountOnlyFromTheServerForOurIds) {
  Peer server({"notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  const Posted posted = _post();
  ASSERT_TRUE(posted.id.has_value());
  const QString id = QString::number(*posted.id);

  // Another program on the bus sends the server's signals for our id: ignored.
  Peer fake_click({"impostor", "action", id, "skip"});
  ASSERT_FALSE(fake_click.wait_for_line("sent").isEmpty());
  Peer fake_close({"impostor", "closed", id});
  ASSERT_FALSE(fake_close.wait_for_line("sent").isEmpty());
  // The server itself, for an id that is not ours: ignored.
  server.send("invoke 7 skip");
  server.send("closed 7");
  // The server, for our id: counts.
  server.send("invoke " + id.toLatin1() + " snooze");
  ASSERT_TRUE(wait_until([&] { return !_actions.empty(); }));
  // The impostors are other senders with no such order, so their signals get some extra time to
  // show up.
  test::settle(200);
  EXPECT_EQ(_actions, (std::vector<std::pair<uint, QString>>{{*posted.id, "snooze"}}));
  EXPECT_TRUE(_closed.empty());

  _notifications.close(*posted.id);
  EXPECT_FALSE(server.wait_for_line("close " + id.toLatin1()).isEmpty());
  // The close is reported once the server has been told, and the list must hold our id exactly
  // once.
  ASSERT_TRUE(wait_until([&] { return !_closed.empty(); }));
  EXPECT_EQ(_closed, std::vector<uint>{*posted.id});
}

TEST_F(NotificationsTest, NoServerAnswersNothingAtOnce) {
  // Well below POST_TIMEOUT_MS: the bus itself says that nobody owns the name.
  const Posted posted = _post(Notifications::POST_TIMEOUT_MS / 2);
  EXPECT_TRUE(posted.answered);
  EXPECT_FALSE(posted.id.has_value());
}

TEST_F(NotificationsTest, HungServerAnswersNothingWithoutBlockingTheLoop) {
  Peer server({"hung-notifications"});
  ASSERT_FALSE(server.wait_for_line("ready").isEmpty());
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(100);
  // The extra 3 s let the client's own timeout end the wait, not the test's.
  const Posted posted = _post(Notifications::POST_TIMEOUT_MS + 3000);
  EXPECT_TRUE(posted.answered);
  EXPECT_FALSE(posted.id.has_value());
  // Shows that the call did reach a server, unlike in the test without one.
  EXPECT_FALSE(server.wait_for_line("hung").isEmpty());
  // More than 10 ticks of 100 ms mean that the loop kept running for over a second during the
  // wait; a blocking call would have held them back.
  EXPECT_GT(ticks, 10);
}

}  // namespace
}  // namespace kelvora
