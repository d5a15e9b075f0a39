// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A request from outside to end the process (SIGTERM at logout or from `kill`, SIGHUP, SIGINT),
// turned into a call on the event loop, so the process ends the way Quit ends it.
#pragma once

#include <QObject>
#include <functional>

namespace kelvora {

// From now on, such a request calls `on_end` on the thread of `context`'s event loop instead of
// ending the process on the spot. Call once, on the main thread.
void on_end_request(QObject& context, std::function<void()> on_end);

}  // namespace kelvora
