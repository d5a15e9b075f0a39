// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A row's length is measured on the session clock; the wall clock only places it on its day.
#include "scheduling/timer_rows.h"

#include <algorithm>
#include <cstdlib>

namespace kelvora {
namespace {
// A pass takes a second or so: up to this many wall-clock seconds after the last one still count
// at the finish.
constexpr std::int64_t FINISH_REACH_SECONDS = 5;
}  // namespace

TimerRows::TimerRows(Record record, WallClock wall_clock)
    : _record(std::move(record)), _wall_clock(std::move(wall_clock)) {}

void TimerRows::record(std::vector<HistoryEvent> rows) const {
  if (_record) _record(std::move(rows));
}

Stamp TimerRows::stamp() const {
  if (!_wall_anchor) return stamp_of(_wall_clock());
  return _pass_stamp;
}

Stamp TimerRows::finish_stamp() {
  const QDateTime wall = _wall_clock();
  const std::lock_guard lock(_open_mutex);
  if (!_last_pass) return stamp_of(wall);
  // The last pass was a second or so ago: the wall clock's seconds since then count, unless it
  // went back or jumped, when the last pass's moment is the best there is.
  const auto& [stamp, wall_then] = *_last_pass;
  const std::int64_t since = wall.toSecsSinceEpoch() - wall_then;
  const bool plain = since >= 0 && since <= FINISH_REACH_SECONDS;
  return {stamp.utc + (plain ? since : 0), stamp.offset};
}

void TimerRows::place_pass(std::chrono::seconds now_s, std::chrono::seconds gap) {
  const std::int64_t now = now_s.count();
  const QDateTime wall = _wall_clock();
  const std::int64_t wall_seconds = wall.toSecsSinceEpoch();
  const std::int64_t anchor = wall_seconds - now;
  if (!_wall_anchor) {
    _wall_anchor = anchor;
  } else if (std::abs(anchor - *_wall_anchor) > WALL_STEP_TOLERANCE) {
    // Where in the gap the clock was set is unknown; the gap goes to the row that follows, so a
    // sleep seen at this pass is placed on the new reading.
    const std::int64_t last = now - gap.count();
    const Stamp before{last + *_wall_anchor, _pass_stamp.offset};
    const Stamp after{last + anchor, wall.offsetFromUtc()};
    _away_end += anchor - *_wall_anchor;
    _wall_anchor = anchor;
    _restamp_open(before, after);
  }
  _pass_stamp = {now + *_wall_anchor, wall.offsetFromUtc()};
  const std::lock_guard lock(_open_mutex);
  _last_pass = {_pass_stamp, wall_seconds};
}

void TimerRows::_restamp_open(const Stamp& before, const Stamp& after) {
  std::optional<Stamp> work, away;
  Outcome why = Outcome::idle;
  {
    const std::lock_guard lock(_open_mutex);
    if (_work_since) work = std::exchange(*_work_since, after);
    if (_away_since) away = std::exchange(*_away_since, after);
    why = _away_why;
  }
  if (work && before.utc > work->utc) record(work_events(*work, before));
  if (away && before.utc > away->utc) record(time_away_events(why, *away, before));
}

bool TimerRows::open_work_if_none() {
  if (!on()) return false;
  const std::lock_guard lock(_open_mutex);
  if (!_work_since && !_away_since) _work_since = stamp();
  return _away_since.has_value();
}

void TimerRows::end_work(const Stamp& at, std::optional<Stamp> next) {
  if (!on()) return;
  std::optional<Stamp> since;
  {
    const std::lock_guard lock(_open_mutex);
    // No work begins while time away is open (a break shown over an idle session): it begins
    // when the time away ends.
    since = std::exchange(_work_since, _away_since ? std::nullopt : next);
  }
  if (since && at.utc > since->utc) record(work_events(*since, at));
}

void TimerRows::begin_away(bool asleep, std::chrono::seconds gap, const Activity& activity,
                           std::chrono::seconds locked_for) {
  {
    const std::lock_guard lock(_open_mutex);
    if (_away_since) return;
  }
  const Stamp wall = stamp();
  // The time away began before the pass that saw it: as long ago as the gap, the idle time or
  // the lock, but never before the last time away ended.
  const std::int64_t away_for =
      asleep ? gap.count() : std::max(activity.idle_seconds, locked_for.count());
  const Stamp start = stamp_at(std::max(wall.utc - away_for, _away_end));
  end_work(start, std::nullopt);
  {
    const std::lock_guard lock(_open_mutex);
    _away_since = start;
    _away_why = asleep ? Outcome::asleep : activity.locked ? Outcome::locked : Outcome::idle;
  }
  // A sleep is over by the time a pass sees it.
  if (asleep) end_away(wall);
}

void TimerRows::end_away(const Stamp& at) {
  std::optional<Stamp> since;
  Outcome why = Outcome::idle;
  {
    const std::lock_guard lock(_open_mutex);
    since = std::exchange(_away_since, std::nullopt);
    why = _away_why;
    if (since) _work_since = at;
  }
  if (!since) return;
  _away_end = at.utc;
  if (at.utc > since->utc) record(time_away_events(why, *since, at));
}

}  // namespace kelvora
