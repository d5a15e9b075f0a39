// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history database itself: one SQLite file that several processes write at once (WAL, a
// busy time-out), opened for each batch so an idle process holds no file and no cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/event/event.h"
#include "history/recorder/writer.h"

namespace kelvora {

// How long a write or read waits for another writer before it gives up for now.
inline constexpr int HISTORY_BUSY_TIMEOUT_MS = 2000;

class HistoryStore {
 public:
  explicit HistoryStore(std::string path);

  const std::string& path() const { return _path; }

  // Appends `events` in one transaction, after any rows parked beside the file (pending_rows.h).
  // A file that another program keeps locked past the busy time-out gets the rows parked beside
  // it instead (`parked`, with one line). A file that is not a database is moved aside (to
  // "<path>.corrupt-<date-time>", kept) and a new one started. Anything else that goes wrong
  // leaves the file as it is and puts one line into `error`.
  WriteResult append(const std::vector<HistoryEvent>& events, std::string* error);

  // Every row, oldest first, the rows parked beside a locked file included; only those whose local
  // day lies in [first_day, last_day] when given ("YYYY-MM-DD"). No file yet gives no rows and no
  // error; a file that cannot be read gives nullopt and one line in `error`.
  std::optional<std::vector<HistoryEvent>> read(std::string* error,
                                                const std::string& first_day = {},
                                                const std::string& last_day = {}) const;

  // Removes every row, parked ones too. False, with one line in `error`, when it cannot.
  bool clear(std::string* error);

 private:
  std::optional<std::vector<HistoryEvent>> _read_database(std::string* error,
                                                          const std::string& first_day,
                                                          const std::string& last_day) const;
  std::string _path;
};

// A writer for a recorder that appends to the database at `path`; the real history file when
// not given.
HistoryWriter store_writer(std::string path = {});

}  // namespace kelvora
