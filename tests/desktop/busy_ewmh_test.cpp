// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 full-screen decision from the focused window's properties, as the X server would give
// them; Kelvora's own windows are told by their process or by their names.
#include <gtest/gtest.h>

#include <unistd.h>

#include "desktop/busy/busy_ewmh.h"

namespace kelvora {
namespace {

constexpr std::uint32_t FULLSCREEN = 301;
constexpr std::uint32_t MAXIMIZED_VERT = 302;
constexpr std::uint32_t ABOVE = 303;

TEST(EwmhBusy, TheFocusedWindowHoldsWhenFullScreenAndNotOurs) {
  using namespace std::string_literals;
  // A pid that runs another program than this one.
  const std::uint32_t other = getppid();
  const std::uint32_t ours = getpid();
  struct Case {
    const char* what;
    std::optional<EwmhActiveWindow> active;
    BusyReason expected;
  };
  const Case cases[] = {
      {"no window has the focus", std::nullopt, BusyReason::none},
      {"a plain window", EwmhActiveWindow{{}, other, "xterm\0XTerm\0"s}, BusyReason::none},
      {"maximized and above, not full screen",
       EwmhActiveWindow{{MAXIMIZED_VERT, ABOVE}, other, "xterm\0XTerm\0"s}, BusyReason::none},
      {"full screen among other states",
       EwmhActiveWindow{{ABOVE, FULLSCREEN}, other, "mpv\0mpv\0"s}, BusyReason::fullscreen},
      {"full screen, with neither pid nor class", EwmhActiveWindow{{FULLSCREEN}, {}, ""},
       BusyReason::fullscreen},
      {"our process", EwmhActiveWindow{{FULLSCREEN}, ours, "x\0y\0"s}, BusyReason::none},
      {"our class, another process", EwmhActiveWindow{{FULLSCREEN}, other, "kelvora\0Kelvora\0"s},
       BusyReason::none},
      {"our class in the instance only", EwmhActiveWindow{{FULLSCREEN}, {}, "kelvora\0"s},
       BusyReason::none},
      {"a name that only starts like ours",
       EwmhActiveWindow{{FULLSCREEN}, other, "kelvora-fan\0Fan\0"s}, BusyReason::fullscreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ewmh_busy_reason(c.active, FULLSCREEN, is_own_window), c.expected);
  }
}

TEST(EwmhBusy, NoWindowIsFullScreenWhileTheServerHasNoFullScreenAtom) {
  // Interned only if it exists: no client has ever named it, so none can be in that state.
  EXPECT_EQ(ewmh_busy_reason(EwmhActiveWindow{{0}, {}, ""}, 0, is_own_window), BusyReason::none);
}

}  // namespace
}  // namespace kelvora
