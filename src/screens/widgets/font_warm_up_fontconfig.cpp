// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Font warm-up where the toolkit finds its fonts through fontconfig (Linux and other Unix).
#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>
#include <thread>

#include "screens/widgets/font_warm_up.h"

namespace kelvora {
namespace {

// Joined on exit too, so the thread never outlives the objects it runs among.
struct WarmUp {
  std::mutex mutex;
  std::thread thread;
  ~WarmUp() {
    if (thread.joinable()) thread.join();
  }
};

WarmUp& warm_up() {
  static WarmUp instance;
  return instance;
}

}  // namespace

void begin_font_warm_up() {
  WarmUp& w = warm_up();
  const std::lock_guard lock(w.mutex);
  if (w.thread.joinable()) return;
#if defined(__GLIBC__)
  // The font configuration stays for the life of the process. Made on a thread of its own it
  // would open a heap of its own for it, whose last pages stay partly empty; this process
  // allocates little on other threads, so they all share the one heap.
  mallopt(M_ARENA_MAX, 1);
#endif
  // FcInit is safe to run beside other threads; the toolkit's own later call finds the
  // configuration loaded and returns at once.
  w.thread = std::thread([] { FcInit(); });
}

void end_font_warm_up() {
  WarmUp& w = warm_up();
  const std::lock_guard lock(w.mutex);
  if (w.thread.joinable()) w.thread.join();
}

}  // namespace kelvora
