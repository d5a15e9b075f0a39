// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// BreakTimer: counts work seconds on a background thread and starts a break when one falls due.
// Each kind of break (the long break, and eye breaks when they are on) is a schedule of its own.
// Time away from the computer (no input, a locked screen, sleep) counts as a break.
#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/event/event.h"
#include "scheduling/break_settings.h"
#include "scheduling/timer_rows.h"

namespace kelvora {

// No input for this long (or the break length, when longer) counts as a break.
inline constexpr std::chrono::seconds TIME_AWAY_MIN{300};
// The notice comes this long before a break.
inline constexpr std::chrono::seconds NOTICE_AHEAD{30};
// A break that falls due during a call is put off by this much.
inline constexpr std::chrono::seconds MEETING_HOLD{600};
// A break screen that could not be started is tried again this long after the first failure, then
// at every further interval, the break staying due in between.
inline constexpr std::chrono::seconds START_RETRY_FIRST{60};
inline constexpr std::chrono::seconds START_RETRY{600};
// No hold keeps a due break waiting longer than this: someone who never leaves full screen or Do
// Not Disturb still gets breaks.
inline constexpr std::chrono::seconds LONGEST_HOLD{3600};

// The same in whole seconds, as the status and the tests count.
inline constexpr std::int64_t TIME_AWAY_MIN_SECONDS = TIME_AWAY_MIN.count();
inline constexpr std::int64_t NOTICE_SECONDS = NOTICE_AHEAD.count();
inline constexpr std::int64_t MEETING_HOLD_SECONDS = MEETING_HOLD.count();
inline constexpr std::int64_t START_RETRY_FIRST_SECONDS = START_RETRY_FIRST.count();
inline constexpr std::int64_t START_RETRY_SECONDS = START_RETRY.count();
inline constexpr std::int64_t LONGEST_HOLD_SECONDS = LONGEST_HOLD.count();

// Where the count stands, as the last pass left it.
struct TimerStatus {
  enum class Phase { counting, held, outside_work_hours, not_shown };
  Phase phase = Phase::counting;
  std::int64_t seconds_to_break = 0;  // counting: until the coming break falls due
  std::int64_t seconds_to_retry = 0;  // not shown: until its break screen is tried again
  std::string held_by;                // held: why, as a person reads it
  QDateTime held_since;               // held: on the wall clock
  QDateTime work_resumes;             // outside work hours: when they begin again (may be null)
  // While eye breaks are on, in the work hours: until the coming eye break falls due.
  std::optional<std::int64_t> seconds_to_eye_break;
};

class BreakTimer {
 public:
  // Starts the break screen of the request's kind; false (or a throw) when it could not, and then
  // no break was given.
  using StartBreak = std::function<bool(const BreakRequest&)>;
  using Sleep = std::function<void()>;
  using MeetingTest = std::function<bool()>;
  // The latest reading of the session; nullopt where no source of idle time exists.
  using ActivityProbe = std::function<std::optional<Activity>()>;
  // Seconds on a clock that runs on through sleep and never jumps with the wall clock.
  using Clock = std::function<std::int64_t()>;
  // Tells the user a break comes in `seconds_left` seconds. `due_break` names that break: an
  // answer to the notice (`start_now`, `postpone`) passes it back.
  using Notice = std::function<void(std::int64_t seconds_left, std::uint64_t due_break)>;
  // Takes the notice away: the count restarted before its break, or the break has come.
  using Withdraw = std::function<void()>;
  // Why the user should not be interrupted now ("a full-screen window"); nullopt when nothing
  // says so, or nothing answers. Asked only while a break is due or held.
  using BusyTest = std::function<std::optional<std::string>()>;
  // Hands rows to the history; must return at once (the recorder queues them).
  using Record = std::function<void(std::vector<HistoryEvent>)>;
  // The local wall clock, for work hours and the history's times.
  using WallClock = std::function<QDateTime()>;

  // Everything the timer does to the world, called on the timer's thread. An empty `sleep` sleeps
  // one real second a pass, an empty `in_meeting` asks the real process list and an empty `clock`
  // reads the session clock; empty `activity`, `notice` and `busy` mean there is none, and an
  // empty `wall_clock` reads the local time. With `record`, the timer writes work stretches, time
  // away and due breaks that did not show, only when one ends or happens (or the wall clock is
  // set, which ends the open row and opens the next): a plain pass writes nothing. A row's length
  // is measured on `clock`; the wall clock only places it on its day.
  struct Hooks {
    StartBreak start_break = {};
    Sleep sleep = {};
    MeetingTest in_meeting = {};
    ActivityProbe activity = {};
    Clock clock = {};
    Notice notice = {};
    Withdraw withdraw_notice = {};
    BusyTest busy = {};
    Record record = {};
    WallClock wall_clock = {};
  };

  explicit BreakTimer(Hooks hooks);

  // Starts the background thread and returns at once. The thread never keeps the process
  // alive. A timer runs one thread in its life: a second call, even after `stop`, starts nothing
  // and returns false.
  bool start();
  // The count restarts from zero at the next pass.
  void reset();
  // The loop ends before its next pass; does not wait.
  void stop();
  bool stopping() const;
  // Stops, then waits up to `limit` for the pass under way to end, so that nothing the pass uses
  // goes away under it. True when the thread has ended (or never ran); false when the wait gave
  // up and the thread runs on unwaited.
  bool stop_and_wait(std::chrono::milliseconds limit);
  // Answers to the notice of `due_break`; once the count has restarted they do nothing.
  // The next pass starts that break.
  void start_now(std::uint64_t due_break);
  // That break falls due `seconds` from the next pass instead.
  void postpone(std::int64_t seconds, std::uint64_t due_break);
  // Stops the loop and records the work stretch or time away still open: Quit, logout, SIGTERM.
  void finish();
  // Where the count stands; safe from any thread.
  TimerStatus status() const;

  // One pass of the loop on `count`, the long break's count. Exposed so a test can drive thousands
  // of passes directly.
  void pass(std::int64_t& count);
  // Starts one break screen with the current settings; false when it did not start.
  bool _trigger_break();

  // Everything the thread uses, in break_timer.cpp; shared, so the thread may outlive this
  // object.
  struct State;

 private:
  static void _run_loop(const std::shared_ptr<State>& state);

  std::shared_ptr<State> _state;
};

}  // namespace kelvora
