// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the history file's module (history_link.h), which alone holds SQLite.
#pragma once

#include "history/module/history_link.h"
#include "history/recorder/writer.h"

namespace kelvora {

// The module's table, loaded at the first call and kept for the life of the process; nullptr,
// with one line on stderr, when it cannot be loaded. Safe to call from any thread.
const HistoryApi* history_module();

// A writer into the history file that loads the module with its first rows, not before. Without
// the module the rows wait beside the file (pending_rows.h) for the next writer that has it.
HistoryWriter history_module_writer();

}  // namespace kelvora
