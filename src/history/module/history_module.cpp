// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's side of history_link.h.
#include <QtGlobal>
#include <iostream>

#include "history/csv.h"
#include "history/event/event_line.h"
#include "history/module/history_link.h"
#include "history/recorder/history_path.h"
#include "history/store.h"
#include "module_loader/module_build.h"
#include "modules/history_build.h"

namespace kelvora {
namespace {

WriteResult write_rows(const std::vector<HistoryEvent>& events, std::string* error) {
  return store_writer()(events, error);
}

int record_rows() {
  std::istream& in = std::cin;
  std::ostream& err = std::cerr;
  std::string error;
  const auto rows = read_event_lines(in, &error);
  if (!rows) {
    err << error << std::endl;
    return 1;
  }
  const WriteResult result = write_rows(*rows, &error);
  // Written or parked, a line (a damaged file kept aside, rows parked) is still the tray's to tell.
  if (!error.empty()) err << error << std::endl;
  switch (result) {
    case WriteResult::written:
    case WriteResult::parked:
      return 0;
    case WriteResult::busy:
      return RECORD_BUSY_STATUS;
    case WriteResult::failed:
      break;
  }
  return 1;
}

// It only reads the file, so it needs neither the running copy nor a display.
int export_history() {
  std::ostream& out = std::cout;
  std::ostream& err = std::cerr;
  std::string error;
  const auto rows = HistoryStore(history_path()).read(&error);
  if (!rows) {
    err << error << std::endl;
    return 1;
  }
  write_csv(out, *rows);
  out.flush();
  return out ? 0 : 1;
}

constexpr HistoryApi API = {
    .record_rows = record_rows,
    .export_history = export_history,
    .write_rows = write_rows,
};

}  // namespace
}  // namespace kelvora

KELVORA_MODULE_BUILD(KELVORA_HISTORY_BUILD);

extern "C" Q_DECL_EXPORT const kelvora::HistoryApi* kelvora_history_api() {
  return &kelvora::API;
}
