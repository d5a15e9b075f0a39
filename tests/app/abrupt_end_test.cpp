// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last rows of a process ended from under it: written once, whether Quit, the toolkit's
// "display lost" warning or exit() comes first, and never for an ordinary warning.
#include "app/abrupt_end.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace kelvora {
namespace {

TEST(AbruptEnd, KnowsTheToolkitsDisplayLostWarnings) {
  struct Case {
    const char* message;
    bool lost;
  };
  const Case cases[] = {
      {"The X11 connection broke (error 1). Did the X11 server die?", true},
      {"The X11 connection broke: I/O error (code 1)", true},
      {"The Wayland connection broke. Did the Wayland compositor die?", true},
      {"The Wayland connection experienced a fatal error: Broken pipe", true},
      {"QXcbConnection: XCB error: 3 (BadWindow)", false},
      {"kelvora: could not write the history: the file is locked", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(display_lost_message(QString::fromLatin1(c.message)), c.lost) << c.message;
}

TEST(AbruptEnd, RunsOnceWhicheverEndComesFirst) {
  struct Case {
    const char* name;
    bool warn_lost;  // the toolkit says the display is gone
    bool quit;       // the ordinary end
  };
  const Case cases[] = {
      {"the display lost, then the ordinary end", true, true},
      {"the ordinary end alone", false, true},
      {"the display lost alone", true, false},
  };
  for (const Case& c : cases) {
    int runs = 0;
    {
      AbruptEnd end([&runs] { ++runs; });
      qWarning("an ordinary warning");
      EXPECT_EQ(runs, 0) << c.name;
      if (c.warn_lost) qWarning("The X11 connection broke (error 1). Did the X11 server die?");
      if (c.quit) end.run();
      end.run();
    }
    EXPECT_EQ(runs, 1) << c.name;
  }
  // Disarmed once gone: a later warning runs nothing.
  int runs = 0;
  {
    AbruptEnd end([&runs] { ++runs; });
  }
  qWarning("The Wayland connection broke. Did the Wayland compositor die?");
  EXPECT_EQ(runs, 0);
}

TEST(AbruptEndDeathTest, ExitFromAnywhereRunsIt) {
  EXPECT_EXIT(
      {
        AbruptEnd end([] { std::fputs("last rows written\n", stderr); });
        std::exit(1);
      },
      testing::ExitedWithCode(1), "last rows written");
}

}  // namespace
}  // namespace kelvora
