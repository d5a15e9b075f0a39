// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/event/event.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace kelvora {
namespace {

// Outcomes each kind may carry, in the order of OUTCOME_WORDS.
bool belongs(HistoryKind kind, Outcome outcome) {
  // Without a default label the compiler can warn about a kind that was added but not handled
  // here; a value outside the enum falls through to false.
  switch (kind) {
    case HistoryKind::break_screen:
    case HistoryKind::eye_break:
      // The range tests rely on the order of the enumerators: completed to closed must stay first
      // and together, and so must idle to asleep below.
      return outcome <= Outcome::closed;
    case HistoryKind::time_away:
      return outcome >= Outcome::idle && outcome <= Outcome::asleep;
    case HistoryKind::not_shown:
      return outcome == Outcome::snoozed || outcome == Outcome::meeting || outcome == Outcome::held;
    case HistoryKind::work:
      return outcome == Outcome::none;
  }
  return false;
}

struct LocalFields {
  std::chrono::year_month_day date;
  std::int64_t second_of_day;
};

// Adds the offset to the UTC seconds and reads the sum as if it were UTC, so the stored offset
// alone decides the date, whatever time zone the computer is in now.
LocalFields local_fields(const Stamp& stamp) {
  using namespace std::chrono;
  const std::int64_t local = stamp.utc + stamp.offset;
  // floor rounds down before 1970 too: utc 0 with offset -3600 gives local -3600, which is
  // 1969-12-31 and second 82800 of that day, never a negative second.
  const sys_days day = floor<days>(sys_seconds(seconds(local)));
  return {year_month_day(day), local - duration_cast<seconds>(day.time_since_epoch()).count()};
}

// The first local midnight after `utc`. QDate::startOfDay finds it even where a clock change
// skips it, but a day the zone skipped whole (Samoa's 2011-12-30) has no start at all: the next
// day that has one is taken. Nullopt when none comes within a week, so a caller always ends.
std::optional<std::int64_t> next_midnight(std::int64_t utc) {
  const QDate today = QDateTime::fromSecsSinceEpoch(utc).date();
  for (qint64 ahead = 1; ahead <= 7; ++ahead) {
    const QDateTime start = today.addDays(ahead).startOfDay();
    // The result must be strictly later than `utc`: split_by_day moves forward by it and would
    // loop for ever on an equal one.
    if (start.isValid() && start.toSecsSinceEpoch() > utc) return start.toSecsSinceEpoch();
  }
  return std::nullopt;
}

// One row of `kind` per local day from `started` to `ended`.
std::vector<HistoryEvent> split_by_day(HistoryKind kind, Outcome outcome, const Stamp& started,
                                       const Stamp& ended) {
  std::vector<HistoryEvent> pieces;
  Stamp from = started;
  // An end at or before the start gives no rows at all.
  while (from.utc < ended.utc) {
    const std::optional<std::int64_t> midnight = next_midnight(from.utc);
    // From 23:30 to 00:20 gives two pieces, of 1800 s and 1200 s. With no midnight found, the rest
    // goes into one last piece up to `ended`, which ends the loop.
    const Stamp to = midnight && *midnight < ended.utc ? stamp_at(*midnight) : ended;
    // Lengths are taken from UTC, so a clock change within the day neither adds nor removes time,
    // and the pieces add up to the whole.
    pieces.push_back({kind, outcome, from, to, std::nullopt, to.utc - from.utc, {}});
    from = to;
  }
  return pieces;
}

}  // namespace

std::string_view word(HistoryKind kind) {
  // The enumerator's value is the index, so KIND_WORDS must keep the order of HistoryKind, as
  // OUTCOME_WORDS must keep that of Outcome.
  return KIND_WORDS[static_cast<std::size_t>(kind)];
}
std::string_view word(Outcome outcome) {
  return OUTCOME_WORDS[static_cast<std::size_t>(outcome)];
}

std::optional<HistoryKind> kind_from_word(std::string_view text) {
  // The position in the table is cast back to the enum, the reverse of word().
  const auto found = std::find(KIND_WORDS.begin(), KIND_WORDS.end(), text);
  if (found == KIND_WORDS.end()) return std::nullopt;
  return static_cast<HistoryKind>(found - KIND_WORDS.begin());
}

std::optional<Outcome> outcome_from_word(HistoryKind kind, std::string_view text) {
  for (std::size_t i = 0; i < OUTCOME_WORDS.size(); ++i) {
    const auto outcome = static_cast<Outcome>(i);
    // The word alone is not enough: "snoozed" is accepted for a break but refused for time_away,
    // and the empty word is accepted only for work.
    if (OUTCOME_WORDS[i] == text && belongs(kind, outcome)) return outcome;
  }
  return std::nullopt;
}

Stamp stamp_at(std::int64_t utc) {
  // The offset is looked up for that moment, not for today, so a summer time stamp keeps its
  // summer offset when made in winter.
  return {utc, QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc()};
}

Stamp stamp_of(const QDateTime& time) {
  return {time.toSecsSinceEpoch(), time.offsetFromUtc()};
}

Stamp stamp_now() {
  return stamp_at(QDateTime::currentSecsSinceEpoch());
}

std::string local_day(const Stamp& stamp) {
  const auto date = local_fields(stamp).date;
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string iso_local(const Stamp& stamp) {
  // Date and time of day both come from local_fields, so they agree on which side of midnight the
  // stamp falls.
  const std::int64_t second = local_fields(stamp).second_of_day;
  // The sign is printed apart from the digits: an offset of -1800 has 0 whole hours, and would
  // lose its minus if it came from the hours. It comes out as -00:30.
  const int offset = stamp.offset < 0 ? -stamp.offset : stamp.offset;
  char text[40];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d%c%02d:%02d", local_day(stamp).c_str(),
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                static_cast<int>(second % 60), stamp.offset < 0 ? '-' : '+', offset / 3600,
                offset / 60 % 60);
  return text;
}

// The time taken is the distance between the stamps, held at 0 when the end lies before the start,
// as after the clock was set back. parse_event_line refuses a negative time.
HistoryEvent break_event(Outcome how, const Stamp& started, const Stamp& ended,
                         std::int64_t planned_seconds, const std::string& buddy, HistoryKind kind) {
  return {kind,
          how,
          started,
          ended,
          planned_seconds,
          std::max<std::int64_t>(ended.utc - started.utc, 0),
          buddy};
}

HistoryEvent time_away_event(Outcome why, const Stamp& started, const Stamp& ended) {
  return {HistoryKind::time_away,
          why,
          started,
          ended,
          std::nullopt,
          std::max<std::int64_t>(ended.utc - started.utc, 0),
          {}};
}

HistoryEvent not_shown_event(Outcome why, const Stamp& when, std::int64_t planned_seconds) {
  // A break that did not show has no length, so one stamp serves as both start and end.
  return {HistoryKind::not_shown, why, when, when, planned_seconds, 0, {}};
}

std::vector<HistoryEvent> work_events(const Stamp& started, const Stamp& ended) {
  return split_by_day(HistoryKind::work, Outcome::none, started, ended);
}

std::vector<HistoryEvent> time_away_events(Outcome why, const Stamp& started, const Stamp& ended) {
  return split_by_day(HistoryKind::time_away, why, started, ended);
}

}  // namespace kelvora
