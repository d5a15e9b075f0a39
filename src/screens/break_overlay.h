// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The full-screen break screen: buddy, stretch tip (an eye tip for an eye break), countdown ring
// and the three ways out.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "clock/session_clock.h"
#include "history/event/event.h"
#include "screens/break_choices.h"
#include "screens/buddies/canvas.h"
#include "sound/end_sound.h"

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

class BreakOverlay {
 public:
  // `clock` is where the countdown learns of a sleep; empty means the session clock.
  BreakOverlay(std::string buddy, std::int64_t break_seconds, std::function<void()> on_dismiss = {},
               SessionClock clock = {});
  ~BreakOverlay();
  BreakOverlay(const BreakOverlay&) = delete;
  BreakOverlay& operator=(const BreakOverlay&) = delete;

  // What the settings ask of this break: its tip and whether it is strict. Without it the screen
  // shows a built-in tip picked at random and all three ways out. Given before `build`.
  void choose(BreakChoices choices) { _choices = std::move(choices); }
  // The kind of break shown; a long break unless set before `build`.
  void show_as(ScreenKind kind) { _kind = kind; }

  // Builds the window, shows the first frame and runs its event loop until the window is
  // destroyed: by a way out, by the end of the countdown, or by the window manager. A countdown
  // that ran out starts the end sound when the user has switched it on (sound_at_end).
  void show();

  // The window and its first frame, not yet on screen and with no event loop: what `show` runs
  // before it shows the window. Widget tests build the screen this way and click it directly.
  void build();

  // The window; null before `build` and once it has been destroyed. Its parts carry object
  // names: "figure", "tip", "ring", "timer", "done", "links", "skip", "snooze". A strict break
  // has neither links nor "skip" and "snooze", and "done" only from half-way.
  QWidget* window() const { return _root.data(); }
  // Whether the screen has closed through one of its ways out or the end of the countdown.
  bool dismissed() const { return _ended && *_ended != BreakEnd::window_closed; }
  // How the screen ended; nullopt while it is open.
  std::optional<BreakEnd> ended() const { return _ended; }
  // The seconds that the next step of the countdown shows.
  std::int64_t remaining() const { return _remaining; }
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
  std::string _buddy;
  ScreenKind _kind = ScreenKind::long_break;
  std::int64_t _break_seconds;
  std::int64_t _remaining;
  std::function<void()> _on_dismiss;
  SessionClock _clock;
  std::optional<std::int64_t> _last_step_ms;  // on `_clock`, at the step before
  std::optional<BreakEnd> _ended;             // set by `_end_as` alone
  std::optional<BreakChoices> _choices;
  bool _strict = false;
  // The sound of a break that ran out: the process waits for it when the screen is destroyed.
  EndSound _end_sound;
  // Guarded pointers: the window manager may destroy the window without asking us.
  QPointer<QWidget> _root;
  QPointer<Canvas> _ring_canvas;
  QPointer<QLabel> _timer_label;
  QPointer<QWidget> _done_button;
  QPointer<QWidget> _done_slot;  // a strict break's place for the button, empty until half-way

  // Records how the screen ended, once; false when it had ended already.
  bool _end_as(BreakEnd how);
  // Creates "Done — back to work" in `parent`.
  QPushButton* _make_done_button(QWidget* parent);
};

}  // namespace kelvora
