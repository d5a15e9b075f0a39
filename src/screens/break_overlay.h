// The full-screen break screen: buddy, stretch tip, countdown ring and the three ways out.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "screens/buddies/canvas.h"
#include "screens/screen_covers.h"

namespace kelvora {

// "m:ss": whole minutes without padding, seconds always two digits (150 -> "2:30").
std::string format_remaining(std::int64_t seconds);

class BreakOverlay {
 public:
  BreakOverlay(std::string buddy, std::int64_t break_seconds,
               std::function<void()> on_dismiss = {});
  ~BreakOverlay();
  BreakOverlay(const BreakOverlay&) = delete;
  BreakOverlay& operator=(const BreakOverlay&) = delete;

  // Builds the window, shows the first frame and runs its event loop until the window is
  // destroyed: by a way out, by the end of the countdown, or by the window manager.
  void show();

  // The window and its first frame, not yet on screen and with no event loop: what `show` runs
  // before it shows the window. Widget tests build the screen this way and click it directly.
  void build();

  // One step of the countdown: the time text and ring, then either the close (at zero) or the
  // next step a second later.
  void _tick();
  // Closes the screen once; later calls do nothing.
  void _dismiss();
  // Writes a snooze deadline `minutes` ahead, then closes. When the write fails the screen
  // stays open and counting, and the failure is reported on stderr.
  void _snooze_and_dismiss(int minutes);

  std::string buddy;
  std::int64_t break_seconds;
  std::int64_t remaining;
  std::function<void()> on_dismiss;
  bool dismissed = false;
  // Guarded pointers: the window manager may destroy the window without asking us.
  QPointer<QWidget> root;
  QPointer<Canvas> canvas;
  QPointer<Canvas> ring_canvas;
  QPointer<QLabel> timer_label;
  // The plain windows over the other screens; a child of `root`.
  QPointer<ScreenCovers> covers;
};

}  // namespace kelvora
