// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// On a private X server and bus: a QSystemTrayIcon made after available_changed(true) really
// registers with the StatusNotifierWatcher, again after the watcher restarts, and the XEmbed
// tray manager (trayer) is followed as it comes and goes.
#include <gtest/gtest.h>

#include "desktop/presence_fixture.h"

#include <memory>
#include <vector>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "desktop/session_support.h"
#include "desktop/tray/tray_presence.h"

namespace kelvora {
namespace {

using test::Peer;
using test::wait_until;

std::unique_ptr<QSystemTrayIcon> make_icon() {
  QPixmap image(64, 64);
  image.fill(QColor(0xF9, 0x73, 0x16));
  auto icon = std::make_unique<QSystemTrayIcon>(QIcon(image));
  icon->setToolTip(QStringLiteral("Kelvora"));
  icon->show();
  return icon;
}

// "item <service> from <sender>" from the fake watcher, for an item of this process. Qt gives
// each tray icon a bus connection of its own, so the sender is checked by its process id.
bool registered_by_us(Peer& watcher, int timeout_ms = 5000) {
  const QByteArray line = watcher.wait_for_line("item ", timeout_ms);
  const QList<QByteArray> words = line.split(' ');
  if (words.size() != 4) return false;
  const QDBusReply<uint> pid =
      QDBusConnection::sessionBus().interface()->servicePid(QString::fromUtf8(words[3]));
  return words[1] == words[3] && pid.isValid() &&
         pid.value() == uint(QCoreApplication::applicationPid());
}

class TrayIconTest : public test::PresenceFixture {};

TEST_F(TrayIconTest, IconMadeOnAvailableRegistersWithTheWatcher) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  Peer watcher({"watcher", "--host"});
  ASSERT_TRUE(_changes_become({true}));
  auto icon = make_icon();
  EXPECT_TRUE(registered_by_us(watcher));
}

// Through a watcher restart an icon registers with the new watcher, whether it is kept (Qt's
// D-Bus tray follows the watcher's name) or, as the front-end does, dropped when the tray goes
// and made anew when it is back.
class WatcherRestart : public test::PresenceFixture, public testing::WithParamInterface<bool> {};

TEST_P(WatcherRestart, TheIconRegistersWithTheNewWatcher) {
  const bool remade = GetParam();
  auto watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(_changes_become({true}));
  auto icon = make_icon();
  ASSERT_TRUE(registered_by_us(*watcher));

  watcher.reset();
  ASSERT_TRUE(_changes_become({true, false}));
  if (remade) icon.reset();
  watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(_changes_become({true, false, true}));
  if (remade) icon = make_icon();
  EXPECT_TRUE(registered_by_us(*watcher));
}

INSTANTIATE_TEST_SUITE_P(TrayIconTest, WatcherRestart, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Remade" : "Kept"; });

TEST_F(TrayIconTest, XembedTrayManagerLateThenGoneThenBack) {
  test::settle(300);
  EXPECT_TRUE(_changes.empty());
  auto trayer = std::make_unique<Peer>(
      QStringList{"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32"},
      QStringLiteral("trayer"));
  EXPECT_TRUE(_changes_become({true}));
  EXPECT_TRUE(_presence.xembed_manager());
  EXPECT_FALSE(_presence.status_notifier_host());
  trayer.reset();
  EXPECT_TRUE(_changes_become({true, false}));
  trayer = std::make_unique<Peer>(QStringList{"--edge", "top"}, QStringLiteral("trayer"));
  EXPECT_TRUE(_changes_become({true, false, true}));
}

}  // namespace
}  // namespace kelvora
