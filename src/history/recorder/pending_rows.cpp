// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pending file is called and the writer of last resort; the file's handling is one file
// per platform.
#include "history/recorder/pending_rows.h"

namespace kelvora {

std::string pending_path(const std::string& history_file) {
  return history_file + ".pending";
}

HistoryWriter pending_writer(std::string history_file) {
  return [pending = pending_path(history_file)](const std::vector<HistoryEvent>& rows,
                                                std::string* error) {
    if (!park_rows(pending, rows, error)) return WriteResult::failed;
    *error = "kelvora: history: " + std::to_string(rows.size()) +
             (rows.size() == 1 ? " row" : " rows") + " not yet written kept in " + pending +
             " for the next write";
    return WriteResult::parked;
  };
}

}  // namespace kelvora
