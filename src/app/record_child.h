// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray process's history writer: it hands each batch of rows to a short-lived copy of the
// program started with the record command line, which alone opens the database, so the tray
// process, up all day, never maps SQLite nor keeps its cache.
#pragma once

#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "history/recorder/writer.h"

namespace kelvora {

// How long one batch may take, the child's own wait on a locked file included.
inline constexpr std::chrono::milliseconds RECORD_CHILD_LIMIT{10000};

// A writer that starts `program` with the record command line for each batch and waits for it
// (on the recorder's thread). Safe to call from any thread.
HistoryWriter record_child_writer(QString program);

// How one run of a child went: started or not, ended in time or not, its exit status and the
// last line it wrote on stderr.
struct ChildRun {
  enum class End { exited, not_started, timed_out, crashed };
  End end = End::not_started;
  int status = -1;
  std::string said;  // not_started: why
};

// Starts `program` with `arguments`, gives it `input` on its standard input, then waits up to
// `limit` for it to end; a child still running then is killed. Its standard output is dropped.
// One file per platform, without an event loop: the recorder's thread calls it.
ChildRun run_child(const QString& program, const std::vector<std::string>& arguments,
                   const std::string& input, std::chrono::milliseconds limit);

}  // namespace kelvora
