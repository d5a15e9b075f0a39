// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/loader/load_history.h"

#include "history/recorder/history_path.h"
#include "history/recorder/pending_rows.h"
#include "module_loader/module_loader.h"
#include "modules/history_build.h"

namespace kelvora {

// Loads the history module once and gives out a writer that goes through it. The static's
// initializer runs at the first call, and a failed load is kept as nullptr and not tried again.
const HistoryApi* history_module() {
  static const HistoryApi* api = []() -> const HistoryApi* {
    const std::optional<QFunctionPointer> entry =
        load_module({"kelvora-history-file", KELVORA_HISTORY_BUILD, "the history file's module",
                     KELVORA_HISTORY_ENTRY});
    if (!entry) return nullptr;
    return reinterpret_cast<const HistoryApi* (*)()>(*entry)();
  }();
  return api;
}

HistoryWriter history_module_writer() {
  return [](const std::vector<HistoryEvent>& events, std::string* error) {
    // Asked on each batch, so making the writer loads nothing.
    if (const HistoryApi* history = history_module()) return history->write_rows(events, error);
    // Parked rows are reported as parked, not written; failed means that parking them did not work
    // either.
    return park_rows(pending_path(history_path()), events, error) ? WriteResult::parked
                                                                  : WriteResult::failed;
  };
}

}  // namespace kelvora
