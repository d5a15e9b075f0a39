// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Font warm-up where the toolkit finds its fonts through fontconfig (Linux and other Unix).
#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QFontDatabase>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "screens/widgets/font_warm_up.h"

namespace kelvora {
namespace {

// What the main thread has told the warm-up thread since it began.
enum class Next { wait, fill_font_list, stop };

// Joined on exit too, so the thread never outlives the objects it runs among.
struct WarmUp {
  std::mutex mutex;
  std::condition_variable told;
  Next next = Next::wait;
  std::thread thread;
  ~WarmUp() { finish(); }

  // Called on the main thread only, as are the other calls.
  void finish() {
    {
      const std::lock_guard lock(mutex);
      // Without the application object the thread leaves the toolkit alone.
      if (next == Next::wait) next = Next::stop;
    }
    told.notify_all();
    if (thread.joinable()) thread.join();
  }
};

WarmUp& warm_up() {
  static WarmUp instance;
  return instance;
}

void run_warm_up(WarmUp& w) {
  // FcInit is safe to run beside other threads; the toolkit's own later call finds the
  // configuration loaded and returns at once.
  FcInit();
  std::unique_lock lock(w.mutex);
  w.told.wait(lock, [&w] { return w.next != Next::wait; });
  if (w.next != Next::fill_font_list) return;
  lock.unlock();
  // The toolkit's font database may be used from any thread once the application object exists;
  // the first font the main thread resolves finds the list filled, or waits on the database's
  // own lock for the rest of it.
  QFontDatabase::families();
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
  w.thread = std::thread(run_warm_up, std::ref(w));
}

void font_warm_up_app_ready() {
  WarmUp& w = warm_up();
  {
    const std::lock_guard lock(w.mutex);
    if (!w.thread.joinable() || w.next != Next::wait) return;
    w.next = Next::fill_font_list;
  }
  w.told.notify_all();
}

void end_font_warm_up() {
  warm_up().finish();
}

}  // namespace kelvora
