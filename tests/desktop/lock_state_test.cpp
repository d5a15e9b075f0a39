// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lock state from fake screen savers on a private session bus and a fake logind on a private
// "system" bus: every witness counts, only the real owner of a name is believed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSignalSpy>
#include <map>
#include <memory>

#include "desktop/idle/idle_source.h"
#include "desktop/idle/lock_state.h"
#include "desktop/idle/lock_watch.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using test::FakeObject;
using test::settle;
using test::wait_until;

// `service` is used both as the bus name and as the interface of the ActiveChanged signal.
struct ScreenSaverKind {
  const char* service;
  const char* path;
};
constexpr ScreenSaverKind FREEDESKTOP{"org.freedesktop.ScreenSaver",
                                      "/org/freedesktop/ScreenSaver"};
constexpr ScreenSaverKind GNOME{"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"};

// A screen saver answering GetActive, on a connection of its own.
struct FakeScreenSaver {
  FakeScreenSaver(test::PrivateBus& bus, ScreenSaverKind kind, bool active)
      : kind(kind), active(active), connection(bus.connect(QStringLiteral("saver"))) {
    // The object is registered before the name, so a client that reacts to the name appearing
    // already finds GetActive answered.
    connection.registerVirtualObject(QString::fromLatin1(kind.path), &object);
    connection.registerService(QString::fromLatin1(kind.service));
  }
  ~FakeScreenSaver() {
    // A QDBusConnection is only a handle, and the connection stays open when it is destroyed.
    // Without these calls the name would stay owned and the path would still lead to a destroyed
    // object.
    connection.unregisterService(QString::fromLatin1(kind.service));
    connection.unregisterObject(QString::fromLatin1(kind.path));
  }

  void announce(bool now_active) {
    // Set before the signal goes out, so a GetActive that follows the signal gives the same
    // answer.
    active = now_active;
    connection.send(QDBusMessage::createSignal(QString::fromLatin1(kind.path),
                                               QString::fromLatin1(kind.service),
                                               QStringLiteral("ActiveChanged"))
                    << now_active);
  }

  ScreenSaverKind kind;
  bool active;
  QDBusConnection connection;
  // Reads `active` through `this` at the time of each call, so a change counts from the next
  // GetActive on. Other members get an error.
  FakeObject object{[this](const QDBusMessage& m) -> std::optional<QVariantList> {
    if (m.member() == QLatin1String("GetActive")) return QVariantList{active};
    return std::nullopt;
  }};
};

const QString LOGIND_PATH = QStringLiteral("/org/freedesktop/login1");
const QString SESSION_PATH = QStringLiteral("/org/freedesktop/login1/session/c7");
const QString SESSION_INTERFACE = QStringLiteral("org.freedesktop.login1.Session");

// logind's manager and one session, on the private "system" bus.
struct FakeLogind {
  explicit FakeLogind(test::PrivateBus& bus) : connection(bus.connect(QStringLiteral("logind"))) {
    // SubPath lets this one object answer for the manager's path and for the session's path below
    // it.
    connection.registerVirtualObject(LOGIND_PATH, &object, QDBusConnection::SubPath);
    connection.registerService(QStringLiteral("org.freedesktop.login1"));
  }
  ~FakeLogind() {
    connection.unregisterService(QStringLiteral("org.freedesktop.login1"));
    connection.unregisterObject(LOGIND_PATH);
  }

  void announce(bool hint) {
    // As with the screen saver, the stored value changes first, so that asking and listening
    // agree. The signal carries the interface, the changed properties and an empty list of
    // invalidated ones.
    locked_hint = hint;
    connection.send(
        QDBusMessage::createSignal(SESSION_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"))
        << SESSION_INTERFACE << QVariantMap{{QStringLiteral("LockedHint"), hint}} << QStringList());
  }

  bool locked_hint = false;
  // When false, reading the property gets an error reply at once, not silence; the session lookup
  // is still answered.
  bool answering = true;
  QDBusConnection connection;
  FakeObject object{[this](const QDBusMessage& m) -> std::optional<QVariantList> {
    if (m.member() == QLatin1String("GetSession") || m.member() == QLatin1String("GetSessionByPID"))
      return QVariantList{QVariant::fromValue(QDBusObjectPath(SESSION_PATH))};
    // Properties.Get returns a variant, hence the QDBusVariant around the bool.
    if (m.member() == QLatin1String("Get") && m.path() == SESSION_PATH && answering)
      return QVariantList{QVariant::fromValue(QDBusVariant(locked_hint))};
    return std::nullopt;
  }};
};

// Two daemons, so that a witness on the session bus and logind on the "system" bus cannot be mixed
// up. The 60 s default for asking again is far longer than the waits in these tests, so only a
// test that passes a shorter time depends on it.
class LockStateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_session.started());
    ASSERT_TRUE(_system.started());
  }

  std::unique_ptr<LockState> _watch(const QString& session_id = QStringLiteral("c7"),
                                    std::chrono::milliseconds recheck_every = 60s) {
    return std::make_unique<LockState>(_session.connect(QStringLiteral("client")),
                                       _system.connect(QStringLiteral("client")), session_id,
                                       nullptr, recheck_every);
  }

  test::PrivateBus _session;
  test::PrivateBus _system;
};

TEST_F(LockStateTest, EachWitnessLockedAtStartLocks) {
  struct Case {
    const char* name;
    // A shared_ptr<void> hides the witness's type but still runs the right destructor. Each
    // witness thus leaves the bus at the end of its round, and the next one has to cause the lock
    // by itself.
    std::function<std::shared_ptr<void>(test::PrivateBus& session, test::PrivateBus& system)>
        witness;
  };
  const Case cases[] = {
      {"freedesktop screen saver",
       [](test::PrivateBus& session, test::PrivateBus&) {
         return std::make_shared<FakeScreenSaver>(session, FREEDESKTOP, true);
       }},
      {"gnome screen saver",
       [](test::PrivateBus& session, test::PrivateBus&) {
         return std::make_shared<FakeScreenSaver>(session, GNOME, true);
       }},
      {"logind LockedHint",
       [](test::PrivateBus&, test::PrivateBus& system) {
         auto logind = std::make_shared<FakeLogind>(system);
         logind->locked_hint = true;
         return logind;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto witness = c.witness(_session, _system);
    auto state = _watch();
    // No witness sends a signal here, so the lock can only be found by asking at the start.
    EXPECT_TRUE(wait_until([&] { return state->locked(); }));
  }
}

TEST_F(LockStateTest, ActiveChangedLocksAndUnlocks) {
  FakeScreenSaver saver(_session, GNOME, false);
  auto state = _watch();
  QSignalSpy changes(state.get(), &LockState::changed);
  // Lets the answer to the first question arrive before any signal. The counts below then also
  // show that an unlocked start emits no change.
  settle();
  EXPECT_FALSE(state->locked());
  saver.announce(true);
  ASSERT_TRUE(wait_until([&] { return changes.size() == 1; }));
  EXPECT_TRUE(changes.at(0).at(0).toBool());
  saver.announce(false);
  ASSERT_TRUE(wait_until([&] { return changes.size() == 2; }));
  EXPECT_FALSE(changes.at(1).at(0).toBool());
}

TEST_F(LockStateTest, OneWitnessSayingUnlockedDoesNotHideAnotherSayingLocked) {
  FakeScreenSaver freedesktop(_session, FREEDESKTOP, false);
  FakeScreenSaver gnome(_session, GNOME, false);
  auto state = _watch();
  settle();
  freedesktop.announce(true);
  ASSERT_TRUE(wait_until([&] { return state->locked(); }));
  // GNOME repeats that it is unlocked while the other saver still says locked: the state has to be
  // kept per witness, not overwritten by the latest signal.
  gnome.announce(false);
  settle();
  EXPECT_TRUE(state->locked());
  freedesktop.announce(false);
  EXPECT_TRUE(wait_until([&] { return !state->locked(); }));
}

TEST_F(LockStateTest, SignalsFromAnotherPeerAreIgnored) {
  FakeScreenSaver saver(_session, FREEDESKTOP, false);
  auto state = _watch();
  settle();
  // Same path and interface, but not the owner of org.freedesktop.ScreenSaver.
  QDBusConnection impostor = _session.connect(QStringLiteral("impostor"));
  impostor.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                           QStringLiteral("org.freedesktop.ScreenSaver"),
                                           QStringLiteral("ActiveChanged"))
                << true);
  // That nothing happens cannot be waited for as a condition, so the loop runs for a fixed time
  // before the check.
  settle();
  EXPECT_FALSE(state->locked());
}

TEST_F(LockStateTest, AScreenSaverStartedLaterIsAskedAndOneThatQuitsUnlocks) {
  auto state = _watch();
  settle();
  // Already active when its name appears and silent about it, so the lock is seen only if the new
  // owner is asked.
  auto saver = std::make_unique<FakeScreenSaver>(_session, FREEDESKTOP, true);
  ASSERT_TRUE(wait_until([&] { return state->locked(); }));
  // Only the name goes: no ActiveChanged(false) is sent and `active` stays true, so the unlock
  // must come from the loss of the owner.
  saver->connection.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
  EXPECT_TRUE(wait_until([&] { return !state->locked(); }));
}

TEST_F(LockStateTest, LogindSessionByIdOrByProcess) {
  const struct {
    QString session_id;
    QString expected_call;
  } cases[] = {
      {QStringLiteral("c7"), QStringLiteral("GetSession(c7)")},
      {QString(), QStringLiteral("GetSessionByPID(%1)").arg(::getpid())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected_call.toStdString());
    FakeLogind logind(_system);
    auto state = _watch(c.session_id);
    // The first call has to be the session lookup. Waiting for a second one keeps the signals
    // below from being sent before that lookup is through.
    ASSERT_TRUE(wait_until([&] { return logind.object.calls.size() >= 2; }));
    EXPECT_EQ(logind.object.calls.at(0), c.expected_call);
    logind.announce(true);
    ASSERT_TRUE(wait_until([&] { return state->locked(); }));
    logind.announce(false);
    EXPECT_TRUE(wait_until([&] { return !state->locked(); }));
  }
}

TEST_F(LockStateTest, PropertiesOfAnotherInterfaceAreIgnored) {
  FakeLogind logind(_system);
  auto state = _watch();
  ASSERT_TRUE(wait_until([&] { return logind.object.calls.size() >= 2; }));
  // Sender, path and property name are all the right ones; only the interface named in the first
  // argument differs.
  logind.connection.send(
      QDBusMessage::createSignal(SESSION_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"))
      << QStringLiteral("org.freedesktop.login1.User")
      << QVariantMap{{QStringLiteral("LockedHint"), true}} << QStringList());
  settle();
  EXPECT_FALSE(state->locked());
}

// A lock that nothing confirms any more does not hold: logind asked again and failing to answer
// no longer counts as "locked".
TEST_F(LockStateTest, ALockIsAskedAgainAndNoAnswerUnlocks) {
  FakeLogind logind(_system);
  logind.locked_hint = true;
  auto state = _watch(QStringLiteral("c7"), 100ms);
  QSignalSpy confirmed(state.get(), &LockState::confirmed);
  ASSERT_TRUE(wait_until([&] { return state->locked(); }));
  // Two confirmations show that the question is repeated every 100 ms, not asked just once.
  ASSERT_TRUE(wait_until([&] { return confirmed.size() >= 2; }));
  // No signal goes with this and the hint itself stays true, so only the failed answer can end the
  // lock.
  logind.answering = false;
  EXPECT_TRUE(wait_until([&] { return !state->locked(); }));
}

// An idle source whose input watch says what `input` holds.
class FakeInputSource : public IdleSource {
 public:
  explicit FakeInputSource(std::shared_ptr<IdleSnapshot> snapshot)
      : IdleSource(std::move(snapshot), fast_pace(), nullptr) {}
  // Static because it is called for the base class's constructor, before this object exists.
  static IdlePace fast_pace() {
    IdlePace pace(60s);
    pace.sample_every = 20ms;
    return pace;
  }
  bool input = true;
  // Counts switching on and switching off alike, so one full watch adds 2.
  int watching_changes = 0;

 private:
  void _recheck() override {}
  void _sample_input() override { _report_input(input); }
  void _input_watch_changed(bool) override { ++watching_changes; }
};

// logind's LockedHint stuck at true after its locker died: steady input sets it aside, a lock
// reported anew by another service is believed again.
TEST_F(LockStateTest, AStuckLockIsSetAsideBySteadyInput) {
  FakeLogind logind(_system);
  logind.locked_hint = true;
  FakeScreenSaver saver(_session, FREEDESKTOP, false);
  auto state = _watch();
  auto snapshot = std::make_shared<IdleSnapshot>();
  FakeInputSource source(snapshot);
  source.input = false;
  // The lock is set aside after 300 ms of steady input, which is about 15 samples at 20 ms each.
  watch_lock(*state, source, snapshot, 300ms);
  // The lock as published in the snapshot, which may differ from state->locked() once it has been
  // set aside.
  const auto locked = [&] { return snapshot->read(IdleSnapshot::Clock::now())->locked; };
  ASSERT_TRUE(wait_until(locked));
  // Longer than the 300 ms, so time alone is shown not to lift the lock.
  settle(500);
  ASSERT_TRUE(locked()) << "no input: the lock stands";

  source.input = true;
  ASSERT_TRUE(wait_until([&] { return !locked(); }));
  EXPECT_TRUE(state->locked()) << "logind still says locked";
  // One switch on when the lock was believed, one off when it was set aside.
  EXPECT_EQ(source.watching_changes, 2) << "the input watch ran only while the lock was believed";

  // Input stops first; otherwise it would go on to set the new lock aside as well.
  source.input = false;
  // This saver goes from unlocked to locked while logind's hint has not moved, so it is the fresh
  // report that brings the lock back.
  saver.announce(true);
  EXPECT_TRUE(wait_until(locked));
}

}  // namespace
}  // namespace kelvora
