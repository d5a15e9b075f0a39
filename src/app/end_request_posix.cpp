// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The signal handler only writes one byte into a socket pair; the event loop reads it.
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "app/child_descriptors.h"
#include "app/end_request.h"
#include "log/categories.h"

namespace kelvora {
namespace {

int end_pipe[2] = {-1, -1};

void note_end(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(end_pipe[0], &byte, 1);
}

}  // namespace

void on_end_request(QObject& context, std::function<void()> on_end) {
  if (make_socket_pair(end_pipe) != 0) {
    qCWarning(log_app,
              "kelvora: cannot watch for the end of the session; ending will skip the last "
              "history row");
    return;
  }
  auto* notifier = new QSocketNotifier(end_pipe[1], QSocketNotifier::Read, &context);
  QObject::connect(notifier, &QSocketNotifier::activated, &context, [on_end = std::move(on_end)] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(end_pipe[1], &byte, 1);
    on_end();
  });
  struct sigaction action = {};
  action.sa_handler = note_end;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace kelvora
