// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading's arithmetic and how long it is believed, the weighing of a lock against input, and
// which sources each kind of session tries.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "desktop/idle/idle_monitor.h"
#include "desktop/idle/idle_plan.h"
#include "desktop/idle/idle_snapshot.h"
#include "desktop/idle/lock_evidence.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using Clock = IdleSnapshot::Clock;

TEST(IdleSnapshot, ReadingFollowsTheLastEvent) {
  // A made-up moment instead of now(): the readings are computed from it without sleeping, and it
  // lies far enough from zero to read 2 minutes earlier.
  const Clock::time_point t = Clock::time_point(1000h);
  constexpr std::optional<std::int64_t> UNKNOWN;
  struct Case {
    const char* name;
    std::function<void(IdleSnapshot&)> event;
    Clock::duration read_after;  // from t
    std::optional<std::int64_t> idle_seconds;
  };
  // Idle time is the time-out given to set_idle() plus what has passed since t, cut to whole
  // seconds: 60 s and 5999 ms read as 65. A negative start counts as zero, so -5 s read 3 s later
  // gives 3, not -2. The bound itself is still believed; one second more is not.
  const Case cases[] = {
      {"nothing heard yet", [](IdleSnapshot&) {}, 10min, 0},
      {"active", [](IdleSnapshot& s) { s.set_active(); }, 10min, 0},
      {"idled at t with timeout 60 s, read at t", [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, 0s,
       60},
      {"idled at t with timeout 60 s, read 5 s later", [&](IdleSnapshot& s) { s.set_idle(t, 60s); },
       5s, 65},
      {"whole seconds only", [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, 5999ms, 65},
      {"read before the notice's moment never goes negative",
       [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, -2min, 0},
      {"a negative idle time counts as none", [&](IdleSnapshot& s) { s.set_idle(t, -5s); }, 3s, 3},
      {"back after being idle",
       [&](IdleSnapshot& s) {
         s.set_idle(t, 60s);
         s.set_active();
       },
       5s, 0},
      {"idle, unconfirmed up to the bound", [&](IdleSnapshot& s) { s.set_idle(t, 600s); },
       READING_STALE_AFTER, 600 + READING_STALE_AFTER.count()},
      {"idle, unconfirmed past the bound", [&](IdleSnapshot& s) { s.set_idle(t, 600s); },
       READING_STALE_AFTER + 1s, UNKNOWN},
      {"idle, confirmed an hour on",
       [&](IdleSnapshot& s) {
         // Confirming renews the belief but leaves the start of the idle time alone: 600 s at t
         // and an hour more make 4200 s, where a restart at the confirmation would read 600.
         s.set_idle(t, 600s);
         s.confirm_idle(t + 1h);
       },
       1h, 4200},
      {"the source cannot tell", [](IdleSnapshot& s) { s.set_unknown(); }, 0s, UNKNOWN},
      {"answering again after it could not",
       [&](IdleSnapshot& s) {
         // The new measurement must lift the unknown state by itself; there is no separate call
         // for that.
         s.set_unknown();
         s.set_idle(t, 60s);
       },
       0s, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleSnapshot snapshot;
    c.event(snapshot);
    const auto reading = snapshot.read(t + c.read_after);
    // No reading at all is mapped to UNKNOWN, so that it compares unequal to an idle time of 0.
    EXPECT_EQ(reading ? std::optional(reading->idle_seconds) : UNKNOWN, c.idle_seconds);
  }
}

TEST(IdleSnapshot, LockedIsKeptApartFromIdleTimeAndHeldOnlyWhileConfirmed) {
  IdleSnapshot snapshot;
  const Clock::time_point t = Clock::time_point(1000h);
  // The lock carries its own time of confirmation, apart from that of the idle time, and goes
  // stale by the same bound.
  snapshot.set_locked(true, t);
  snapshot.set_idle(t, 90s);
  EXPECT_TRUE(snapshot.read(t)->locked);
  // Also needed for the reads further down: an active reading does not run out at the bound as an
  // idle one does, so there is still a reading to look into when the lock has gone stale.
  snapshot.set_active();
  EXPECT_TRUE(snapshot.read(t)->locked) << "input at the lock screen does not unlock it";
  EXPECT_TRUE(snapshot.read(t + READING_STALE_AFTER)->locked);
  EXPECT_FALSE(snapshot.read(t + READING_STALE_AFTER + 1s)->locked) << "nothing confirmed it";
  // A fresh report is enough to bring a stale lock back.
  snapshot.set_locked(true, t + 1h);
  EXPECT_TRUE(snapshot.read(t + 1h)->locked);
  // Idle time unknown: a known lock still counts, as time away by its own length.
  snapshot.set_unknown();
  // With the idle time unknown, the lock alone yields a reading, with 0 as its idle seconds.
  // Taking the lock away below leaves nothing known, and so no reading.
  EXPECT_EQ(snapshot.read(t + 1h), (SessionActivity{0, true}));
  snapshot.set_locked(false, t + 1h);
  EXPECT_FALSE(snapshot.read(t + 1h).has_value());
}

// Steady input while "locked" is reported: the report is set aside after a minute of it, and
// believed again once a lock is reported anew. Samples come every 5 s.
TEST(LockEvidence, SteadyInputForAMinuteSetsALockAside) {
  using C = LockEvidence::Clock;
  const C::time_point t = C::time_point(1000h);
  struct Case {
    const char* name;
    std::function<void(LockEvidence&)> events;
    bool locked;
  };
  // Both ends are sampled: 0 s to 60 s gives 13 samples spanning a full minute, 0 s to 55 s gives
  // 12 that fall short of it.
  const auto input_for = [t](LockEvidence& e, C::duration from, C::duration to) {
    for (C::duration at = from; at <= to; at += 5s) e.input_sampled(true, t + at);
  };
  // The second argument of reported() is true for a lock announced anew and false for the answer
  // to a question. That decides whether evidence gathered against the lock is dropped.
  const Case cases[] = {
      {"no input", [](LockEvidence& e) { e.reported(true, true); }, true},
      {"a minute of input",
       [&](LockEvidence& e) {
         e.reported(true, true);
         input_for(e, 0s, 60s);
       },
       false},
      {"55 s of input",
       [&](LockEvidence& e) {
         e.reported(true, true);
         input_for(e, 0s, 55s);
       },
       true},
      {"a sample without input starts over",
       [&](LockEvidence& e) {
         // The samples run from 0 s to 95 s, but the one without input at 35 s breaks the row.
         // What follows, 40 s to 95 s, spans 55 s, so the lock stands.
         e.reported(true, true);
         input_for(e, 0s, 30s);
         e.input_sampled(false, t + 35s);
         input_for(e, 40s, 95s);
       },
       true},
      {"input before the lock counts for nothing",
       [&](LockEvidence& e) {
         // Two minutes of input come before the lock and 25 s after it. Counting the earlier part
         // would set a lock aside that has just begun.
         input_for(e, 0s, 120s);
         e.reported(true, true);
         input_for(e, 125s, 150s);
       },
       true},
      {"asked again, the stuck service does not undo the evidence",
       [&](LockEvidence& e) {
         e.reported(true, true);
         input_for(e, 0s, 60s);
         // A service stuck on "locked" repeats itself whenever it is asked; believing this would
         // undo the minute of evidence.
         e.reported(true, false);
       },
       false},
      {"a lock reported anew is believed",
       [&](LockEvidence& e) {
         e.reported(true, true);
         input_for(e, 0s, 60s);
         e.reported(true, true);
       },
       true},
      {"unlocked and locked again",
       [&](LockEvidence& e) {
         e.reported(true, true);
         input_for(e, 0s, 60s);
         // The unlock clears the evidence, so the next lock is believed even though it comes as an
         // answer and not as a new announcement.
         e.reported(false, false);
         e.reported(true, false);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LockEvidence evidence;
    c.events(evidence);
    EXPECT_EQ(evidence.locked(), c.locked);
    // Input is wanted just as long as the lock is believed: once it is set aside, further samples
    // have nothing left to decide.
    EXPECT_EQ(evidence.wants_input(), c.locked);
  }
}

TEST(IdleMonitor, OffscreenHasNoSourceAndItsReaderOutlivesIt) {
  auto monitor = std::make_unique<IdleMonitor>();
  EXPECT_FALSE(monitor->has_source());
  EXPECT_TRUE(monitor->source_name().isEmpty());
  auto read = monitor->reader();
  // The reader is called after the monitor is gone, and from another thread, so it must not reach
  // back into the monitor.
  monitor.reset();
  std::optional<SessionActivity> reading;
  std::thread timer([&] { reading = read(); });
  // The join comes before `reading` is looked at, as the other thread writes it.
  timer.join();
  EXPECT_FALSE(reading.has_value());
}

TEST(IdlePlan, EachKindOfSessionTriesItsOwnSources) {
  using K = IdleSourceKind;
  struct Case {
    const char* name;
    // In order: the toolkit's platform name, the session type, whether there is a Wayland display,
    // whether there is an X display.
    SessionFacts session;
    // Compared element by element, so the order of the sources counts as well as the choice.
    std::vector<IdleSourceKind> plan;
  };
  // Signs of Wayland win over those of X: xcb with session type "wayland" plans wayland_protocol
  // even without a Wayland display. Offscreen and minimal come before both and plan nothing,
  // whatever displays exist.
  const Case cases[] = {
      {"offscreen, even with a display around", {"offscreen", "x11", false, true}, {}},
      {"minimal", {"minimal", "", true, true}, {}},
      {"native Wayland", {"wayland", "wayland", true, false}, {K::wayland_protocol, K::mutter}},
      {"Qt through XWayland: the X server sees only X input",
       {"xcb", "wayland", true, true},
       {K::wayland_protocol, K::mutter}},
      {"Wayland session known only by its type",
       {"xcb", "wayland", false, true},
       {K::wayland_protocol, K::mutter}},
      {"X11 login", {"xcb", "x11", false, true}, {K::xsync, K::mutter}},
      {"xcb without a session type", {"xcb", "", false, false}, {K::xsync, K::mutter}},
      {"a display but no toolkit platform yet", {"", "", false, true}, {K::xsync, K::mutter}},
      {"no display at all", {"", "tty", false, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan_idle_sources(c.session), c.plan);
  }
}

}  // namespace
}  // namespace kelvora
