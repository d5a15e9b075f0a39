// The work count lives on a thread of its own that shares only a few flags with the rest.
#include "scheduling/break_timer.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "scheduling/meeting.h"
#include "scheduling/session_clock.h"
#include "settings/config.h"
#include "settings/snooze.h"
#include "settings/switches.h"

namespace kelvora {
BreakTimer::BreakTimer(Hooks hooks) : _state(std::make_shared<State>()) {
  if (!hooks.sleep) hooks.sleep = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
  if (!hooks.in_meeting) hooks.in_meeting = is_in_meeting;
  if (!hooks.clock) hooks.clock = session_clock_seconds;
  if (!hooks.wall_clock) hooks.wall_clock = stamp_now;
  _state->hooks = std::move(hooks);
}

BreakTimer::State::~State() {
  // Never waited for: the thread ends on its own, or with the process.
  if (thread.joinable()) thread.detach();
}

bool BreakTimer::start() {
  if (_state->started.exchange(true)) return false;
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
  const Stamp now = _state->hooks.wall_clock();
  end_away(*_state, now);
  end_work(*_state, now, std::nullopt);
}

void BreakTimer::end_work(State& state, const Stamp& at, std::optional<Stamp> next) {
  if (!state.hooks.record) return;
  std::optional<Stamp> since;
  {
    const std::lock_guard lock(state.open_mutex);
    since = std::exchange(state.work_since, next);
  }
  if (since && at.utc > since->utc) state.hooks.record(work_events(*since, at));
}

void BreakTimer::begin_away(State& state, bool asleep, std::int64_t gap, const Activity& activity,
                            std::int64_t locked_for) {
  {
    const std::lock_guard lock(state.open_mutex);
    if (state.away_since) return;
  }
  const Stamp wall = state.hooks.wall_clock();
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
  if (at.utc > since->utc) state.hooks.record({time_away_event(why, *since, at)});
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
void BreakTimer::_trigger_break() {
  trigger_break(*_state);
}

void BreakTimer::run_loop(const std::shared_ptr<State>& state) {
  std::int64_t count = 0;
  while (!state->stop) pass(*state, count);
  std::lock_guard lock(state->running_mutex);
  state->running = false;
  state->running_changed.notify_all();
}

void BreakTimer::pass(State& state, std::int64_t& count) {
  const Hooks& hooks = state.hooks;
  hooks.sleep();
  // Read every pass, sleep or not, so that the gap is always measured from the pass before.
  const std::int64_t now = hooks.clock();
  const std::int64_t gap = state.last_clock ? now - *state.last_clock : 0;
  state.last_clock = now;

  const bool recording = static_cast<bool>(hooks.record);
  bool away_open = false;
  if (recording) {
    // The first pass opens the first stretch of work.
    const std::lock_guard lock(state.open_mutex);
    if (!state.work_since && !state.away_since) state.work_since = hooks.wall_clock();
    away_open = state.away_since.has_value();
  }

  if (state.reset.exchange(false)) {
    count = 0;
    next_due_break(state);
    state.put_off = false;
    if (recording) {
      const Stamp wall = hooks.wall_clock();
      end_away(state, wall);
      end_work(state, wall, wall);
    }
    return;
  }
  const Json record = load_config();
  std::string warning;
  const std::int64_t interval = interval_seconds(field(record, "interval"), &warning);
  const auto read_switch = [&](const char* key) {
    std::string switch_warning;
    const bool on = switch_on(record, key, &switch_warning);
    if (!switch_warning.empty()) warning += (warning.empty() ? "" : "\n") + switch_warning;
    return on;
  };
  const bool count_time_away = read_switch(COUNT_TIME_AWAY);
  const bool warn_before_break = read_switch(WARN_BEFORE_BREAK);
  if (warning != state.last_warning) {
    if (!warning.empty()) std::cerr << warning << std::endl;
    state.last_warning = warning;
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
    count = interval - later;
    next_due_break(state);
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
  if (count_time_away) {
    const std::int64_t away_after =
        std::max(TIME_AWAY_MIN_SECONDS, break_seconds(field(record, "break_duration")));
    const std::int64_t locked_for = state.locked_since ? now - *state.locked_since : 0;
    const bool away =
        gap > away_after ||
        (idle_known && (activity.idle_seconds >= away_after || locked_for >= away_after));
    if (away) {
      // As after a break; the count stays at zero until the user is back.
      count = 0;
      next_due_break(state);
      state.put_off = false;
      if (recording) begin_away(state, gap > away_after, gap, activity, locked_for);
      return;
    }
  }
  if (away_open) end_away(state, hooks.wall_clock());

  if (now_asked)
    count = std::max(count, interval);
  else
    ++count;

  if (count < interval) {
    if (!state.noticed && interval - count <= NOTICE_SECONDS) {
      state.noticed = true;
      if (hooks.notice && warn_before_break && !is_snoozed() && !hooks.in_meeting()) {
        state.notice_shown = true;
        hooks.notice(interval - count, state.due_break);
      }
    }
    return;
  }

  // No break screen over a locked session: it waits for the unlock.
  if (activity.locked) {
    count = interval - 1;
    return;
  }
  count = 0;
  next_due_break(state);
  const auto not_shown = [&](Outcome why) {
    if (recording)
      hooks.record({not_shown_event(why, hooks.wall_clock(),
                                    break_seconds(field(record, "break_duration")))});
  };
  if (is_snoozed()) {
    state.put_off = false;
    not_shown(Outcome::snoozed);
    return;
  }
  if (hooks.in_meeting()) {
    count = interval - MEETING_HOLD_SECONDS;
    // One row per due break, however often the call puts it off again.
    if (!std::exchange(state.put_off, true)) not_shown(Outcome::meeting);
    return;
  }
  state.put_off = false;
  trigger_break(state);
}

void BreakTimer::next_due_break(State& state) {
  ++state.due_break;
  state.noticed = false;
  if (state.notice_shown && state.hooks.withdraw_notice) state.hooks.withdraw_notice();
  state.notice_shown = false;
}

void BreakTimer::trigger_break(State& state) {
  // A break ends the stretch of work; the next one starts as the count does, at once.
  if (state.hooks.record) {
    const Stamp wall = state.hooks.wall_clock();
    end_work(state, wall, wall);
  }
  try {
    state.hooks.start_break(break_request(load_config()));
  } catch (const std::exception& e) {
    std::cerr << "kelvora: could not start the break screen: " << e.what() << std::endl;
  }
}

}  // namespace kelvora
