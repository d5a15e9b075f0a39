// The work count lives on a detached thread that shares only two flags with the rest.
#include "scheduling/break_timer.h"

#include <chrono>
#include <iostream>

#include "scheduling/break_settings.h"
#include "scheduling/meeting.h"
#include "settings/config.h"
#include "settings/snooze.h"

namespace kelvora {
namespace {
constexpr std::int64_t MEETING_HOLD_SECONDS = 600;
}

BreakTimer::BreakTimer(Spawner spawn, Sleep sleep, MeetingTest in_meeting)
    : _state(std::make_shared<State>()) {
  _state->spawn = std::move(spawn);
  _state->sleep = sleep ? std::move(sleep)
                        : Sleep([] { std::this_thread::sleep_for(std::chrono::seconds(1)); });
  _state->in_meeting = in_meeting ? std::move(in_meeting) : MeetingTest(is_in_meeting);
}

void BreakTimer::start() {
  _state->stop = false;
  std::thread(run_loop, _state).detach();
  _thread = true;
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

void BreakTimer::_run() {
  run_loop(_state);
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
}

void BreakTimer::pass(State& state, std::int64_t& count) {
  state.sleep();
  if (state.reset.exchange(false)) {
    count = 0;
    return;
  }
  std::string warning;
  const std::int64_t interval = interval_seconds(get("interval"), &warning);
  if (warning != state.last_warning) {
    if (!warning.empty()) std::cerr << warning << std::endl;
    state.last_warning = warning;
  }
  if (++count < interval) return;

  count = 0;
  if (is_snoozed()) return;
  if (state.in_meeting()) {
    count = interval - MEETING_HOLD_SECONDS;
    return;
  }
  trigger_break(state);
}

void BreakTimer::trigger_break(State& state) {
  try {
    state.spawn(overlay_args());
  } catch (const std::exception& e) {
    std::cerr << "kelvora: could not start the break screen: " << e.what() << std::endl;
  }
}

}  // namespace kelvora
