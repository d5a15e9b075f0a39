// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The last rows of a process that the toolkit ends itself: it calls exit() when the X11 connection
// breaks and _exit() after one warning when the Wayland connection does (a logout, mostly).
#pragma once

#include <QString>
#include <functional>

namespace kelvora {

// While one lives, `last_words` runs at most once, on the first of: `run` (the ordinary end), the
// toolkit's warning that the display connection is lost, or exit() from anywhere. It runs on the
// thread that ends the process, while other threads go on, and must bound its own wait.
class AbruptEnd {
 public:
  explicit AbruptEnd(std::function<void()> last_words);
  // Disarms; waits for a run under way on another thread.
  ~AbruptEnd();
  AbruptEnd(const AbruptEnd&) = delete;
  AbruptEnd& operator=(const AbruptEnd&) = delete;

  void run();
};

// True for the toolkit's warning that its display connection is lost and the process ends next.
bool display_lost_message(const QString& message);

}  // namespace kelvora
