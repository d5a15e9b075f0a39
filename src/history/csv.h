// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history as CSV (RFC 4180: CRLF line ends, fields quoted where they must be), UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "history/event/event.h"

namespace kelvora {

inline constexpr std::string_view CSV_HEADER =
    "started_at,ended_at,kind,outcome,planned_seconds,taken_seconds";

// `field` as it stands in a CSV line: in double quotes, with its quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
std::string csv_field(std::string_view field);

// The header, then one line per row.
void write_csv(std::ostream& out, const std::vector<HistoryEvent>& events);

}  // namespace kelvora
