// The reading's arithmetic, what the timer thread may rely on when it reads from its own thread,
// and which sources each kind of session tries.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "desktop/idle.h"
#include "desktop/idle_plan.h"
#include "desktop/idle_snapshot.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;
using Clock = IdleSnapshot::Clock;

TEST(IdleSnapshot, ReadingFollowsTheLastEvent) {
  const Clock::time_point t = Clock::time_point(1000h);
  struct Case {
    const char* name;
    std::function<void(IdleSnapshot&)> event;
    Clock::duration read_after;  // from t
    std::int64_t idle_seconds;
  };
  const Case cases[] = {
      {"nothing heard yet", [](IdleSnapshot&) {}, 10min, 0},
      {"active", [](IdleSnapshot& s) { s.set_active(); }, 10min, 0},
      {"idled at t with timeout 60 s, read at t", [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, 0s,
       60},
      {"idled at t with timeout 60 s, read 5 s later", [&](IdleSnapshot& s) { s.set_idle(t, 60s); },
       5s, 65},
      {"whole seconds only", [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, 5999ms, 65},
      {"idle for ten minutes, read an hour later", [&](IdleSnapshot& s) { s.set_idle(t, 600s); },
       1h, 4200},
      {"read before the notice's moment never goes negative",
       [&](IdleSnapshot& s) { s.set_idle(t, 60s); }, -2min, 0},
      {"a negative idle time counts as none", [&](IdleSnapshot& s) { s.set_idle(t, -5s); }, 3s, 3},
      {"back after being idle",
       [&](IdleSnapshot& s) {
         s.set_idle(t, 60s);
         s.set_active();
       },
       5s, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleSnapshot snapshot;
    c.event(snapshot);
    EXPECT_EQ(snapshot.read(t + c.read_after).idle_seconds, c.idle_seconds);
  }
}

TEST(IdleSnapshot, LockedIsKeptApartFromIdleTime) {
  IdleSnapshot snapshot;
  const Clock::time_point t = Clock::time_point(1000h);
  snapshot.set_locked(true);
  snapshot.set_idle(t, 90s);
  EXPECT_TRUE(snapshot.read(t).locked);
  snapshot.set_active();
  EXPECT_TRUE(snapshot.read(t).locked) << "input at the lock screen does not unlock it";
  snapshot.set_locked(false);
  EXPECT_FALSE(snapshot.read(t).locked);
  EXPECT_EQ(snapshot.read(t).idle_seconds, 0);
}

// The timer thread reads while the main thread stores: every reading is one that was stored,
// never a mix of two.
TEST(IdleSnapshot, ReadsFromAnotherThreadSeeWholeReadings) {
  IdleSnapshot snapshot;
  const Clock::time_point t = Clock::time_point(1000h);
  std::atomic<bool> done{false};
  std::atomic<int> odd{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::int64_t idle = snapshot.read(t).idle_seconds;
      if (idle != 0 && idle != 60 && idle != 3600) odd.fetch_add(1);
    }
  });
  for (int i = 0; i < 200'000; ++i) {
    if (i % 3 == 0)
      snapshot.set_idle(t, 60s);
    else if (i % 3 == 1)
      snapshot.set_idle(t, 1h);
    else
      snapshot.set_active();
  }
  done = true;
  reader.join();
  EXPECT_EQ(odd.load(), 0);
}

TEST(IdleMonitor, OffscreenHasNoSourceAndItsReaderOutlivesIt) {
  auto monitor = std::make_unique<IdleMonitor>();
  EXPECT_FALSE(monitor->has_source());
  EXPECT_TRUE(monitor->source_name().isEmpty());
  auto read = monitor->reader();
  monitor.reset();
  std::optional<SessionActivity> reading;
  std::thread timer([&] { reading = read(); });
  timer.join();
  EXPECT_FALSE(reading.has_value());
}

TEST(IdlePlan, EachKindOfSessionTriesItsOwnSources) {
  using K = IdleSourceKind;
  struct Case {
    const char* name;
    SessionFacts session;
    std::vector<IdleSourceKind> plan;
  };
  const Case cases[] = {
      {"offscreen, even with a display around", {"offscreen", "x11", false, true}, {}},
      {"minimal", {"minimal", "", true, true}, {}},
      {"native Wayland", {"wayland", "wayland", true, false}, {K::WAYLAND_PROTOCOL, K::MUTTER}},
      {"Qt through XWayland: the X server sees only X input",
       {"xcb", "wayland", true, true},
       {K::WAYLAND_PROTOCOL, K::MUTTER}},
      {"Wayland session known only by its type",
       {"xcb", "wayland", false, true},
       {K::WAYLAND_PROTOCOL, K::MUTTER}},
      {"X11 login", {"xcb", "x11", false, true}, {K::XSYNC, K::MUTTER}},
      {"xcb without a session type", {"xcb", "", false, false}, {K::XSYNC, K::MUTTER}},
      {"a display but no toolkit platform yet", {"", "", false, true}, {K::XSYNC, K::MUTTER}},
      {"no display at all", {"", "tty", false, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan_idle_sources(c.session), c.plan);
  }
}

}  // namespace
}  // namespace kelvora
