// GNOME's idle monitor as a fake on a private bus: which watches we ask for, and what each
// answer and signal does to the reading.
#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <memory>

#include "desktop/idle_mutter.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using test::FakeObject;
using test::settle;
using test::wait_until;

constexpr auto NOTICE = 60s;

// The monitor's state: idle time and the watches handed out.
struct FakeMutter {
  quint64 idletime_ms = 0;
  uint next_id = 10;
  uint idle_watch = 0;
  std::vector<uint> active_watches;
  FakeObject object{[this](const QDBusMessage& m) -> std::optional<QVariantList> {
    if (m.member() == QLatin1String("GetIdletime")) return QVariantList{idletime_ms};
    if (m.member() == QLatin1String("AddIdleWatch")) return QVariantList{idle_watch = ++next_id};
    if (m.member() == QLatin1String("AddUserActiveWatch")) {
      active_watches.push_back(++next_id);
      return QVariantList{active_watches.back()};
    }
    if (m.member() == QLatin1String("RemoveWatch")) return QVariantList{};
    return std::nullopt;
  }};
};

class MutterIdleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus_.started()) << "dbus-daemon did not start";
    service_ = bus_.connect(QStringLiteral("mutter"));
    client_ = bus_.connect(QStringLiteral("client"));
  }

  void TearDown() override {
    source_.reset();
    service_.unregisterObject(MutterIdleSource::PATH);
  }

  void publish() {
    ASSERT_TRUE(service_.registerVirtualObject(MutterIdleSource::PATH, &fake_.object));
    ASSERT_TRUE(service_.registerService(MutterIdleSource::SERVICE));
  }

  void start() {
    source_.reset(MutterIdleSource::start(client_, snapshot_, NOTICE, nullptr));
    ASSERT_NE(source_, nullptr);
    // Started: the idle watch, one user-active watch and the first measurement are answered.
    ASSERT_TRUE(wait_until([&] { return fake_.object.calls.size() >= 3; }));
    settle(50);
  }

  void fire(const QDBusConnection& from, uint id) {
    from.send(QDBusMessage::createSignal(MutterIdleSource::PATH, MutterIdleSource::INTERFACE,
                                         QStringLiteral("WatchFired"))
              << id);
  }

  std::int64_t idle_seconds() const {
    return snapshot_->read(IdleSnapshot::Clock::now()).idle_seconds;
  }

  test::PrivateBus bus_;
  QDBusConnection service_{QString()};
  QDBusConnection client_{QString()};
  FakeMutter fake_;
  std::shared_ptr<IdleSnapshot> snapshot_ = std::make_shared<IdleSnapshot>();
  std::unique_ptr<MutterIdleSource> source_;
};

TEST_F(MutterIdleTest, NoMonitorOnTheBusIsNoSource) {
  EXPECT_EQ(MutterIdleSource::start(client_, snapshot_, NOTICE, nullptr), nullptr);
}

TEST_F(MutterIdleTest, AsksForOneIdleWatchAtTheNoticeTimeAndOneActiveWatch) {
  publish();
  start();
  EXPECT_EQ(fake_.object.calls.count(QStringLiteral("AddIdleWatch(60000)")), 1);
  EXPECT_EQ(fake_.active_watches.size(), 1u);
  EXPECT_EQ(idle_seconds(), 0);
}

TEST_F(MutterIdleTest, AlreadyAwayAtStartReadsTheMonitorsIdleTime) {
  fake_.idletime_ms = 125'400;
  publish();
  start();
  EXPECT_EQ(idle_seconds(), 125);
}

TEST_F(MutterIdleTest, IdleWatchMeasuresAndActiveWatchResets) {
  publish();
  start();
  const uint first_active = fake_.active_watches.at(0);
  // Input at start uses up the first user-active watch.
  fire(service_, first_active);
  settle(50);

  fake_.idletime_ms = 61'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 61; }));
  ASSERT_EQ(fake_.active_watches.size(), 2u) << "a fresh user-active watch for the return";

  fake_.idletime_ms = 0;
  fire(service_, fake_.active_watches.back());
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 0; }));

  // Away again: one more user-active watch, since the last one has fired.
  fake_.idletime_ms = 60'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 60; }));
  EXPECT_EQ(fake_.active_watches.size(), 3u);
}

TEST_F(MutterIdleTest, InputBeforeTheMeasurementWins) {
  publish();
  start();
  // The idle watch fired, but the user was back before GetIdletime was answered.
  fake_.idletime_ms = 400;
  fire(service_, fake_.idle_watch);
  settle();
  EXPECT_EQ(idle_seconds(), 0);
  // The earlier user-active watch is still waiting; no second one is piled on.
  EXPECT_EQ(fake_.active_watches.size(), 1u);
}

TEST_F(MutterIdleTest, SignalsFromAnotherPeerAreIgnored) {
  publish();
  start();
  fake_.idletime_ms = 90'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 90; }));

  QDBusConnection impostor = bus_.connect(QStringLiteral("impostor"));
  fire(impostor, fake_.active_watches.back());
  fake_.idletime_ms = 0;
  fire(impostor, fake_.idle_watch);
  settle();
  EXPECT_GE(idle_seconds(), 90);
}

TEST_F(MutterIdleTest, ANewOwnerGetsItsWatchesAgain) {
  publish();
  start();
  fake_.idletime_ms = 70'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 70; }));

  // The shell restarts: its watches are gone, the new one must be asked again.
  service_.unregisterService(MutterIdleSource::SERVICE);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 0; }));
  fake_.object.calls.clear();
  QDBusConnection restarted = bus_.connect(QStringLiteral("mutter-restarted"));
  FakeMutter second;
  second.idletime_ms = 3'000;
  ASSERT_TRUE(restarted.registerVirtualObject(MutterIdleSource::PATH, &second.object));
  ASSERT_TRUE(restarted.registerService(MutterIdleSource::SERVICE));
  ASSERT_TRUE(wait_until([&] { return second.idle_watch != 0; }));
  EXPECT_EQ(second.active_watches.size(), 1u);
  EXPECT_TRUE(fake_.object.calls.isEmpty()) << "nothing more is asked of the old owner";
  source_.reset();
  restarted.unregisterObject(MutterIdleSource::PATH);
}

}  // namespace
}  // namespace kelvora
