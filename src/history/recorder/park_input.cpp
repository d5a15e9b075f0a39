// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/recorder/park_input.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "history/event/event_line.h"
#include "history/recorder/history_path.h"
#include "history/recorder/pending_rows.h"
#include "log/categories.h"

namespace kelvora {

int park_standard_input() {
  // Read with C stdio: the processes that call this (the tray's executable, the break screen's
  // module) never set up the standard iostreams.
  std::string input;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) input.append(chunk, n);
  std::istringstream in(input);
  std::string error;
  const auto rows = read_event_lines(in, &error);
  if (rows && park_rows(pending_path(history_path()), *rows, &error)) return 0;
  qCWarning(log_history, "kelvora: could not write the history: %s", error.c_str());
  return 1;
}

}  // namespace kelvora
