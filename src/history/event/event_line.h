// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// History rows as lines of text, one JSON object each: how the tray process hands its rows to
// the writer process, which alone opens the database.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/event/event.h"

namespace kelvora {

// The writer process's exit status when the file stayed locked by another writer: the rows were
// not written and may be offered again (EX_TEMPFAIL).
inline constexpr int RECORD_BUSY_STATUS = 75;
// No row that Kelvora writes comes near this; a longer line is refused unread.
inline constexpr std::size_t EVENT_LINE_LIMIT = 4096;

// `event` as one line, without the newline.
std::string event_line(const HistoryEvent& event);
// Exactly the rows `event_line` makes, with their kind and outcome matching; nullopt otherwise.
std::optional<HistoryEvent> parse_event_line(std::string_view line);

// Every line of `in` up to its end, all or nothing: nullopt, with one line in `error`, when any
// line is not a row.
std::optional<std::vector<HistoryEvent>> read_event_lines(std::istream& in, std::string* error);

}  // namespace kelvora
