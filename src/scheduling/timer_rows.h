// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows the timer hands to the history: the stretch of work or the time away that is open,
// ended and written only when something ends it, and each pass placed on the wall clock.
#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "history/event/event.h"

namespace kelvora {

// What the session says about the user: seconds since the last keyboard or pointer input, and
// whether the screen is locked.
struct Activity {
  std::int64_t idle_seconds = 0;
  bool locked = false;
};

// The wall clock may drift this far from the session clock before it counts as set (a step):
// the two are read a moment apart, each to the whole second.
inline constexpr std::int64_t WALL_STEP_TOLERANCE = 2;

class TimerRows {
 public:
  using Record = std::function<void(std::vector<HistoryEvent>)>;
  using WallClock = std::function<QDateTime()>;

  // With an empty `record` nothing is written, and the wall clock is never read for rows.
  TimerRows(Record record, WallClock wall_clock);

  bool on() const { return static_cast<bool>(_record); }
  void record(std::vector<HistoryEvent> rows) const;

  // Reads the wall clock for the pass at `now` on the session clock; when it was set since the
  // last pass, the open row ends at the last pass as the old reading had it and goes on from
  // there on the new one.
  void place_pass(std::chrono::seconds now, std::chrono::seconds gap);
  // The moment of the pass under way as rows are stamped (before any pass: the wall clock).
  Stamp stamp() const;
  // The moment a finish ends the open row at; from any thread.
  Stamp finish_stamp();

  // Opens the first stretch of work when nothing is open; whether time away is open.
  bool open_work_if_none();
  // Ends the open work stretch at `at` and records it; starts the next one at `next` if given.
  void end_work(const Stamp& at, std::optional<Stamp> next);
  // Opens a time away seen by this pass, unless one is open; a sleep is recorded at once.
  void begin_away(bool asleep, std::chrono::seconds gap, const Activity& activity,
                  std::chrono::seconds locked_for);
  // Ends the time away that is open at `at` and records it; work starts again then.
  void end_away(const Stamp& at);

 private:
  // Ends what is open at `before` and opens the same again at `after`.
  void _restamp_open(const Stamp& before, const Stamp& after);

  Record _record;
  WallClock _wall_clock;
  // Timer thread only.
  std::int64_t _away_end = 0;  // end of the last time away recorded, as rows are stamped
  // Rows are stamped with the session clock plus this (the wall clock's seconds minus the
  // clock's, as first read), so that a row's length is its length on the clock. Moved only when
  // the wall clock is set.
  std::optional<std::int64_t> _wall_anchor;
  Stamp _pass_stamp;  // this pass's moment, as rows are stamped
  // What is open, shared with `finish_stamp` and the finish on the main thread.
  std::mutex _open_mutex;
  std::optional<Stamp> _work_since;
  std::optional<Stamp> _away_since;
  Outcome _away_why = Outcome::idle;
  // The last pass's moment as rows are stamped, and the wall clock's seconds then.
  std::optional<std::pair<Stamp, std::int64_t>> _last_pass;
};

}  // namespace kelvora
