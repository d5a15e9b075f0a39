// BreakTimer: counts work seconds on a background thread and starts a break when one falls due.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kelvora {

// Starts a child copy of the program with these arguments; throws when it cannot.
using Spawner = std::function<void(const std::vector<std::string>&)>;

class BreakTimer {
 public:
  using Sleep = std::function<void()>;
  using MeetingTest = std::function<bool()>;

  // The defaults sleep one real second a pass and ask the real process list.
  explicit BreakTimer(Spawner spawn, Sleep sleep = {}, MeetingTest in_meeting = {});

  // Starts the detached background thread; returns at once.
  void start();
  // The count restarts from zero at the next pass.
  void reset();
  // The loop ends before its next pass; does not wait.
  void stop();

  // The thread's body: passes until the stop flag is seen.
  void _run();
  // One pass of the loop on `count`. Exposed so a test can drive thousands of passes directly.
  void _pass(std::int64_t& count);
  // Starts one break screen with the current settings.
  void _trigger_break();

  bool stopping() const;

 private:
  // Everything the thread uses lives here, so the thread may outlive this object.
  struct State {
    std::atomic<bool> stop{false};
    std::atomic<bool> reset{false};
    Spawner spawn;
    Sleep sleep;
    MeetingTest in_meeting;
    std::string last_warning;  // timer thread only: repeat a warning only when it changes
  };
  static void run_loop(const std::shared_ptr<State>& state);
  static void pass(State& state, std::int64_t& count);
  static void trigger_break(State& state);

  std::shared_ptr<State> _state;
  bool _thread = false;  // whether start() has made a thread
};

}  // namespace kelvora
