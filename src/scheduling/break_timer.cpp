// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work count lives on a thread of its own that shares only a few flags with the rest.
#include "scheduling/break_timer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "clock/session_clock.h"
#include "log/categories.h"
#include "scheduling/meeting.h"
#include "settings/config.h"
#include "settings/setting_keys.h"
#include "settings/snooze.h"
#include "settings/switches.h"
#include "settings/work_hours.h"

namespace kelvora {
namespace {
// A pass takes a second or so: up to this many wall-clock seconds after the last one still count
// at the finish.
constexpr std::int64_t FINISH_REACH_SECONDS = 5;
}  // namespace

BreakTimer::BreakTimer(Hooks hooks) : _state(std::make_shared<State>()) {
  if (!hooks.sleep) hooks.sleep = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
  if (!hooks.in_meeting) hooks.in_meeting = is_in_meeting;
  if (!hooks.clock) hooks.clock = session_clock_seconds;
  if (!hooks.wall_clock) hooks.wall_clock = [] { return QDateTime::currentDateTime(); };
  _state->hooks = std::move(hooks);
}

BreakTimer::State::~State() {
  // Never waited for: the thread ends on its own, or with the process.
  if (thread.joinable()) thread.detach();
}

bool BreakTimer::start() {
  if (_state->started.exchange(true)) return false;
  // Until the first pass, the status says the whole interval is to come: a --status asked right
  // after start must not read "next break in 0 s".
  _state->due_at = interval_seconds(field(load_config(), "interval"));
  publish(*_state, 0);
  {
    std::lock_guard lock(_state->running_mutex);
    _state->running = true;
  }
  _state->thread = std::thread(run_loop, _state);
  return true;
}

void BreakTimer::reset() {
  _state->reset = true;
}
void BreakTimer::stop() {
  _state->stop = true;
}
void BreakTimer::finish() {
  stop();
  if (!_state->hooks.record) return;
  const Stamp now = finish_stamp(*_state);
  end_away(*_state, now);
  end_work(*_state, now, std::nullopt);
}

Stamp BreakTimer::wall_stamp(const State& state) {
  if (!state.wall_anchor) return stamp_of(state.hooks.wall_clock());
  return state.pass_stamp;
}

Stamp BreakTimer::finish_stamp(State& state) {
  const QDateTime wall = state.hooks.wall_clock();
  const std::lock_guard lock(state.open_mutex);
  if (!state.last_pass) return stamp_of(wall);
  // The last pass was a second or so ago: the wall clock's seconds since then count, unless it
  // went back or jumped, when the last pass's moment is the best there is.
  const auto& [stamp, wall_then] = *state.last_pass;
  const std::int64_t since = wall.toSecsSinceEpoch() - wall_then;
  const bool plain = since >= 0 && since <= FINISH_REACH_SECONDS;
  return {stamp.utc + (plain ? since : 0), stamp.offset};
}

void BreakTimer::place_pass(State& state, std::int64_t now, std::int64_t gap) {
  const QDateTime wall = state.hooks.wall_clock();
  const std::int64_t wall_seconds = wall.toSecsSinceEpoch();
  const std::int64_t anchor = wall_seconds - now;
  if (!state.wall_anchor) {
    state.wall_anchor = anchor;
  } else if (std::abs(anchor - *state.wall_anchor) > WALL_STEP_TOLERANCE) {
    // Where in the gap the clock was set is unknown; the gap goes to the row that follows, so a
    // sleep seen at this pass is placed on the new reading.
    const std::int64_t last = now - gap;
    const Stamp before{last + *state.wall_anchor, state.pass_stamp.offset};
    const Stamp after{last + anchor, wall.offsetFromUtc()};
    state.away_end += anchor - *state.wall_anchor;
    state.wall_anchor = anchor;
    restamp_open(state, before, after);
  }
  state.pass_stamp = {now + *state.wall_anchor, wall.offsetFromUtc()};
  const std::lock_guard lock(state.open_mutex);
  state.last_pass = {state.pass_stamp, wall_seconds};
}

void BreakTimer::restamp_open(State& state, const Stamp& before, const Stamp& after) {
  std::optional<Stamp> work, away;
  Outcome why = Outcome::idle;
  {
    const std::lock_guard lock(state.open_mutex);
    if (state.work_since) work = std::exchange(*state.work_since, after);
    if (state.away_since) away = std::exchange(*state.away_since, after);
    why = state.away_why;
  }
  if (work && before.utc > work->utc) state.hooks.record(work_events(*work, before));
  if (away && before.utc > away->utc) state.hooks.record(time_away_events(why, *away, before));
}

void BreakTimer::not_shown(State& state, Outcome why, std::int64_t planned_seconds) {
  // One row per due break, however often it is put off again.
  if (!state.hooks.record || std::exchange(state.put_off, true)) return;
  state.hooks.record({not_shown_event(why, wall_stamp(state), planned_seconds)});
}

void BreakTimer::end_work(State& state, const Stamp& at, std::optional<Stamp> next) {
  if (!state.hooks.record) return;
  std::optional<Stamp> since;
  {
    const std::lock_guard lock(state.open_mutex);
    // No work begins while time away is open (a break shown over an idle session): it begins
    // when the time away ends.
    since = std::exchange(state.work_since, state.away_since ? std::nullopt : next);
  }
  if (since && at.utc > since->utc) state.hooks.record(work_events(*since, at));
}

void BreakTimer::begin_away(State& state, bool asleep, std::int64_t gap, const Activity& activity,
                            std::int64_t locked_for) {
  {
    const std::lock_guard lock(state.open_mutex);
    if (state.away_since) return;
  }
  const Stamp wall = wall_stamp(state);
  // The time away began before the pass that saw it: as long ago as the gap, the idle time or
  // the lock, but never before the last time away ended.
  const std::int64_t away_for = asleep ? gap : std::max(activity.idle_seconds, locked_for);
  const Stamp start = stamp_at(std::max(wall.utc - away_for, state.away_end));
  end_work(state, start, std::nullopt);
  {
    const std::lock_guard lock(state.open_mutex);
    state.away_since = start;
    state.away_why = asleep ? Outcome::asleep : activity.locked ? Outcome::locked : Outcome::idle;
  }
  // A sleep is over by the time a pass sees it.
  if (asleep) end_away(state, wall);
}

void BreakTimer::end_away(State& state, const Stamp& at) {
  std::optional<Stamp> since;
  Outcome why = Outcome::idle;
  {
    const std::lock_guard lock(state.open_mutex);
    since = std::exchange(state.away_since, std::nullopt);
    why = state.away_why;
    if (since) state.work_since = at;
  }
  if (!since) return;
  state.away_end = at.utc;
  if (at.utc > since->utc) state.hooks.record(time_away_events(why, *since, at));
}
bool BreakTimer::stopping() const {
  return _state->stop;
}
bool BreakTimer::stop_and_wait(std::chrono::milliseconds limit) {
  State& state = *_state;
  state.stop = true;
  std::unique_lock lock(state.running_mutex);
  const bool ended = state.running_changed.wait_for(lock, limit, [&] { return !state.running; });
  lock.unlock();
  if (state.thread.joinable()) {
    // After its loop the thread only returns, so the join is at once.
    if (ended)
      state.thread.join();
    else
      state.thread.detach();
  }
  return ended;
}
void BreakTimer::start_now(std::uint64_t due_break) {
  std::lock_guard lock(_state->asked_mutex);
  _state->start_now_for = due_break;
}
void BreakTimer::postpone(std::int64_t seconds, std::uint64_t due_break) {
  std::lock_guard lock(_state->asked_mutex);
  _state->postpone_seconds = std::max<std::int64_t>(seconds, 1);
  _state->postpone_for = due_break;
}

void BreakTimer::_pass(std::int64_t& count) {
  pass(*_state, count);
}
bool BreakTimer::_trigger_break() {
  return trigger_break(*_state);
}

void BreakTimer::run_loop(const std::shared_ptr<State>& state) {
  std::int64_t count = 0;
  while (!state->stop) pass(*state, count);
  std::lock_guard lock(state->running_mutex);
  state->running = false;
  state->running_changed.notify_all();
}

void BreakTimer::pass(State& state, std::int64_t& count) {
  count_pass(state, count);
  publish(state, count);
}

void BreakTimer::restart_count(State& state, std::int64_t& count) {
  count = 0;
  next_due_break(state);
  state.held_since.reset();
  state.held_by.reset();
  state.release_at.reset();
  state.put_off = false;
  state.failed_starts = 0;
  state.retry_at.reset();
}

void BreakTimer::count_pass(State& state, std::int64_t& count) {
  const Hooks& hooks = state.hooks;
  hooks.sleep();
  // Read every pass, sleep or not, so that the gap is always measured from the pass before.
  const std::int64_t now = hooks.clock();
  const std::int64_t gap = state.last_clock ? now - *state.last_clock : 0;
  state.last_clock = now;

  const bool recording = static_cast<bool>(hooks.record);
  if (recording) place_pass(state, now, gap);
  if (state.reset.exchange(false)) {
    restart_count(state, count);
    if (recording) {
      const Stamp wall = wall_stamp(state);
      end_away(state, wall);
      // Outside the work hours no stretch is open, and none begins.
      end_work(state, wall, state.outside_hours ? std::nullopt : std::optional<Stamp>(wall));
    }
    return;
  }
  const Json record = load_config();
  std::string warning;
  const auto add_warning = [&](const std::string& line) {
    if (!line.empty()) warning += (warning.empty() ? "" : "\n") + line;
  };
  const std::int64_t interval = interval_seconds(field(record, INTERVAL), &warning);
  const auto read_switch = [&](const char* key) {
    std::string switch_warning;
    const bool on = switch_on(record, key, &switch_warning);
    add_warning(switch_warning);
    return on;
  };
  const bool count_time_away = read_switch(COUNT_TIME_AWAY);
  const bool warn_before_break = read_switch(WARN_BEFORE_BREAK);
  const bool hold_when_busy = read_switch(HOLD_WHEN_BUSY);
  std::string hours_warning;
  const std::optional<WorkHours> hours = read_work_hours(record, &hours_warning);
  add_warning(hours_warning);
  if (warning != state.last_warning) {
    if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
    state.last_warning = warning;
  }
  state.due_at = interval;

  // Outside the work hours nothing counts. A pass covers the second before it, so the first one
  // inside does not count either: the first break comes one full interval after the hours begin.
  const bool was_outside = state.outside_hours;
  state.outside_hours = false;
  std::optional<QDateTime> wall;
  if (hours && hours->on) {
    wall = hooks.wall_clock();
    if (!within_work_hours(*hours, *wall)) {
      state.outside_hours = true;
      state.work_resumes = next_work_start(*hours, *wall).value_or(QDateTime());
    }
    if (state.outside_hours && recording) {
      // The end of the work hours ends the stretch of work, or the time away.
      const Stamp at = wall_stamp(state);
      end_away(state, at);
      end_work(state, at, std::nullopt);
    }
    if (state.outside_hours && !was_outside)
      qCDebug(log_timer, "outside the work hours: nothing counts until %s",
              qUtf8Printable(state.work_resumes.toString(Qt::ISODate)));
    else if (!state.outside_hours && was_outside)
      qCDebug(log_timer, "inside the work hours again: the count starts");
    if (state.outside_hours || was_outside) {
      restart_count(state, count);
      return;
    }
  }
  bool away_open = false;
  if (recording) {
    // The first counted pass opens the first stretch of work.
    const std::lock_guard lock(state.open_mutex);
    if (!state.work_since && !state.away_since) state.work_since = wall_stamp(state);
    away_open = state.away_since.has_value();
  }

  // An answer to the notice of a break that is gone does nothing.
  std::int64_t later = 0;
  bool now_asked = false;
  {
    std::lock_guard lock(state.asked_mutex);
    if (state.postpone_for == state.due_break) later = state.postpone_seconds;
    now_asked = state.start_now_for == state.due_break;
    state.postpone_for = state.start_now_for = 0;
  }
  if (later > 0) {
    qCDebug(log_timer, "the break is put off for %lld s, as the notice was answered",
            static_cast<long long>(later));
    count = interval - later;
    next_due_break(state);
    state.held_by.reset();
    state.release_at.reset();
    return;
  }

  const std::optional<Activity> reading = hooks.activity ? hooks.activity() : std::nullopt;
  const bool idle_known = reading.has_value();
  const Activity activity = reading.value_or(Activity{});
  // A locked screen takes no input, but not every session says so through idle time: the lock
  // counts as time away by its own length.
  if (!activity.locked)
    state.locked_since.reset();
  else if (!state.locked_since)
    state.locked_since = now;
  const std::int64_t planned = break_seconds(field(record, BREAK_DURATION));
  const std::int64_t away_after = std::max(TIME_AWAY_MIN_SECONDS, planned);
  const std::int64_t locked_for = state.locked_since ? now - *state.locked_since : 0;
  const bool away =
      gap > away_after ||
      (idle_known && (activity.idle_seconds >= away_after || locked_for >= away_after));
  // Time away is recorded as such whether or not it counts as a break.
  if (away && recording) begin_away(state, gap > away_after, gap, activity, locked_for);
  if (away && count_time_away) {
    if (count > 0)
      qCDebug(log_timer,
              "time away counted as a break (%s for %lld s): the count restarts after %lld s",
              gap > away_after  ? "a gap in the passes"
              : activity.locked ? "locked"
                                : "idle",
              static_cast<long long>(
                  gap > away_after ? gap : std::max(activity.idle_seconds, locked_for)),
              static_cast<long long>(count));
    // As after a break; the count stays at zero until the user is back.
    restart_count(state, count);
    return;
  }
  if (!away && away_open) end_away(state, wall_stamp(state));

  state.due_at = std::max(interval, state.release_at.value_or(interval));
  if (now_asked)
    count = std::max(count, state.due_at);
  else
    ++count;
  // Asked for at once, the break comes whatever holds it.
  const bool may_hold = hold_when_busy && !now_asked;

  if (!now_asked && !state.noticed && count + NOTICE_SECONDS >= state.due_at) {
    // No notice for a break that the end of the work hours will take away.
    const bool due_in_hours =
        !wall || within_work_hours(*hours, wall->addSecs(state.due_at - count));
    if (hooks.notice && warn_before_break && due_in_hours && !is_snoozed()) {
      // The notice waits with its break; a break due meanwhile is held, as below.
      if (holding(state, now, may_hold)) {
        if (count >= state.due_at && !activity.locked) not_shown(state, Outcome::held, planned);
        return;
      }
      state.noticed = true;
      if (!hooks.in_meeting()) {
        // Released from a hold, the break still gives its full notice.
        if (state.held_since && count + NOTICE_SECONDS > state.due_at) {
          state.release_at = count + NOTICE_SECONDS;
          state.due_at = *state.release_at;
        }
        state.notice_shown = true;
        hooks.notice(state.due_at - count, state.due_break);
      }
    } else {
      state.noticed = true;
    }
  }
  if (count < state.due_at) return;
  if (count == state.due_at && hooks.activity && !idle_known)
    qCDebug(log_timer,
            "no fresh idle reading as the break falls due: time away is not seen, and "
            "the break comes as the count says");

  // No break screen over a locked session: it waits for the unlock.
  if (activity.locked) {
    count = state.due_at - 1;
    return;
  }
  if (is_snoozed()) {
    qCDebug(log_timer, "the break is dropped: breaks are snoozed");
    not_shown(state, Outcome::snoozed, planned);
    restart_count(state, count);
    return;
  }
  // The count goes on while held: the break comes as soon as the hold ends.
  if (holding(state, now, may_hold)) {
    not_shown(state, Outcome::held, planned);
    return;
  }
  if (hooks.in_meeting()) {
    qCDebug(log_timer, "the break is put off for %lld s: a call app is running",
            static_cast<long long>(MEETING_HOLD_SECONDS));
    not_shown(state, Outcome::meeting, planned);
    count = interval - MEETING_HOLD_SECONDS;
    next_due_break(state);
    state.release_at.reset();
    return;
  }
  // A break screen that did not start waits at its due point for its next try.
  if (state.retry_at && now < *state.retry_at) {
    count = state.due_at;
    return;
  }
  const int failed_before = state.failed_starts;
  qCDebug(log_timer, "a break is due after %lld s of work: starting the break screen",
          static_cast<long long>(count));
  restart_count(state, count);
  if (trigger_break(state)) return;
  // Not a break given: the count stays due, with no second notice, and the screen is tried again
  // a minute later, then every ten minutes.
  count = state.due_at;
  state.noticed = true;
  state.failed_starts = failed_before + 1;
  state.retry_at = now + (failed_before == 0 ? START_RETRY_FIRST_SECONDS : START_RETRY_SECONDS);
  qCDebug(log_timer,
          "the break screen could not start (%d in a row): the break stays due, tried "
          "again in %lld s",
          state.failed_starts, static_cast<long long>(*state.retry_at - now));
}

bool BreakTimer::holding(State& state, std::int64_t now, bool may_hold) {
  const bool spent = state.held_since && now - *state.held_since >= LONGEST_HOLD_SECONDS;
  std::optional<std::string> reason;
  if (may_hold && !spent && state.hooks.busy) reason = state.hooks.busy();
  if (!reason) {
    if (state.held_by)
      qCDebug(log_timer,
              spent ? "the break was held for as long as a hold may last (%s): it comes "
                      "now"
                    : "the hold by %s ended: the break comes",
              state.held_by->c_str());
    state.held_by.reset();
    return false;
  }
  if (!state.held_since) state.held_since = now;
  // A notice out before the hold began would promise a break that now waits.
  if (state.notice_shown && state.hooks.withdraw_notice) state.hooks.withdraw_notice();
  state.notice_shown = false;
  if (state.held_by != reason) {
    qCDebug(log_timer, "the break is held: %s", reason->c_str());
    state.held_by = reason;
    state.held_since_wall = state.hooks.wall_clock();
  }
  // A notice given before the hold began is given again when it ends.
  state.noticed = false;
  return true;
}

void BreakTimer::publish(State& state, std::int64_t count) {
  TimerStatus status;
  if (state.outside_hours) {
    status.phase = TimerStatus::Phase::outside_work_hours;
    status.work_resumes = state.work_resumes;
  } else if (state.held_by) {
    status.phase = TimerStatus::Phase::held;
    status.held_by = *state.held_by;
    status.held_since = state.held_since_wall;
  } else if (state.retry_at && count >= state.due_at) {
    status.phase = TimerStatus::Phase::not_shown;
    status.seconds_to_retry =
        std::max<std::int64_t>(0, *state.retry_at - state.last_clock.value_or(*state.retry_at));
  } else {
    status.seconds_to_break = std::max<std::int64_t>(0, state.due_at - count);
  }
  std::lock_guard lock(state.status_mutex);
  state.status = std::move(status);
}

TimerStatus BreakTimer::status() const {
  std::lock_guard lock(_state->status_mutex);
  return _state->status;
}

void BreakTimer::next_due_break(State& state) {
  ++state.due_break;
  state.noticed = false;
  if (state.notice_shown && state.hooks.withdraw_notice) state.hooks.withdraw_notice();
  state.notice_shown = false;
}

bool BreakTimer::trigger_break(State& state) {
  bool started = false;
  try {
    started = state.hooks.start_break(break_request(load_config()));
  } catch (const std::exception& e) {
    qCWarning(log_timer, "kelvora: could not start the break screen: %s", e.what());
  }
  // A break ends the stretch of work; the next one starts as the count does, at once. One that
  // did not start leaves the work going on.
  if (started && state.hooks.record) {
    const Stamp wall = wall_stamp(state);
    end_work(state, wall, wall);
  }
  return started;
}

}  // namespace kelvora
