// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work count lives on a thread of its own that shares only a few flags with the rest. A pass
// is a row of short steps: the clock, a reset, the settings, the work hours, an answer to the
// notice, the session, then each schedule with what the pass found.
#include "scheduling/break_timer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "clock/session_clock.h"
#include "log/categories.h"
#include "scheduling/eye_schedule.h"
#include "scheduling/meeting.h"
#include "scheduling/pass_facts.h"
#include "scheduling/schedule.h"
#include "settings/config.h"
#include "settings/setting_keys.h"
#include "settings/snooze.h"

namespace kelvora {
namespace {

using std::chrono::seconds;
using namespace std::chrono_literals;

long long secs(seconds s) {
  return static_cast<long long>(s.count());
}

// The long break: its schedule, and what its coming break has met so far.
struct LongBreak : Schedule {
  std::uint64_t due_break = 1;  // names the coming break; a new one at each restart
  bool noticed = false;         // the coming break has had its notice (or was not to have one)
  bool notice_shown = false;    // and that notice was given
  // While the coming break waits on a hold, or has waited on one: when it first did (on the
  // clock), and why it waits now. Cleared when the count restarts.
  std::optional<seconds> held_since;
  std::optional<std::string> held_by;
  QDateTime held_since_wall;
  // A break released from a hold comes no earlier than this count, after a full notice.
  std::optional<seconds> release_at;
  bool put_off = false;  // the coming break did not show and has its row for it
  // The coming break's screen could not be started: how often in a row, and when (on the clock)
  // it is tried again. Cleared when the count restarts.
  int failed_starts = 0;
  std::optional<seconds> retry_at;
};

// What one pass found, handed to each schedule.
struct Pass {
  seconds now{0};  // on the session clock
  seconds gap{0};  // since the pass before
  PassSettings settings;
  std::optional<QDateTime> wall;  // read only while work hours are on
  Activity activity;
  bool idle_known = false;
  seconds locked_for{0};
  bool now_asked = false;     // "start now" on the long break's notice
  bool eye_rest = false;      // away long enough to count as an eye break
  bool long_started = false;  // a long break started in this pass

  // Asked at most once a pass, and only by a schedule whose break is near or due.
  bool snoozed() {
    if (!snoozed_answer) snoozed_answer = is_snoozed();
    return *snoozed_answer;
  }
  std::optional<bool> snoozed_answer;
};

}  // namespace

struct BreakTimer::State {
  explicit State(Hooks given) : hooks(std::move(given)), rows(hooks.record, hooks.wall_clock) {}
  ~State() {
    // Never waited for: the thread ends on its own, or with the process.
    if (thread.joinable()) thread.detach();
  }
  std::atomic<bool> started{false};
  std::atomic<bool> stop{false};
  std::atomic<bool> reset{false};
  // The answers to a notice, each with the due break it was for (0: none).
  std::mutex asked_mutex;
  std::uint64_t start_now_for = 0;
  std::int64_t postpone_seconds = 0;
  std::uint64_t postpone_for = 0;
  // The thread and whether its loop still runs; `thread` is touched by the owner's side only.
  std::thread thread;
  std::mutex running_mutex;
  std::condition_variable running_changed;
  bool running = false;
  Hooks hooks;
  TimerRows rows;
  // Timer thread only.
  std::string last_warning;  // repeat a warning only when it changes
  std::optional<seconds> last_clock;
  std::optional<seconds> locked_since;  // on the clock, while the screen is locked
  LongBreak long_break;
  Schedule eye;
  bool eye_on = false;
  bool outside_hours = false;
  QDateTime work_resumes;
  // Any thread.
  mutable std::mutex status_mutex;
  TimerStatus status;
};

namespace {

using State = BreakTimer::State;

// The coming long break is done with (started, dropped, held, put off or restarted): its notice
// goes, and the next one is a new break.
void next_due_break(State& s) {
  LongBreak& lb = s.long_break;
  ++lb.due_break;
  lb.noticed = false;
  if (lb.notice_shown && s.hooks.withdraw_notice) s.hooks.withdraw_notice();
  lb.notice_shown = false;
}

// As after a long break: the count at zero, no hold, a new due break.
void restart_long(State& s) {
  LongBreak& lb = s.long_break;
  lb.count = 0s;
  next_due_break(s);
  lb.held_since.reset();
  lb.held_by.reset();
  lb.release_at.reset();
  lb.put_off = false;
  lb.failed_starts = 0;
  lb.retry_at.reset();
}

// Every schedule starts again: a reset, time away, the edge of the work hours.
void restart_all(State& s) {
  restart_long(s);
  s.eye.count = 0s;
}

// Records that the coming long break did not show, once per due break.
void not_shown(State& s, Outcome why, seconds planned) {
  // One row per due break, however often it is put off again.
  if (!s.rows.on() || std::exchange(s.long_break.put_off, true)) return;
  s.rows.record({not_shown_event(why, s.rows.stamp(), planned.count())});
}

bool trigger_break(State& s) {
  bool started = false;
  try {
    started = s.hooks.start_break(break_request(load_config()));
  } catch (const std::exception& e) {
    qCWarning(log_timer, "kelvora: could not start the break screen: %s", e.what());
  }
  // A break ends the stretch of work; the next one starts as the count does, at once. One that
  // did not start leaves the work going on.
  if (started && s.rows.on()) {
    const Stamp wall = s.rows.stamp();
    s.rows.end_work(wall, wall);
  }
  return started;
}

// Whether something holds the due long break now; asks the busy signals only when it may hold.
bool holding(State& s, seconds now, bool may_hold) {
  LongBreak& lb = s.long_break;
  const bool spent = lb.held_since && now - *lb.held_since >= LONGEST_HOLD;
  std::optional<std::string> reason;
  if (may_hold && !spent && s.hooks.busy) reason = s.hooks.busy();
  if (!reason) {
    if (lb.held_by)
      qCDebug(log_timer,
              spent ? "the break was held for as long as a hold may last (%s): it comes "
                      "now"
                    : "the hold by %s ended: the break comes",
              lb.held_by->c_str());
    lb.held_by.reset();
    return false;
  }
  if (!lb.held_since) lb.held_since = now;
  // A notice out before the hold began would promise a break that now waits.
  if (lb.notice_shown && s.hooks.withdraw_notice) s.hooks.withdraw_notice();
  lb.notice_shown = false;
  if (lb.held_by != reason) {
    qCDebug(log_timer, "the break is held: %s", reason->c_str());
    lb.held_by = reason;
    lb.held_since_wall = s.hooks.wall_clock();
  }
  // A notice given before the hold began is given again when it ends.
  lb.noticed = false;
  return true;
}

// The sleep, then the session clock and the gap since the pass before.
void begin_pass(State& s, Pass& p) {
  s.hooks.sleep();
  // Read every pass, sleep or not, so that the gap is always measured from the pass before.
  p.now = seconds(s.hooks.clock());
  p.gap = s.last_clock ? p.now - *s.last_clock : 0s;
  s.last_clock = p.now;
  if (s.rows.on()) s.rows.place_pass(p.now, p.gap);
}

// A reset restarts every count, and the stretch of work with them. The pass counts nothing.
void honour_reset(State& s) {
  restart_all(s);
  if (!s.rows.on()) return;
  const Stamp wall = s.rows.stamp();
  s.rows.end_away(wall);
  // Outside the work hours no stretch is open, and none begins.
  s.rows.end_work(wall, s.outside_hours ? std::nullopt : std::optional<Stamp>(wall));
}

void read_settings(State& s, Pass& p) {
  p.settings = read_pass_settings(load_config());
  if (p.settings.warning != s.last_warning) {
    if (!p.settings.warning.empty()) qCWarning(log_settings, "%s", p.settings.warning.c_str());
    s.last_warning = p.settings.warning;
  }
  s.long_break.due_at = p.settings.interval;
  s.eye_on = p.settings.eye.has_value();
  if (p.settings.eye) s.eye.due_at = std::chrono::minutes(p.settings.eye->every);
}

// Outside the work hours nothing counts. A pass covers the second before it, so the first one
// inside does not count either: the first break comes one full interval after the hours begin.
// True when the pass ends here.
bool outside_work_hours(State& s, Pass& p) {
  const bool was_outside = s.outside_hours;
  s.outside_hours = false;
  if (!p.settings.hours) return false;
  const WorkHours& hours = *p.settings.hours;
  p.wall = s.hooks.wall_clock();
  if (!within_work_hours(hours, *p.wall)) {
    s.outside_hours = true;
    s.work_resumes = next_work_start(hours, *p.wall).value_or(QDateTime());
  }
  if (s.outside_hours && s.rows.on()) {
    // The end of the work hours ends the stretch of work, or the time away.
    const Stamp at = s.rows.stamp();
    s.rows.end_away(at);
    s.rows.end_work(at, std::nullopt);
  }
  if (s.outside_hours && !was_outside)
    qCDebug(log_timer, "outside the work hours: nothing counts until %s",
            qUtf8Printable(s.work_resumes.toString(Qt::ISODate)));
  else if (!s.outside_hours && was_outside)
    qCDebug(log_timer, "inside the work hours again: the count starts");
  if (!s.outside_hours && !was_outside) return false;
  restart_all(s);
  return true;
}

// The answers to the long break's notice. "Five more minutes" puts the break off and ends the
// pass (true); "start now" is kept for the long break's step. An answer to the notice of a break
// that is gone does nothing.
bool take_notice_answer(State& s, Pass& p) {
  LongBreak& lb = s.long_break;
  std::int64_t later = 0;
  {
    std::lock_guard lock(s.asked_mutex);
    if (s.postpone_for == lb.due_break) later = s.postpone_seconds;
    p.now_asked = s.start_now_for == lb.due_break;
    s.postpone_for = s.start_now_for = 0;
  }
  if (later <= 0) return false;
  qCDebug(log_timer, "the break is put off for %lld s, as the notice was answered",
          static_cast<long long>(later));
  lb.count = p.settings.interval - seconds(later);
  next_due_break(s);
  lb.held_by.reset();
  lb.release_at.reset();
  return true;
}

// The session's reading: idle time and the lock. Time away is recorded as such whether or not it
// counts as a break; when it counts, every count restarts and the pass ends (true).
bool read_session(State& s, Pass& p, bool away_open) {
  const std::optional<Activity> reading = s.hooks.activity ? s.hooks.activity() : std::nullopt;
  p.idle_known = reading.has_value();
  p.activity = reading.value_or(Activity{});
  // A locked screen takes no input, but not every session says so through idle time: the lock
  // counts as time away by its own length.
  if (!p.activity.locked)
    s.locked_since.reset();
  else if (!s.locked_since)
    s.locked_since = p.now;
  p.locked_for = s.locked_since ? p.now - *s.locked_since : 0s;
  const seconds away_after = std::max(TIME_AWAY_MIN, p.settings.planned);
  const seconds idle(p.activity.idle_seconds);
  const bool asleep = p.gap > away_after;
  const bool away = asleep || (p.idle_known && (idle >= away_after || p.locked_for >= away_after));
  if (away && s.rows.on()) s.rows.begin_away(asleep, p.gap, p.activity, p.locked_for);
  if (away && p.settings.count_time_away) {
    if (s.long_break.count > 0s)
      qCDebug(log_timer,
              "time away counted as a break (%s for %lld s): the count restarts after %lld s",
              asleep              ? "a gap in the passes"
              : p.activity.locked ? "locked"
                                  : "idle",
              secs(asleep ? p.gap : std::max(idle, p.locked_for)), secs(s.long_break.count));
    // As after a break; the counts stay at zero until the user is back.
    restart_all(s);
    return true;
  }
  if (!away && away_open) s.rows.end_away(s.rows.stamp());
  // A shorter time away is enough for an eye break; the long break's count goes on.
  p.eye_rest = p.settings.count_time_away &&
               (p.gap > EYE_AWAY_MIN ||
                (p.idle_known && (idle >= EYE_AWAY_MIN || p.locked_for >= EYE_AWAY_MIN)));
  return false;
}

// The notice before the long break, given once per due break. True when a hold met while the
// notice was due ends the pass.
bool give_notice(State& s, Pass& p, bool may_hold) {
  LongBreak& lb = s.long_break;
  if (p.now_asked || lb.noticed || lb.count + NOTICE_AHEAD < lb.due_at) return false;
  // No notice for a break that the end of the work hours will take away.
  const bool due_in_hours =
      !p.wall || within_work_hours(*p.settings.hours, p.wall->addSecs(lb.left().count()));
  if (!s.hooks.notice || !p.settings.warn_before_break || !due_in_hours || p.snoozed()) {
    lb.noticed = true;
    return false;
  }
  // The notice waits with its break; a break due meanwhile is held, as below.
  if (holding(s, p.now, may_hold)) {
    if (lb.due() && !p.activity.locked) not_shown(s, Outcome::held, p.settings.planned);
    return true;
  }
  lb.noticed = true;
  if (s.hooks.in_meeting()) return false;
  // Released from a hold, the break still gives its full notice.
  if (lb.held_since && lb.count + NOTICE_AHEAD > lb.due_at) {
    lb.release_at = lb.count + NOTICE_AHEAD;
    lb.due_at = *lb.release_at;
  }
  lb.notice_shown = true;
  s.hooks.notice(lb.left().count(), lb.due_break);
  return false;
}

// What the due long break meets, in order: a lock, a snooze, a hold, a call, a screen that did
// not start last time; else it starts.
void meet_due_long_break(State& s, Pass& p, bool may_hold) {
  LongBreak& lb = s.long_break;
  if (lb.count == lb.due_at && s.hooks.activity && !p.idle_known)
    qCDebug(log_timer,
            "no fresh idle reading as the break falls due: time away is not seen, and "
            "the break comes as the count says");
  // No break screen over a locked session: it waits for the unlock.
  if (p.activity.locked) {
    lb.count = lb.due_at - 1s;
    return;
  }
  if (p.snoozed()) {
    qCDebug(log_timer, "the break is dropped: breaks are snoozed");
    not_shown(s, Outcome::snoozed, p.settings.planned);
    restart_long(s);
    return;
  }
  // The count goes on while held: the break comes as soon as the hold ends.
  if (holding(s, p.now, may_hold)) {
    not_shown(s, Outcome::held, p.settings.planned);
    return;
  }
  if (s.hooks.in_meeting()) {
    qCDebug(log_timer, "the break is put off for %lld s: a call app is running",
            secs(MEETING_HOLD));
    not_shown(s, Outcome::meeting, p.settings.planned);
    lb.count = p.settings.interval - MEETING_HOLD;
    next_due_break(s);
    lb.release_at.reset();
    return;
  }
  // A break screen that did not start waits at its due point for its next try.
  if (lb.retry_at && p.now < *lb.retry_at) {
    lb.count = lb.due_at;
    return;
  }
  const int failed_before = lb.failed_starts;
  qCDebug(log_timer, "a break is due after %lld s of work: starting the break screen",
          secs(lb.count));
  restart_long(s);
  if (trigger_break(s)) {
    p.long_started = true;
    return;
  }
  // Not a break given: the count stays due, with no second notice, and the screen is tried again
  // a minute later, then every ten minutes.
  lb.count = lb.due_at;
  lb.noticed = true;
  lb.failed_starts = failed_before + 1;
  lb.retry_at = p.now + (failed_before == 0 ? START_RETRY_FIRST : START_RETRY);
  qCDebug(log_timer,
          "the break screen could not start (%d in a row): the break stays due, tried "
          "again in %lld s",
          lb.failed_starts, secs(*lb.retry_at - p.now));
}

// The long break's schedule for one pass: a second of work, the notice, the due break.
void run_long_break(State& s, Pass& p) {
  LongBreak& lb = s.long_break;
  const seconds interval = p.settings.interval;
  lb.due_at = std::max(interval, lb.release_at.value_or(interval));
  if (p.now_asked)
    lb.count = std::max(lb.count, lb.due_at);
  else
    lb.count += 1s;
  // Asked for at once, the break comes whatever holds it.
  const bool may_hold = p.settings.hold_when_busy && !p.now_asked;
  if (give_notice(s, p, may_hold)) return;
  if (lb.due()) meet_due_long_break(s, p, may_hold);
}

// The eye breaks' schedule for one pass: a second of work, and the due eye break shown or
// dropped. No notice comes before one, and none is held.
void run_eye_break(State& s, Pass& p) {
  Schedule& eye = s.eye;
  // The long break rests the eyes too: the eye count starts again once its screen has run its
  // length, so no eye break comes over it or straight after it.
  if (p.long_started) {
    eye.count = -p.settings.planned;
    return;
  }
  if (!p.settings.eye || p.eye_rest) {
    if (p.eye_rest && eye.count > 0s)
      qCDebug(log_timer, "time away counted as an eye break: the eye count restarts after %lld s",
              secs(eye.count));
    eye.count = 0s;
    return;
  }
  eye.count += 1s;
  if (!eye.due()) return;
  // Shown or dropped, the next eye break is a full interval away.
  const seconds worked = eye.count;
  eye.count = 0s;
  const EyeBreakDue due{.every = eye.due_at,
                        .to_long_break = std::max(0s, s.long_break.left()),
                        .snoozed = [&p] { return p.snoozed(); },
                        .locked = p.activity.locked,
                        .busy = p.settings.hold_when_busy ? s.hooks.busy : nullptr,
                        .in_meeting = s.hooks.in_meeting};
  if (const std::optional<std::string> why = eye_break_dropped(due)) {
    qCDebug(log_timer, "the eye break is dropped: %s", why->c_str());
    return;
  }
  qCDebug(log_timer, "an eye break is due after %lld s of work: starting its screen", secs(worked));
  try {
    if (!s.hooks.start_break(eye_break_request(load_config(), p.settings.eye->seconds)))
      qCDebug(log_timer, "the eye break's screen could not start: the eye break is dropped");
  } catch (const std::exception& e) {
    qCWarning(log_timer, "kelvora: could not start the eye break's screen: %s", e.what());
  }
}

void count_pass(State& s) {
  Pass p;
  begin_pass(s, p);
  if (s.reset.exchange(false)) return honour_reset(s);
  read_settings(s, p);
  if (outside_work_hours(s, p)) return;
  // The first counted pass opens the first stretch of work.
  const bool away_open = s.rows.open_work_if_none();
  if (take_notice_answer(s, p)) return;
  if (read_session(s, p, away_open)) return;
  run_long_break(s, p);
  run_eye_break(s, p);
}

void publish(State& s) {
  const LongBreak& lb = s.long_break;
  TimerStatus status;
  if (s.outside_hours) {
    status.phase = TimerStatus::Phase::outside_work_hours;
    status.work_resumes = s.work_resumes;
  } else if (lb.held_by) {
    status.phase = TimerStatus::Phase::held;
    status.held_by = *lb.held_by;
    status.held_since = lb.held_since_wall;
  } else if (lb.retry_at && lb.due()) {
    status.phase = TimerStatus::Phase::not_shown;
    status.seconds_to_retry =
        std::max<std::int64_t>(0, (*lb.retry_at - s.last_clock.value_or(*lb.retry_at)).count());
  } else {
    status.seconds_to_break = std::max<std::int64_t>(0, lb.left().count());
  }
  if (s.eye_on && !s.outside_hours)
    status.seconds_to_eye_break = std::max<std::int64_t>(0, s.eye.left().count());
  std::lock_guard lock(s.status_mutex);
  s.status = std::move(status);
}

void run_pass(State& s) {
  count_pass(s);
  publish(s);
}

}  // namespace

BreakTimer::BreakTimer(Hooks hooks) {
  if (!hooks.sleep) hooks.sleep = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
  if (!hooks.in_meeting) hooks.in_meeting = is_in_meeting;
  if (!hooks.clock) hooks.clock = session_clock_seconds;
  if (!hooks.wall_clock) hooks.wall_clock = [] { return QDateTime::currentDateTime(); };
  _state = std::make_shared<State>(std::move(hooks));
}

bool BreakTimer::start() {
  if (_state->started.exchange(true)) return false;
  // Until the first pass, the status says the whole interval is to come: a --status asked right
  // after start must not read "next break in 0 s".
  const Json record = load_config();
  _state->long_break.due_at = seconds(interval_seconds(field(record, INTERVAL)));
  if (const std::optional<EyeBreaks> eye = eye_breaks_on(record)) {
    _state->eye_on = true;
    _state->eye.due_at = std::chrono::minutes(eye->every);
  }
  publish(*_state);
  {
    std::lock_guard lock(_state->running_mutex);
    _state->running = true;
  }
  _state->thread = std::thread(_run_loop, _state);
  return true;
}

void BreakTimer::reset() {
  _state->reset = true;
}
void BreakTimer::stop() {
  _state->stop = true;
}
bool BreakTimer::stopping() const {
  return _state->stop;
}

void BreakTimer::finish() {
  stop();
  TimerRows& rows = _state->rows;
  if (!rows.on()) return;
  const Stamp now = rows.finish_stamp();
  rows.end_away(now);
  rows.end_work(now, std::nullopt);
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

TimerStatus BreakTimer::status() const {
  std::lock_guard lock(_state->status_mutex);
  return _state->status;
}

void BreakTimer::pass(std::int64_t& count) {
  _state->long_break.count = seconds(count);
  run_pass(*_state);
  count = _state->long_break.count.count();
}
bool BreakTimer::_trigger_break() {
  return trigger_break(*_state);
}

void BreakTimer::_run_loop(const std::shared_ptr<State>& state) {
  while (!state->stop) run_pass(*state);
  std::lock_guard lock(state->running_mutex);
  state->running = false;
  state->running_changed.notify_all();
}

}  // namespace kelvora
