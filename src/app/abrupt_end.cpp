// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers are registered once per process and never removed; what they reach is allocated
// once and never freed, so that exit() destroys nothing they use, whatever the order.
#include "app/abrupt_end.h"

#include <QtGlobal>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace kelvora {
namespace {

struct Armed {
  // Recursive: `last_words` may itself warn through the toolkit, which comes back here.
  std::recursive_mutex mutex;
  const std::function<void()>* last_words = nullptr;
  bool done = false;
  bool installed = false;
  // Read without the lock, so that other threads' messages never wait on `last_words`.
  std::atomic<QtMessageHandler> previous = nullptr;
};

Armed& armed() {
  static Armed* const shared = new Armed;
  return *shared;
}

void run_once() {
  Armed& a = armed();
  const std::lock_guard lock(a.mutex);
  if (!a.last_words || a.done) return;
  a.done = true;
  (*a.last_words)();
}

void on_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (const QtMessageHandler previous = armed().previous.load()) previous(type, context, message);
  if (display_lost_message(message)) run_once();
}

}  // namespace

bool display_lost_message(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection"));
}

AbruptEnd::AbruptEnd(std::function<void()> last_words) {
  Armed& a = armed();
  const std::lock_guard lock(a.mutex);
  a.last_words = new std::function<void()>(std::move(last_words));
  a.done = false;
  if (!a.installed) {
    a.installed = true;
    a.previous = qInstallMessageHandler(on_message);
    std::atexit(run_once);
  }
}

AbruptEnd::~AbruptEnd() {
  Armed& a = armed();
  const std::lock_guard lock(a.mutex);
  delete a.last_words;
  a.last_words = nullptr;
}

void AbruptEnd::run() {
  run_once();
}

}  // namespace kelvora
