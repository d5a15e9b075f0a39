// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 source against a real X server (a private Xvfb started by idle_x11_test.sh): idle time
// read without input, and reset by input sent through XTEST (xdotool).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <memory>
#include <thread>

#include "desktop/idle/idle_monitor.h"
#include "desktop/idle/idle_snapshot.h"
#include "desktop/idle/idle_xsync.h"

namespace kelvora {
namespace {

using namespace std::chrono_literals;

// Runs the event loop for `ms` milliseconds, as the tray's main thread would.
void run_for(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

void move_pointer(int x, int y) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                                          QString::number(x), QString::number(y)}),
            0);
}

std::int64_t idle_now(const IdleSnapshot& snapshot) {
  return snapshot.read(IdleSnapshot::Clock::now())
      .value_or(SessionActivity{-1, false})
      .idle_seconds;
}

// Whole seconds since `since`: no idle reading taken now can be larger, however slow the machine.
std::int64_t seconds_since(IdleSnapshot::Clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::seconds>(IdleSnapshot::Clock::now() - since)
      .count();
}

// The monitor as the tray builds it, with a short notice; its reader keeps working on another
// thread after the monitor is gone.
TEST(IdleX11, TheMonitorPicksTheIdleCounterOnXcb) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  auto monitor = std::make_unique<IdleMonitor>(2s, nullptr);
  EXPECT_TRUE(monitor->has_source());
  EXPECT_EQ(monitor->source_name(), QStringLiteral("XSync IDLETIME"));
  const auto input = IdleSnapshot::Clock::now();
  move_pointer(60, 60);
  run_for(3200);
  auto read = monitor->reader();
  monitor.reset();
  std::optional<SessionActivity> reading;
  std::thread timer([&] { reading = read(); });
  timer.join();
  ASSERT_TRUE(reading.has_value());
  EXPECT_GE(reading->idle_seconds, 3);
  EXPECT_LE(reading->idle_seconds, seconds_since(input));
  EXPECT_FALSE(reading->locked);
}

// With a 2 s notice the whole round trip takes a few seconds: below the notice the reading is 0,
// past it the server's own count, and input brings it back to 0 at once.
TEST(IdleX11, IdleGrowsWithoutInputAndInputResetsIt) {
  auto snapshot = std::make_shared<IdleSnapshot>();
  const auto first_input = IdleSnapshot::Clock::now();
  move_pointer(10, 10);
  std::unique_ptr<XSyncIdleSource> source(XSyncIdleSource::start(snapshot, IdlePace(2s), nullptr));
  ASSERT_NE(source, nullptr);
  run_for(1000);
  EXPECT_EQ(idle_now(*snapshot), 0) << "below the notice time";

  run_for(2200);
  const std::int64_t away = idle_now(*snapshot);
  EXPECT_GE(away, 3);
  EXPECT_LE(away, seconds_since(first_input));

  const auto input = IdleSnapshot::Clock::now();
  move_pointer(200, 150);
  run_for(500);
  EXPECT_EQ(idle_now(*snapshot), 0) << "input came back";

  // And the alarm is armed again for the next time away. A busy machine may deliver it late, so
  // wait for it, and bound the reading by the time that has passed since the input.
  QDeadlineTimer deadline(10'000);
  while (idle_now(*snapshot) < 2 && !deadline.hasExpired()) run_for(50);
  const std::int64_t idle = idle_now(*snapshot);
  EXPECT_GE(idle, 2);
  EXPECT_LE(idle, seconds_since(input));
}

TEST(IdleX11, AwayBeforeStartIsSeenAtOnce) {
  move_pointer(30, 40);
  QThread::msleep(2500);
  auto snapshot = std::make_shared<IdleSnapshot>();
  std::unique_ptr<XSyncIdleSource> source(XSyncIdleSource::start(snapshot, IdlePace(2s), nullptr));
  ASSERT_NE(source, nullptr);
  EXPECT_GE(idle_now(*snapshot), 2);
}

}  // namespace
}  // namespace kelvora
