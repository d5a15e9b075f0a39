// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ending the front-end: "Quit" stops the timer and ends the loop, with or without a tray, and a
// handed-over request does what its menu entry does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "app/command_line.h"
#include "frontend_harness.h"

namespace kelvora {
namespace {

using test::FrontendHarness;
using test::Kind;

struct QuitCase {
  Kind kind;
  bool tray;
  const char* quit_entry;
};

class Quit : public testing::TestWithParam<QuitCase> {};

TEST_P(Quit, QuitStopsTheTimerThenTheLoopAndDropsTheIcon) {
  FrontendHarness h(GetParam().kind);
  if (GetParam().tray) h.frontend->set_tray_available(true);
  // Ends the loop with status 99 should the front-end's own quit not do it. The frontend is the
  // context, so the timer dies with the test.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    ADD_FAILURE() << "quitting did not end the loop";
    QCoreApplication::exit(99);
  });
  watchdog.start(5000);
  bool ran = false;
  QTimer::singleShot(0, &h.menu(), [&] {
    ran = true;
    EXPECT_FALSE(h.timer.stopping());
    h.choose(GetParam().quit_entry);
    EXPECT_TRUE(h.timer.stopping());
  });
  EXPECT_EQ(h.frontend->exec(), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(h.timer.stopping());
  EXPECT_EQ(h.frontend->icon(), nullptr);
  EXPECT_TRUE(h.spawned.empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, Quit,
                         testing::Values(QuitCase{Kind::tray, true, "Quit"},
                                         QuitCase{Kind::tray, false, "Quit"},
                                         QuitCase{Kind::menubar, true, "Quit Kelvora"}),
                         [](const auto& info) {
                           return test::kind_name(info.param.kind) +
                                  (info.param.tray ? "" : "_without_tray");
                         });

TEST(HandedOverRequests, DoWhatTheirMenuEntriesDo) {
  FrontendHarness h(Kind::tray);
  h.frontend->carry_out({Action::show_settings});
  h.frontend->carry_out({Action::show_history});
  h.frontend->carry_out({Action::test_break});
  EXPECT_EQ(h.spawned, (std::vector<test::Args>{
                           {"--settings"}, {"--history-window"}, {"--overlay", "cat", "120"}}));
  h.frontend->carry_out({Action::reset_timer});
  EXPECT_EQ(h.pass_from(100), 0);
  h.frontend->carry_out({Action::snooze, 60});
  EXPECT_TRUE(get("snooze_until").is_string());
  h.frontend->carry_out({Action::quit});
  EXPECT_TRUE(h.timer.stopping());
}

}  // namespace
}  // namespace kelvora
