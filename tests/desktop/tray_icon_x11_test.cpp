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
#include "desktop/tray_presence.h"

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
  ASSERT_TRUE(changes_become({true}));
  auto icon = make_icon();
  EXPECT_TRUE(registered_by_us(watcher));
}

// Qt's D-Bus tray follows the watcher's name: a kept icon registers with the new watcher.
TEST_F(TrayIconTest, IconKeptThroughAWatcherRestartRegistersAgainByItself) {
  auto watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(changes_become({true}));
  auto icon = make_icon();
  ASSERT_TRUE(registered_by_us(*watcher));

  watcher.reset();
  ASSERT_TRUE(changes_become({true, false}));
  watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(changes_become({true, false, true}));
  EXPECT_TRUE(registered_by_us(*watcher));
}

// What the front-end does: drop the icon when the tray goes, make a new one when it is back.
TEST_F(TrayIconTest, IconRemadeAfterAWatcherRestartRegisters) {
  auto watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(changes_become({true}));
  auto icon = make_icon();
  ASSERT_TRUE(registered_by_us(*watcher));

  watcher.reset();
  ASSERT_TRUE(changes_become({true, false}));
  icon.reset();
  watcher = std::make_unique<Peer>(QStringList{"watcher", "--host"});
  ASSERT_TRUE(changes_become({true, false, true}));
  icon = make_icon();
  EXPECT_TRUE(registered_by_us(*watcher));
}

TEST_F(TrayIconTest, XembedTrayManagerLateThenGoneThenBack) {
  test::settle(300);
  EXPECT_TRUE(_changes.empty());
  auto trayer = std::make_unique<Peer>(
      QStringList{"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32"},
      QStringLiteral("trayer"));
  EXPECT_TRUE(changes_become({true}));
  EXPECT_TRUE(_presence.xembed_manager());
  EXPECT_FALSE(_presence.status_notifier_host());
  trayer.reset();
  EXPECT_TRUE(changes_become({true, false}));
  trayer = std::make_unique<Peer>(QStringList{"--edge", "top"}, QStringLiteral("trayer"));
  EXPECT_TRUE(changes_become({true, false, true}));
}

}  // namespace
}  // namespace kelvora
