// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file's database as a module of its own, the one place that links SQLite. The
// writer child and the export load it at once; the break screen only once the screen is gone,
// so neither the tray nor a break screen's first frame waits for SQLite to be mapped.
#pragma once

#include <string>
#include <vector>

#include "history/event/event.h"
#include "history/recorder/writer.h"

namespace kelvora {

struct HistoryApi {
  // Writes the history rows given as lines (history/event_line.h) on standard input in one go; 0
  // when written, RECORD_BUSY_STATUS when another writer kept the file locked, 1 with one line on
  // stderr otherwise. The standard streams are the module's to set up, not its caller's.
  int (*record_rows)();
  // Every row of the history as CSV on standard output; 0, or 1 with one line on stderr.
  int (*export_history)();
  // The rows into the history file, as store_writer() of history/store.h writes them.
  WriteResult (*write_rows)(const std::vector<HistoryEvent>& events, std::string* error);
};

}  // namespace kelvora

// The module's one exported function.
#define KELVORA_HISTORY_ENTRY "kelvora_history_api"
extern "C" const kelvora::HistoryApi* kelvora_history_api();
