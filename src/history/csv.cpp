// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/csv.h"

namespace kelvora {

// Turns history rows into CSV text. write_csv puts out the header, then makes six strings of each
// event and passes each one through csv_field, which decides on quoting.
std::string csv_field(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    // An inner quote is written twice, so a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void write_csv(std::ostream& out, const std::vector<HistoryEvent>& events) {
  out << CSV_HEADER << "\r\n";
  for (const HistoryEvent& event : events) {
    // The order must match CSV_HEADER; a row with no planned time gives an empty field, not 0.
    const std::string fields[] = {
        iso_local(event.started),
        iso_local(event.ended),
        std::string(word(event.kind)),
        std::string(word(event.outcome)),
        event.planned_seconds ? std::to_string(*event.planned_seconds) : std::string(),
        std::to_string(event.taken_seconds),
    };
    for (std::size_t i = 0; i < std::size(fields); ++i)
      out << (i ? "," : "") << csv_field(fields[i]);
    out << "\r\n";
  }
}

}  // namespace kelvora
