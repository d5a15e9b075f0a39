// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's idle monitor as a fake on a private bus: which watches we ask for, what each answer
// and signal does to the reading, and what a monitor that fails or hangs does.
#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <memory>

#include "desktop/idle/idle_mutter.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using test::FakeObject;
using test::settle;
using test::wait_until;

constexpr auto NOTICE = 60s;

// The monitor's state: idle time and the watches handed out. Members in `failing` answer with an
// error; object.silent ones never answer.
struct FakeMutter {
  quint64 idletime_ms = 0;
  uint next_id = 10;
  uint idle_watch = 0;
  std::vector<uint> active_watches;
  QStringList failing;
  FakeObject object{[this](const QDBusMessage& m) -> std::optional<QVariantList> {
    if (failing.contains(m.member())) return std::nullopt;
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

  void start(const IdlePace& pace = IdlePace(NOTICE)) {
    source_.reset(MutterIdleSource::start(client_, snapshot_, pace, nullptr));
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

  // nullopt: the reading is unknown.
  std::optional<std::int64_t> idle_seconds() const {
    const auto reading = snapshot_->read(IdleSnapshot::Clock::now());
    if (!reading) return std::nullopt;
    return reading->idle_seconds;
  }

  test::PrivateBus bus_;
  QDBusConnection service_{QString()};
  QDBusConnection client_{QString()};
  FakeMutter fake_;
  std::shared_ptr<IdleSnapshot> snapshot_ = std::make_shared<IdleSnapshot>();
  std::unique_ptr<MutterIdleSource> source_;
};

// Nothing waits for the bus at start: with nobody owning the name the reading is unknown, and a
// monitor that comes later is used.
TEST_F(MutterIdleTest, NoMonitorOnTheBusIsUnknownUntilOneComes) {
  source_.reset(MutterIdleSource::start(client_, snapshot_, IdlePace(NOTICE), nullptr));
  ASSERT_NE(source_, nullptr);
  settle();
  EXPECT_EQ(idle_seconds(), std::nullopt);
  fake_.idletime_ms = 80'000;
  publish();
  ASSERT_TRUE(wait_until([&] { return idle_seconds() == 80; }));
  EXPECT_NE(fake_.idle_watch, 0u);
  EXPECT_EQ(fake_.active_watches.size(), 1u);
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
  ASSERT_TRUE(wait_until([&] { return !idle_seconds(); }));
  fake_.object.calls.clear();
  QDBusConnection restarted = bus_.connect(QStringLiteral("mutter-restarted"));
  FakeMutter second;
  second.idletime_ms = 3'000;
  ASSERT_TRUE(restarted.registerVirtualObject(MutterIdleSource::PATH, &second.object));
  ASSERT_TRUE(restarted.registerService(MutterIdleSource::SERVICE));
  ASSERT_TRUE(wait_until([&] { return second.idle_watch != 0; }));
  EXPECT_EQ(second.active_watches.size(), 1u);
  EXPECT_TRUE(fake_.object.calls.isEmpty()) << "nothing more is asked of the old owner";
  EXPECT_TRUE(wait_until([&] { return idle_seconds() == 0; }));
  source_.reset();
  restarted.unregisterObject(MutterIdleSource::PATH);
}

// A monitor that fails, by an error reply or by no answer at all: what it failed to do is asked
// again, and no reading it no longer stands by keeps breaks off.
enum class Failure { ERROR, NO_ANSWER };
void PrintTo(Failure failure, std::ostream* out) {
  *out << (failure == Failure::ERROR ? "an error reply" : "no answer");
}

class MutterFailureTest : public MutterIdleTest, public testing::WithParamInterface<Failure> {
 protected:
  static IdlePace fast() {
    IdlePace pace(NOTICE);
    pace.recheck_every = 200ms;
    pace.reply_timeout = 300ms;
    return pace;
  }
  void fail(const QString& member) {
    (GetParam() == Failure::ERROR ? fake_.failing : fake_.object.silent).append(member);
  }
  void answer_again() {
    fake_.failing.clear();
    fake_.object.silent.clear();
  }
  qsizetype asked(const QString& call) const { return fake_.object.calls.count(call); }
};

INSTANTIATE_TEST_SUITE_P(ErrorOrNoAnswer, MutterFailureTest,
                         testing::Values(Failure::ERROR, Failure::NO_ANSWER), [](const auto& info) {
                           return info.param == Failure::ERROR ? "Error" : "NoAnswer";
                         });

TEST_P(MutterFailureTest, AFailedUserActiveWatchIsAskedForAgain) {
  fail(QStringLiteral("AddUserActiveWatch"));
  publish();
  start(fast());
  settle(500);  // past the reply time-out
  ASSERT_TRUE(fake_.active_watches.empty());
  answer_again();

  fake_.idletime_ms = 61'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return fake_.active_watches.size() == 1; }))
      << "asked " << asked(QStringLiteral("AddUserActiveWatch()")) << " times";
  fake_.idletime_ms = 0;
  fire(service_, fake_.active_watches.back());
  EXPECT_TRUE(wait_until([&] { return idle_seconds() == 0; }));
}

// The watch for the return keeps failing: the idle reading is asked again, so the user's return
// is still seen.
TEST_P(MutterFailureTest, AnIdleReadingIsAskedAgainUntilTheUserIsBack) {
  fail(QStringLiteral("AddUserActiveWatch"));
  publish();
  start(fast());
  fake_.idletime_ms = 61'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() >= 61; }));
  fake_.idletime_ms = 0;
  EXPECT_TRUE(wait_until([&] { return idle_seconds() == 0; }));
}

TEST_P(MutterFailureTest, AMonitorThatStopsAnsweringIsUnknown) {
  publish();
  start(fast());
  fake_.idletime_ms = 61'000;
  fire(service_, fake_.idle_watch);
  ASSERT_TRUE(wait_until([&] { return idle_seconds() >= 61; }));
  fail(QStringLiteral("GetIdletime"));
  ASSERT_TRUE(wait_until([&] { return !idle_seconds(); }));
  // Answering again, it is believed again.
  answer_again();
  EXPECT_TRUE(wait_until([&] { return idle_seconds() >= 61; }));
}

}  // namespace
}  // namespace kelvora
