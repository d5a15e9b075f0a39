// What writing a batch of history rows can come to, and the one function that does it: the
// database itself in a process that holds it, a short-lived writer process in the tray.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "history/event.h"

namespace kelvora {

enum class WriteResult {
  written,
  busy,    // another writer held the lock for the whole time-out: try again later
  failed,  // read-only, full, from a newer Kelvora, or no folder: the rows are dropped
};

// Writes `events` in one go; anything but `written` puts one line into `error`.
using HistoryWriter =
    std::function<WriteResult(const std::vector<HistoryEvent>& events, std::string* error)>;

}  // namespace kelvora
