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
    ASSERT_TRUE(_bus.started()) << "dbus-daemon did not start";
    _service = _bus.connect(QStringLiteral("mutter"));
    _client = _bus.connect(QStringLiteral("client"));
  }

  void TearDown() override {
    _source.reset();
    _service.unregisterObject(MutterIdleSource::PATH);
  }

  void _publish() {
    ASSERT_TRUE(_service.registerVirtualObject(MutterIdleSource::PATH, &_fake.object));
    ASSERT_TRUE(_service.registerService(MutterIdleSource::SERVICE));
  }

  void _start(const IdlePace& pace = IdlePace(NOTICE)) {
    _source.reset(MutterIdleSource::start(_client, _snapshot, pace, nullptr));
    ASSERT_NE(_source, nullptr);
    // Started: the idle watch, one user-active watch and the first measurement are answered.
    ASSERT_TRUE(wait_until([&] { return _fake.object.calls.size() >= 3; }));
    settle(50);
  }

  void _fire(const QDBusConnection& from, uint id) {
    from.send(QDBusMessage::createSignal(MutterIdleSource::PATH, MutterIdleSource::INTERFACE,
                                         QStringLiteral("WatchFired"))
              << id);
  }

  // nullopt: the reading is unknown.
  std::optional<std::int64_t> _idle_seconds() const {
    const auto reading = _snapshot->read(IdleSnapshot::Clock::now());
    if (!reading) return std::nullopt;
    return reading->idle_seconds;
  }

  test::PrivateBus _bus;
  QDBusConnection _service{QString()};
  QDBusConnection _client{QString()};
  FakeMutter _fake;
  std::shared_ptr<IdleSnapshot> _snapshot = std::make_shared<IdleSnapshot>();
  std::unique_ptr<MutterIdleSource> _source;
};

// Nothing waits for the bus at start: with nobody owning the name the reading is unknown, and a
// monitor that comes later is used.
TEST_F(MutterIdleTest, NoMonitorOnTheBusIsUnknownUntilOneComes) {
  _source.reset(MutterIdleSource::start(_client, _snapshot, IdlePace(NOTICE), nullptr));
  ASSERT_NE(_source, nullptr);
  settle();
  EXPECT_EQ(_idle_seconds(), std::nullopt);
  _fake.idletime_ms = 80'000;
  _publish();
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 80; }));
  EXPECT_NE(_fake.idle_watch, 0u);
  EXPECT_EQ(_fake.active_watches.size(), 1u);
}

TEST_F(MutterIdleTest, AsksForOneIdleWatchAtTheNoticeTimeAndOneActiveWatch) {
  _publish();
  _start();
  EXPECT_EQ(_fake.object.calls.count(QStringLiteral("AddIdleWatch(60000)")), 1);
  EXPECT_EQ(_fake.active_watches.size(), 1u);
  EXPECT_EQ(_idle_seconds(), 0);
}

TEST_F(MutterIdleTest, AlreadyAwayAtStartReadsTheMonitorsIdleTime) {
  _fake.idletime_ms = 125'400;
  _publish();
  _start();
  EXPECT_EQ(_idle_seconds(), 125);
}

TEST_F(MutterIdleTest, IdleWatchMeasuresAndActiveWatchResets) {
  _publish();
  _start();
  const uint first_active = _fake.active_watches.at(0);
  // Input at start uses up the first user-active watch.
  _fire(_service, first_active);
  settle(50);

  _fake.idletime_ms = 61'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 61; }));
  ASSERT_EQ(_fake.active_watches.size(), 2u) << "a fresh user-active watch for the return";

  _fake.idletime_ms = 0;
  _fire(_service, _fake.active_watches.back());
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 0; }));

  // Away again: one more user-active watch, since the last one has fired.
  _fake.idletime_ms = 60'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 60; }));
  EXPECT_EQ(_fake.active_watches.size(), 3u);
}

TEST_F(MutterIdleTest, InputBeforeTheMeasurementWins) {
  _publish();
  _start();
  // The idle watch fired, but the user was back before GetIdletime was answered.
  _fake.idletime_ms = 400;
  _fire(_service, _fake.idle_watch);
  settle();
  EXPECT_EQ(_idle_seconds(), 0);
  // The earlier user-active watch is still waiting; no second one is piled on.
  EXPECT_EQ(_fake.active_watches.size(), 1u);
}

TEST_F(MutterIdleTest, SignalsFromAnotherPeerAreIgnored) {
  _publish();
  _start();
  _fake.idletime_ms = 90'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 90; }));

  QDBusConnection impostor = _bus.connect(QStringLiteral("impostor"));
  _fire(impostor, _fake.active_watches.back());
  _fake.idletime_ms = 0;
  _fire(impostor, _fake.idle_watch);
  settle();
  EXPECT_GE(_idle_seconds(), 90);
}

TEST_F(MutterIdleTest, ANewOwnerGetsItsWatchesAgain) {
  _publish();
  _start();
  _fake.idletime_ms = 70'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() == 70; }));

  // The shell restarts: its watches are gone, the new one must be asked again.
  _service.unregisterService(MutterIdleSource::SERVICE);
  ASSERT_TRUE(wait_until([&] { return !_idle_seconds(); }));
  _fake.object.calls.clear();
  QDBusConnection restarted = _bus.connect(QStringLiteral("mutter-restarted"));
  FakeMutter second;
  second.idletime_ms = 3'000;
  ASSERT_TRUE(restarted.registerVirtualObject(MutterIdleSource::PATH, &second.object));
  ASSERT_TRUE(restarted.registerService(MutterIdleSource::SERVICE));
  ASSERT_TRUE(wait_until([&] { return second.idle_watch != 0; }));
  EXPECT_EQ(second.active_watches.size(), 1u);
  EXPECT_TRUE(_fake.object.calls.isEmpty()) << "nothing more is asked of the old owner";
  EXPECT_TRUE(wait_until([&] { return _idle_seconds() == 0; }));
  _source.reset();
  restarted.unregisterObject(MutterIdleSource::PATH);
}

// A monitor that fails, by an error reply or by no answer at all: what it failed to do is asked
// again, and no reading it no longer stands by keeps breaks off.
enum class Failure { error, no_answer };
void PrintTo(Failure failure, std::ostream* out) {
  *out << (failure == Failure::error ? "an error reply" : "no answer");
}

class MutterFailureTest : public MutterIdleTest, public testing::WithParamInterface<Failure> {
 protected:
  static IdlePace _fast() {
    IdlePace pace(NOTICE);
    pace.recheck_every = 200ms;
    pace.reply_timeout = 300ms;
    return pace;
  }
  void _fail(const QString& member) {
    (GetParam() == Failure::error ? _fake.failing : _fake.object.silent).append(member);
  }
  void _answer_again() {
    _fake.failing.clear();
    _fake.object.silent.clear();
  }
  qsizetype _asked(const QString& call) const { return _fake.object.calls.count(call); }
};

INSTANTIATE_TEST_SUITE_P(ErrorOrNoAnswer, MutterFailureTest,
                         testing::Values(Failure::error, Failure::no_answer), [](const auto& info) {
                           return info.param == Failure::error ? "Error" : "NoAnswer";
                         });

TEST_P(MutterFailureTest, AFailedUserActiveWatchIsAskedForAgain) {
  _fail(QStringLiteral("AddUserActiveWatch"));
  _publish();
  _start(_fast());
  settle(500);  // past the reply time-out
  ASSERT_TRUE(_fake.active_watches.empty());
  _answer_again();

  _fake.idletime_ms = 61'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _fake.active_watches.size() == 1; }))
      << "asked " << _asked(QStringLiteral("AddUserActiveWatch()")) << " times";
  _fake.idletime_ms = 0;
  _fire(_service, _fake.active_watches.back());
  EXPECT_TRUE(wait_until([&] { return _idle_seconds() == 0; }));
}

// The watch for the return keeps failing: the idle reading is asked again, so the user's return
// is still seen.
TEST_P(MutterFailureTest, AnIdleReadingIsAskedAgainUntilTheUserIsBack) {
  _fail(QStringLiteral("AddUserActiveWatch"));
  _publish();
  _start(_fast());
  _fake.idletime_ms = 61'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() >= 61; }));
  _fake.idletime_ms = 0;
  EXPECT_TRUE(wait_until([&] { return _idle_seconds() == 0; }));
}

TEST_P(MutterFailureTest, AMonitorThatStopsAnsweringIsUnknown) {
  _publish();
  _start(_fast());
  _fake.idletime_ms = 61'000;
  _fire(_service, _fake.idle_watch);
  ASSERT_TRUE(wait_until([&] { return _idle_seconds() >= 61; }));
  _fail(QStringLiteral("GetIdletime"));
  ASSERT_TRUE(wait_until([&] { return !_idle_seconds(); }));
  // Answering again, it is believed again.
  _answer_again();
  EXPECT_TRUE(wait_until([&] { return _idle_seconds() >= 61; }));
}

}  // namespace
}  // namespace kelvora
