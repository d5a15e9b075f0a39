// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One row of the history of breaks: what happened, when, and how it ended. Times are UTC seconds
// with the offset in force then, so each row stays on the local day on which it happened.
#pragma once

#include <QDateTime>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

enum class HistoryKind { break_screen, time_away, not_shown, work, eye_break };

// How a row ended or why it happened; which words go with which kind is in OUTCOMES_OF.
enum class Outcome {
  completed,  // break: the countdown ran out
  done,       // break: "Done — back to work"
  skipped,
  snoozed,  // break: "snooze 30 min"; not shown: due while snoozed
  slept,    // break: the session was suspended during it
  closed,   // break: closed from outside, or its process was ended
  idle,     // time away: no input
  locked,
  asleep,
  meeting,  // not shown: put off by a call app
  held,     // not shown: held by full screen, Do Not Disturb or work hours
  none,     // work
};

// The words of the database and the CSV, never translated.
inline constexpr std::array<std::string_view, 5> KIND_WORDS = {"break", "time_away", "not_shown",
                                                               "work", "eye_break"};
inline constexpr std::array<std::string_view, 12> OUTCOME_WORDS = {
    "completed", "done",   "skipped", "snoozed", "slept", "closed",
    "idle",      "locked", "asleep",  "meeting", "held",  ""};

std::string_view word(HistoryKind kind);
std::string_view word(Outcome outcome);
std::optional<HistoryKind> kind_from_word(std::string_view text);
// Only the outcomes that belong to `kind`.
std::optional<Outcome> outcome_from_word(HistoryKind kind, std::string_view text);

// A moment: seconds since the epoch in UTC, and the local offset east of UTC then.
struct Stamp {
  std::int64_t utc = 0;
  int offset = 0;
  bool operator==(const Stamp&) const = default;
};

// The moment `utc` with the offset of the local time zone at that moment.
Stamp stamp_at(std::int64_t utc);
// Now, to the second.
Stamp stamp_now();
// The moment `time` shows, with its offset from UTC.
Stamp stamp_of(const QDateTime& time);

// "YYYY-MM-DD" of the stamp's local date.
std::string local_day(const Stamp& stamp);
// "YYYY-MM-DDTHH:MM:SS+HH:MM", the stamp's local time with its offset.
std::string iso_local(const Stamp& stamp);

struct HistoryEvent {
  HistoryKind kind = HistoryKind::break_screen;
  Outcome outcome = Outcome::completed;
  Stamp started;
  Stamp ended;
  std::optional<std::int64_t> planned_seconds;  // break and not shown
  std::int64_t taken_seconds = 0;  // break: spent; time away and work: the length; not shown: 0
  std::string buddy;               // break and eye break only
  bool operator==(const HistoryEvent&) const = default;
};

// A break screen's row: shown from `started` until now. `kind` is break_screen or eye_break.
HistoryEvent break_event(Outcome how, const Stamp& started, const Stamp& ended,
                         std::int64_t planned_seconds, const std::string& buddy,
                         HistoryKind kind = HistoryKind::break_screen);
// Time away from `started` until `ended`.
HistoryEvent time_away_event(Outcome why, const Stamp& started, const Stamp& ended);
// The same, one row per local day it touches, split at midnight as work is.
std::vector<HistoryEvent> time_away_events(Outcome why, const Stamp& started, const Stamp& ended);
// A due break that did not show, at `when`.
HistoryEvent not_shown_event(Outcome why, const Stamp& when, std::int64_t planned_seconds);
// Work from `started` until `ended`, one row per local day it touches: a stretch over midnight
// is split there, by the local time zone's rules. A day the zone skipped has no midnight of its
// own: the stretch goes on to the next day that begins.
std::vector<HistoryEvent> work_events(const Stamp& started, const Stamp& ended);

}  // namespace kelvora
