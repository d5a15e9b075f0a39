// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What writing a batch of history rows can come to, and the one function that does it: the
// database itself in a process that holds it, a short-lived writer process in the tray.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "history/event/event.h"

namespace kelvora {

enum class WriteResult {
  written,
  parked,  // the file stayed locked: the rows wait beside it for the next writer (pending_rows.h)
  busy,    // locked for the whole time-out, and the rows could not be parked: try again later
  failed,  // read-only, full, from a newer Kelvora, or no folder: the rows are dropped
};

// Writes `events` in one go; anything but `written` puts one line into `error`, and `written`
// may too (a file found damaged and moved aside, parked rows that could not be read).
using HistoryWriter =
    std::function<WriteResult(const std::vector<HistoryEvent>& events, std::string* error)>;

}  // namespace kelvora
