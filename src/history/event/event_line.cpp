// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/event/event_line.h"

#include <nlohmann/json.hpp>

namespace kelvora {
namespace {

// The settings' kind of object, so the two share one set of the library's code.
using Json = nlohmann::ordered_json;

// Local offsets stay within a day of UTC; anything beyond is not a moment Kelvora wrote.
constexpr std::int64_t OFFSET_LIMIT = 24 * 3600;

// Written as [utc, offset], the order in which stamp_from reads it back.
Json stamp_json(const Stamp& stamp) {
  return Json::array({stamp.utc, stamp.offset});
}

// Takes only JSON integers: 5 passes, while 5.0, "5", true and null give nullopt instead of a
// conversion or an exception.
std::optional<std::int64_t> whole(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  return value.get<std::int64_t>();
}

std::optional<Stamp> stamp_from(const Json& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const auto utc = whole(value[0]);
  const auto offset = whole(value[1]);
  // The range is checked while the offset is still 64 bits wide, so the cast to int below cannot
  // cut it short.
  if (!utc || !offset || *offset < -OFFSET_LIMIT || *offset > OFFSET_LIMIT) return std::nullopt;
  return Stamp{*utc, static_cast<int>(*offset)};
}

}  // namespace

std::string event_line(const HistoryEvent& event) {
  Json line = {{"kind", word(event.kind)},
               {"outcome", word(event.outcome)},
               {"started", stamp_json(event.started)},
               {"ended", stamp_json(event.ended)},
               {"planned", nullptr},
               {"taken", event.taken_seconds},
               {"buddy", event.buddy}};
  // The key is already there as null, so a row without a planned time still has all seven fields
  // that parse_event_line asks for.
  if (event.planned_seconds) line["planned"] = *event.planned_seconds;
  // Invalid UTF-8 in a buddy's name is replaced rather than thrown over.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<HistoryEvent> parse_event_line(std::string_view line) {
  // Checked before parsing, so an overlong line costs no parsing work.
  if (line.size() > EVENT_LINE_LIMIT) return std::nullopt;
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and is
  // refused by the next test.
  const Json value = Json::parse(line, nullptr, false);
  // Seven members here and the seven keys found below together leave no room for an unknown key.
  if (!value.is_object() || value.size() != 7) return std::nullopt;
  // Gives a pointer into `value`, or nullptr when the key is missing, so `value` must outlive the
  // pointers.
  const auto field = [&](const char* key) -> const Json* {
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
  };
  const Json* kind_text = field("kind");
  const Json* outcome_text = field("outcome");
  const Json* started = field("started");
  const Json* ended = field("ended");
  const Json* planned = field("planned");
  const Json* taken = field("taken");
  const Json* buddy = field("buddy");
  if (!kind_text || !outcome_text || !started || !ended || !planned || !taken || !buddy ||
      !kind_text->is_string() || !outcome_text->is_string() || !buddy->is_string())
    return std::nullopt;

  HistoryEvent event;
  const auto kind = kind_from_word(kind_text->get<std::string>());
  if (!kind) return std::nullopt;
  // The kind has to be known first, because it decides which outcome words are allowed.
  const auto outcome = outcome_from_word(*kind, outcome_text->get<std::string>());
  const auto from = stamp_from(*started);
  const auto to = stamp_from(*ended);
  const auto seconds = whole(*taken);
  if (!outcome || !from || !to || !seconds || *seconds < 0) return std::nullopt;
  // Null means no planned time and leaves the field empty; anything else must be a whole number,
  // or the row is refused.
  if (!planned->is_null()) {
    const auto planned_seconds = whole(*planned);
    if (!planned_seconds) return std::nullopt;
    event.planned_seconds = planned_seconds;
  }
  event.kind = *kind;
  event.outcome = *outcome;
  event.started = *from;
  event.ended = *to;
  event.taken_seconds = *seconds;
  event.buddy = buddy->get<std::string>();
  return event;
}

// Rows are returned only once the stream has been read to its end, so a bad third line drops the
// two good ones before it. `error` is written without a check and must not be null.
std::optional<std::vector<HistoryEvent>> read_event_lines(std::istream& in, std::string* error) {
  std::vector<HistoryEvent> rows;
  std::string line;
  // Empty lines are skipped but still counted, so the number in the message matches the line's
  // place in the input.
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    std::optional<HistoryEvent> row = parse_event_line(line);
    if (!row) {
      *error =
          "kelvora: line " + std::to_string(number) + " is not a history row; nothing was recorded";
      return std::nullopt;
    }
    rows.push_back(std::move(*row));
  }
  // getline stops in the same way at the end of the input and on a read error; only bad() tells
  // them apart, and without it a cut-off input would pass as complete.
  if (in.bad()) {
    *error = "kelvora: could not read the history rows; nothing was recorded";
    return std::nullopt;
  }
  return rows;
}

}  // namespace kelvora
