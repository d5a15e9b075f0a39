// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// BreakTimer: counts work seconds on a background thread and starts a break when one falls due.
// Time away from the computer (no input, a locked screen, sleep) counts as a break.
#pragma once

#include <QDateTime>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "history/event/event.h"
#include "scheduling/break_settings.h"

namespace kelvora {

// What the session says about the user: seconds since the last keyboard or pointer input, and
// whether the screen is locked.
struct Activity {
  std::int64_t idle_seconds = 0;
  bool locked = false;
};

// No input for this long (or the break length, when longer) counts as a break.
inline constexpr std::int64_t TIME_AWAY_MIN_SECONDS = 300;
// The notice comes this many seconds before a break.
inline constexpr std::int64_t NOTICE_SECONDS = 30;
// A break that falls due during a call is put off by this much.
inline constexpr std::int64_t MEETING_HOLD_SECONDS = 600;
// A break screen that could not be started is tried again this long after the first failure, then
// at every further interval, the break staying due in between.
inline constexpr std::int64_t START_RETRY_FIRST_SECONDS = 60;
inline constexpr std::int64_t START_RETRY_SECONDS = 600;
// No hold keeps a due break waiting longer than this: someone who never leaves full screen or Do
// Not Disturb still gets breaks.
inline constexpr std::int64_t LONGEST_HOLD_SECONDS = 3600;
// The wall clock may drift this far from the session clock before it counts as set (a step):
// the two are read a moment apart, each to the whole second.
inline constexpr std::int64_t WALL_STEP_TOLERANCE = 2;

// Where the count stands, as the last pass left it.
struct TimerStatus {
  enum class Phase { counting, held, outside_work_hours, not_shown };
  Phase phase = Phase::counting;
  std::int64_t seconds_to_break = 0;  // counting: until the coming break falls due
  std::int64_t seconds_to_retry = 0;  // not shown: until its break screen is tried again
  std::string held_by;                // held: why, as a person reads it
  QDateTime held_since;               // held: on the wall clock
  QDateTime work_resumes;             // outside work hours: when they begin again (may be null)
};

class BreakTimer {
 public:
  // Starts the break screen; false (or a throw) when it could not, and then no break was given.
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

  // One pass of the loop on `count`. Exposed so a test can drive thousands of passes directly.
  void _pass(std::int64_t& count);
  // Starts one break screen with the current settings; false when it did not start.
  bool _trigger_break();

 private:
  // Everything the thread uses lives here, so the thread may outlive this object.
  struct State {
    ~State();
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
    // Timer thread only.
    std::string last_warning;  // repeat a warning only when it changes
    std::optional<std::int64_t> last_clock;
    std::optional<std::int64_t> locked_since;  // on the clock, while the screen is locked
    std::uint64_t due_break = 1;               // names the coming break; a new one at each restart
    bool noticed = false;       // the coming break has had its notice (or was not to have one)
    bool notice_shown = false;  // and that notice was given
    // While the coming break waits on a hold, or has waited on one: when it first did (on the
    // clock), and why it waits now. Cleared when the count restarts.
    std::optional<std::int64_t> held_since;
    std::optional<std::string> held_by;
    QDateTime held_since_wall;
    // A break released from a hold comes no earlier than this count, after a full notice.
    std::optional<std::int64_t> release_at;
    bool outside_hours = false;
    QDateTime work_resumes;
    std::int64_t due_at = 0;    // the count at which the coming break falls due
    bool put_off = false;       // the coming break did not show and has its row for it
    std::int64_t away_end = 0;  // end of the last time away recorded, as rows are stamped
    // Rows are stamped with the clock plus this (the wall clock's seconds minus the clock's, as
    // first read), so that a row's length is its length on the clock. Moved only when the wall
    // clock is set.
    std::optional<std::int64_t> wall_anchor;
    Stamp pass_stamp;  // this pass's moment, as rows are stamped
    // The due break's screen could not be started: how often in a row, and when (on the clock)
    // it is tried again. Cleared when the count restarts.
    int failed_starts = 0;
    std::optional<std::int64_t> retry_at;
    // What is open in the history, shared with `finish` on the main thread.
    std::mutex open_mutex;
    std::optional<Stamp> work_since;
    std::optional<Stamp> away_since;
    Outcome away_why = Outcome::idle;
    // The last pass's moment as rows are stamped, and the wall clock's seconds then.
    std::optional<std::pair<Stamp, std::int64_t>> last_pass;
    // Any thread.
    mutable std::mutex status_mutex;
    TimerStatus status;
  };
  static void run_loop(const std::shared_ptr<State>& state);
  static void pass(State& state, std::int64_t& count);
  static void count_pass(State& state, std::int64_t& count);
  // The coming break is done with (started, dropped, held, put off or restarted): its notice
  // goes, and the next one is a new break.
  static void next_due_break(State& state);
  // As after a break: the count at zero, no hold, a new due break.
  static void restart_count(State& state, std::int64_t& count);
  static bool holding(State& state, std::int64_t now, bool may_hold);
  static void publish(State& state, std::int64_t count);
  // The moment of the pass under way as the history stamps it (before any pass: the wall clock).
  static Stamp wall_stamp(const State& state);
  // Reads the wall clock for this pass; when it was set since the last pass, the open row ends
  // at the last pass as the old reading had it and goes on from there on the new one.
  static void place_pass(State& state, std::int64_t now, std::int64_t gap);
  // Ends what is open at `before` and opens the same again at `after`.
  static void restamp_open(State& state, const Stamp& before, const Stamp& after);
  // The moment `finish` ends the open row at, from any thread.
  static Stamp finish_stamp(State& state);
  // Records that the coming break did not show, once per due break.
  static void not_shown(State& state, Outcome why, std::int64_t planned_seconds);
  // Ends the open work stretch at `at` and records it; starts the next one at `next` if given.
  static void end_work(State& state, const Stamp& at, std::optional<Stamp> next);
  // Opens a time away seen by this pass, unless one is open; a sleep is recorded at once.
  static void begin_away(State& state, bool asleep, std::int64_t gap, const Activity& activity,
                         std::int64_t locked_for);
  // Ends the time away that is open at `at` and records it; work starts again then.
  static void end_away(State& state, const Stamp& at);
  static bool trigger_break(State& state);

  std::shared_ptr<State> _state;
};

}  // namespace kelvora
