// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows waiting beside the history file while another program holds it locked: one JSON line
// each (event_line.h), appended whole under the file's own lock, and taken in by the next writer
// that gets the database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/event/event.h"
#include "history/recorder/writer.h"

namespace kelvora {

// "<history file>.pending".
std::string pending_path(const std::string& history_file);

// Appends `rows` to the pending file `pending` in one write, creating it owner-only; all or
// nothing. False, with one line in `error`, when it cannot.
bool park_rows(const std::string& pending, const std::vector<HistoryEvent>& rows,
               std::string* error);

// A writer that only parks rows beside the history file at `history_file`: the last resort at a
// process's end, when the database stayed locked. Never `busy`.
HistoryWriter pending_writer(std::string history_file);

// The rows parked now, for a reader: no lock taken, unreadable lines left out.
std::vector<HistoryEvent> peek_pending_rows(const std::string& pending);

// The pending file held locked by one writer, from reading it to removing it, so that rows parked
// meanwhile wait for the lock and are never removed unread. A writer holds the database's write
// lock before it takes this one, and parking takes only this one: the two never wait on each
// other in a circle.
class PendingClaim {
 public:
  // Takes the lock (waiting a little for a writer that is parking) and reads the file.
  explicit PendingClaim(const std::string& pending);
  ~PendingClaim();
  PendingClaim(const PendingClaim&) = delete;
  PendingClaim& operator=(const PendingClaim&) = delete;

  // Nothing parked, or the rows read; lines that are not rows are counted and left out.
  const std::vector<HistoryEvent>& rows() const { return _rows; }
  int unreadable_lines() const { return _unreadable; }
  // Empty, or why the file could not be taken in (it is then left as it is).
  const std::string& problem() const { return _problem; }

  // Removes the file, still under the lock: call once its rows are safely in the database.
  void remove();

 private:
  struct Handle;
  std::string _path;
  std::unique_ptr<Handle> _handle;
  std::vector<HistoryEvent> _rows;
  int _unreadable = 0;
  std::string _problem;
};

}  // namespace kelvora
