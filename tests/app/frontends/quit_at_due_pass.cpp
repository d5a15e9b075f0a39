// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tray process in small, for the quit test: the real front-end, spawner and settings file, and
// a timer whose due pass is asleep when "Quit" is chosen; the pass wakes `argv[1]` milliseconds
// after the choice. Prints "break" once that pass has started its break.
#include <unistd.h>

#include <QApplication>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "app/frontends/frontend.h"
#include "app/spawn.h"

namespace {

// What the timer's thread shares with the main thread. Never freed (and still reachable, for the
// leak checker), so that whatever the thread does during exit, it is not this program's own data
// that it finds gone.
struct Shared {
  std::atomic<int> passes{0};
  std::atomic<bool> quit_chosen{false};
  std::atomic<kelvora::Frontend*> frontend{nullptr};
  int wake_after_ms = 0;
};

Shared* const SHARED = new Shared;

// With a 1-minute interval the break falls due in the 60th pass.
constexpr int DUE_PASS = 60;

}  // namespace

int main(int argc, char** argv) {
  using namespace kelvora;
  if (argc != 2) return 2;
  Shared* const shared = SHARED;
  shared->wake_after_ms = std::atoi(argv[1]);
  int qt_argc = 1;
  QApplication app(qt_argc, argv);

  BreakTimer timer({.start_break =
                        [spawn = spawner_for(QStringLiteral("/bin/true"))](const BreakRequest& r) {
                          spawn(overlay_command(r));
                          constexpr char LINE[] = "break\n";
                          if (write(STDOUT_FILENO, LINE, sizeof LINE - 1) < 0) std::abort();
                          return true;
                        },
                    .sleep =
                        [shared] {
                          if (++shared->passes < DUE_PASS) return;
                          Frontend* frontend = shared->frontend;
                          QMetaObject::invokeMethod(
                              &frontend->menu(),
                              [shared, frontend] {
                                shared->quit_chosen = true;
                                frontend->quit_app();
                              },
                              Qt::QueuedConnection);
                          while (!shared->quit_chosen)
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                          std::this_thread::sleep_for(
                              std::chrono::milliseconds(shared->wake_after_ms));
                        }});
  return run_windows(timer, spawner_for(QStringLiteral("/bin/true")), [&](Frontend& frontend) {
    shared->frontend = &frontend;
    timer.start();
  });
}
