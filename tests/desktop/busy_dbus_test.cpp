// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Do Not Disturb from the session: a notification server of the test's own on a private bus whose
// `Inhibited` turns true then false, servers that lack it or never answer, and `gsettings`
// played by small scripts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDBusVariant>
#include <QFile>
#include <QTemporaryDir>

#include "desktop/busy/busy_dbus.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using test::FakeObject;
using test::wait_until;
using Answer = std::optional<std::optional<BusyReason>>;
// The probe answered that it cannot tell.
const Answer CANNOT_TELL{std::in_place};

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

Answer ask_once(BusyProbe& probe, int timeout_ms) {
  Answer answer;
  probe.ask([&](std::optional<BusyReason> reason) { answer = reason; });
  wait_until([&] { return answer.has_value(); }, timeout_ms);
  return answer;
}

// Takes every call and answers none of them.
class SilentObject final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

struct NotificationServer {
  explicit NotificationServer(test::PrivateBus& bus, QDBusVirtualObject* object)
      : connection(bus.connect(QStringLiteral("server"))) {
    connection.registerVirtualObject(PATH, object);
    connection.registerService(SERVICE);
  }
  ~NotificationServer() {
    connection.unregisterService(SERVICE);
    connection.unregisterObject(PATH);
  }
  QDBusConnection connection;
};

TEST(NotificationsInhibited, FollowsTheServersProperty) {
  test::PrivateBus bus;
  ASSERT_TRUE(bus.started());
  bool inhibited = true;
  FakeObject object([&](const QDBusMessage& m) -> std::optional<QVariantList> {
    if (m.member() == QLatin1String("Get") && m.arguments().value(1).toString() == "Inhibited")
      return QVariantList{QVariant::fromValue(QDBusVariant(inhibited))};
    return std::nullopt;
  });
  NotificationServer server(bus, &object);
  auto probe = make_notifications_probe(bus.connect(QStringLiteral("kelvora")));

  EXPECT_EQ(ask_once(*probe, 3000), Answer(BusyReason::do_not_disturb));
  inhibited = false;
  EXPECT_EQ(ask_once(*probe, 3000), Answer(BusyReason::none));
  EXPECT_EQ(object.calls.value(0), QStringLiteral("Get(org.freedesktop.Notifications,Inhibited)"));
}

TEST(NotificationsInhibited, NoServerAServerWithoutItAndASilentServerAreNoHold) {
  test::PrivateBus bus;
  ASSERT_TRUE(bus.started());
  auto probe = make_notifications_probe(bus.connect(QStringLiteral("kelvora")));
  EXPECT_EQ(ask_once(*probe, 3000), CANNOT_TELL) << "no server";

  {
    // As GNOME Shell's: no such property.
    FakeObject object([](const QDBusMessage&) { return std::nullopt; });
    NotificationServer server(bus, &object);
    EXPECT_EQ(ask_once(*probe, 3000), CANNOT_TELL) << "no property";
  }
  SilentObject silent;
  NotificationServer server(bus, &silent);
  EXPECT_EQ(ask_once(*probe, BUSY_PEER_TIMEOUT_MS + 2000), CANNOT_TELL) << "no answer";
}

// A stand-in for gsettings that runs `body` as a shell script.
QString fake_gsettings(const QTemporaryDir& dir, const char* name, const char* body) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QByteArray("#!/bin/sh\n") + body + "\n");
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  return path;
}

TEST(ShowBanners, FalseIsDoNotDisturbAndAnythingElseBesidesTrueIsNoAnswer) {
  QTemporaryDir dir;
  struct Case {
    const char* script;
    std::optional<BusyReason> expected;
  };
  const Case cases[] = {
      {R"([ "$*" = "get org.gnome.desktop.notifications show-banners" ] && echo false)",
       BusyReason::do_not_disturb},
      {"echo true", BusyReason::none},
      {"echo \"No such schema\" >&2; exit 1", std::nullopt},
      {"echo maybe", std::nullopt},
      {"exec sleep 30", std::nullopt},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto probe = make_show_banners_probe(
        fake_gsettings(dir, ("gsettings" + std::to_string(++n)).c_str(), c.script));
    EXPECT_EQ(ask_once(*probe, BUSY_PEER_TIMEOUT_MS + 2000), Answer(std::in_place, c.expected));
  }
  auto missing = make_show_banners_probe(dir.filePath(QStringLiteral("no-gsettings")));
  EXPECT_EQ(ask_once(*missing, 3000), CANNOT_TELL);
}

// gsettings is a child like any other: it gets its standard streams, not the descriptors the tray
// holds. The fake answers only when none of those reached it.
TEST(ShowBanners, GsettingsTakesNoneOfTheTraysDescriptors) {
  QTemporaryDir dir;
  int ends[2] = {-1, -1};
  ASSERT_EQ(pipe(ends), 0);
  const int far = dup2(ends[1], 123);
  ASSERT_EQ(far, 123);
  const QByteArray script = "for fd in " + QByteArray::number(ends[0]) + " " +
                            QByteArray::number(ends[1]) + " " + QByteArray::number(far) +
                            "; do\n"
                            "  [ -e /proc/$$/fd/$fd ] && { echo \"inherited $fd\" >&2; exit 1; }\n"
                            "done\n"
                            "echo false";
  auto probe = make_show_banners_probe(fake_gsettings(dir, "gsettings", script.constData()));
  EXPECT_EQ(ask_once(*probe, BUSY_PEER_TIMEOUT_MS + 2000),
            Answer(std::in_place, BusyReason::do_not_disturb));
  for (const int fd : {ends[0], ends[1], far}) close(fd);
}

}  // namespace
}  // namespace kelvora
