// Ending the front-ends: "Quit" stops the timer and ends the loop; no tray means status 1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>

#include "frontend_harness.h"

namespace kelvora {
namespace {

using test::FrontendHarness;
using test::Kind;

// Ends every running loop with status 99 should the front-end's own quit not do it.
void fail_after_five_seconds() {
  QTimer::singleShot(5000, [] {
    ADD_FAILURE() << "quitting did not end the loop";
    QCoreApplication::exit(99);
  });
}

TEST(Quit, TrayQuitStopsTheTimerThenItsLoopAndHidesTheIcon) {
  FrontendHarness h(Kind::tray);
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(h.tray->icon().isVisible());
    EXPECT_FALSE(h.timer.stopping());
    h.choose("Quit");
    EXPECT_TRUE(h.timer.stopping());
  });
  fail_after_five_seconds();
  EXPECT_EQ(h.tray->exec(), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(h.timer.stopping());
  EXPECT_FALSE(h.tray->icon().isVisible());
  EXPECT_TRUE(h.spawned.empty());
}

TEST(Quit, MenubarQuitStopsTheTimerThenTheApplication) {
  FrontendHarness h(Kind::menubar);
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_FALSE(h.timer.stopping());
    h.choose("Quit Kelvora");
    EXPECT_TRUE(h.timer.stopping());
  });
  fail_after_five_seconds();
  EXPECT_EQ(h.app->exec(), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(h.timer.stopping());
}

TEST(NoTray, EachFrontendWaitsThenPrintsOneLineAndReturnsOne) {
  // The offscreen platform has no system tray.
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  using Run = int (*)(BreakTimer&, Spawner, std::chrono::milliseconds);
  const std::pair<const char*, Run> runs[] = {{"system tray", run_windows}, {"menu bar", run_mac}};
  for (const auto& [what, run] : runs) {
    int spawned = 0;
    BreakTimer timer([&](const test::Args&) { ++spawned; }, [] {}, [] { return false; });
    QElapsedTimer clock;
    clock.start();
    testing::internal::CaptureStdout();
    const int status = run(
        timer, [&](const test::Args&) { ++spawned; }, std::chrono::milliseconds(300));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1) << what;
    EXPECT_GE(clock.elapsed(), 300) << what << ": gave up without waiting";
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(out.back(), '\n');
    EXPECT_NE(out.find(what), std::string::npos) << out;
    EXPECT_EQ(spawned, 0);
    EXPECT_FALSE(timer.stopping());
  }
}

}  // namespace
}  // namespace kelvora
