// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The full-screen break screen: buddy, stretch tip (an eye tip for an eye break), countdown ring
// and the three ways out.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "clock/session_clock.h"
#include "history/event.h"
#include "screens/buddies/canvas.h"

namespace kelvora {

// "m:ss": whole minutes without padding, seconds always two digits (150 -> "2:30").
std::string format_remaining(std::int64_t seconds);

// How a break screen ended.
enum class BreakEnd {
  counted_down,   // the countdown reached zero
  done,           // "Done — back to work"
  skipped,        // "skip"
  snoozed,        // "snooze 30 min", after the deadline was written
  slept,          // the computer slept through the rest of the break
  window_closed,  // the window manager closed the window
};

// Which break the screen shows: a long break with a stretch tip, or an eye break with an eye tip.
enum class ScreenKind { long_break, eye_break };

class BreakOverlay {
 public:
  // `clock` is where the countdown learns of a sleep; empty means the session clock.
  BreakOverlay(std::string buddy, std::int64_t break_seconds, std::function<void()> on_dismiss = {},
               SessionClock clock = {});
  ~BreakOverlay();
  BreakOverlay(const BreakOverlay&) = delete;
  BreakOverlay& operator=(const BreakOverlay&) = delete;

  // The kind of break shown; a long break unless set before `build`.
  void show_as(ScreenKind kind) { kind_ = kind; }

  // Builds the window, shows the first frame and runs its event loop until the window is
  // destroyed: by a way out, by the end of the countdown, or by the window manager.
  void show();

  // The window and its first frame, not yet on screen and with no event loop: what `show` runs
  // before it shows the window. Widget tests build the screen this way and click it directly.
  void build();

  // The window; null before `build` and once it has been destroyed. Its parts carry object
  // names: "figure", "tip", "ring", "timer", "done", "links", "skip", "snooze".
  QWidget* window() const { return root_.data(); }
  // Whether the screen has closed through one of its ways out or the end of the countdown.
  bool dismissed() const { return ended_ && *ended_ != BreakEnd::window_closed; }
  // How the screen ended; nullopt while it is open.
  std::optional<BreakEnd> ended() const { return ended_; }
  // The seconds that the next step of the countdown shows.
  std::int64_t remaining() const { return remaining_; }
  // How the screen ended, in the history's words: `closed` when no way out was taken (the window
  // was closed from outside, or the screen is still open). The overlay role records it.
  Outcome ended_by() const;

  // One step of the countdown: takes a sleep since the step before off the time left, draws the
  // time text and ring, then either closes (at zero) or arms the next step a second later.
  void _tick();
  // Closes the screen once, ended `how`; later calls do nothing.
  void _dismiss(BreakEnd how);
  // Writes a snooze deadline `minutes` ahead, then closes. When the write fails the screen
  // stays open and counting, and the failure is reported on stderr.
  void _snooze_and_dismiss(int minutes);

 private:
  std::string buddy_;
  ScreenKind kind_ = ScreenKind::long_break;
  std::int64_t break_seconds_;
  std::int64_t remaining_;
  std::function<void()> on_dismiss_;
  SessionClock clock_;
  std::optional<std::int64_t> last_step_ms_;  // on `clock_`, at the step before
  std::optional<BreakEnd> ended_;             // set by `end_as` alone
  // Guarded pointers: the window manager may destroy the window without asking us.
  QPointer<QWidget> root_;
  QPointer<Canvas> ring_canvas_;
  QPointer<QLabel> timer_label_;

  // Records how the screen ended, once; false when it had ended already.
  bool end_as(BreakEnd how);
};

}  // namespace kelvora
