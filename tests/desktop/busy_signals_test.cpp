// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Readings from fake signals, taken on another thread as the timer takes them: how answers, busy
// or not, late or missing, make one reading.
#include <gtest/gtest.h>

#include <QTimer>
#include <future>

#include "desktop/busy/busy_signals.h"
#include "desktop/idle_test_bus.h"

namespace kelvora {
namespace {

using Reading = std::optional<BusyReason>;
using test::wait_until;

constexpr std::chrono::milliseconds WAIT{100};
constexpr std::chrono::milliseconds FIRST_WAIT{600};
const Reading NONE = BusyReason::none;
const Reading FULL = BusyReason::fullscreen;
const Reading DND = BusyReason::do_not_disturb;

// Answers its n-th question with answers[n] (the last one from then on) after `delay_ms` (0: at
// once, negative: never).
class FakeProbe final : public BusyProbe {
 public:
  FakeProbe(std::vector<Reading> answers, int delay_ms, int* asked)
      : _answers(std::move(answers)), _delay_ms(delay_ms), _asked(asked) {}
  const char* name() const override { return "fake"; }
  void ask(Answer answer) override {
    const Reading value = _answers[std::min<std::size_t>(*_asked, _answers.size() - 1)];
    ++*_asked;
    if (_delay_ms == 0) return answer(value);
    if (_delay_ms > 0) QTimer::singleShot(_delay_ms, [answer, value] { answer(value); });
  }

 private:
  std::vector<Reading> _answers;
  int _delay_ms;
  int* _asked;
};

struct Fakes {
  struct Probe {
    std::vector<Reading> answers;
    int delay_ms = 0;
  };
  explicit Fakes(std::vector<Probe> probes) : asked(probes.size()) {
    std::vector<std::unique_ptr<BusyProbe>> made;
    for (std::size_t i = 0; i < probes.size(); ++i)
      made.push_back(std::make_unique<FakeProbe>(probes[i].answers, probes[i].delay_ms, &asked[i]));
    busy_signals = std::make_unique<BusySignals>(std::move(made), WAIT, FIRST_WAIT);
  }

  // One reading on a thread of its own, while this thread runs the event loop.
  Reading read_elsewhere() { return read_elsewhere(busy_signals->reader()); }
  static Reading read_elsewhere(const BusyReader& read) {
    auto reading = std::async(std::launch::async, read);
    wait_until(
        [&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        5000);
    return reading.get();
  }

  std::vector<int> asked;
  std::unique_ptr<BusySignals> busy_signals;
};

TEST(BusySignals, OneReadingFromTheAnswersOfAllSignals) {
  const int slow = int(WAIT.count()) * 3;  // slower than the wait, within the first wait
  struct Case {
    const char* what;
    std::vector<Fakes::Probe> probes;
    Reading expected;
  };
  const Case cases[] = {
      {"no signal at all", {}, std::nullopt},
      {"all say not busy", {{{NONE}}, {{NONE}}}, NONE},
      {"one says busy", {{{NONE}}, {{FULL}}}, FULL},
      {"the first busy one wins", {{{DND}}, {{FULL}}}, DND},
      {"a signal that cannot tell", {{{std::nullopt}}}, std::nullopt},
      {"one cannot tell, one says not busy", {{{std::nullopt}}, {{NONE}}}, NONE},
      {"answers that come later, within the wait", {{{NONE}, 20}, {{FULL}, 50}}, FULL},
      {"a first answer slower than the wait", {{{DND}, slow}}, DND},
      {"a silent signal beside a busy one", {{{NONE}, -1}, {{DND}, 10}}, DND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fakes fakes(c.probes);
    EXPECT_EQ(fakes.read_elsewhere(), c.expected);
  }
}

TEST(BusySignals, ASilentSignalIsNoHoldAndIsNotAskedAgainWhileItsQuestionIsOpen) {
  Fakes fakes({{{FULL}, -1}, {{NONE}}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fakes.read_elsewhere(), NONE);
  EXPECT_EQ(fakes.asked, (std::vector<int>{1, 3}));
}

TEST(BusySignals, AnAnswerLaterThanTheFirstWaitCountsAtTheNextReading) {
  Fakes fakes({{{FULL}, int(FIRST_WAIT.count()) * 2}});
  EXPECT_EQ(fakes.read_elsewhere(), std::nullopt);
  ASSERT_TRUE(wait_until([&] { return fakes.busy_signals->reader()() == FULL; }, 3000));
}

TEST(BusySignals, WhileASlowSignalIsAskedAgainItsLastAnswerStands) {
  // Busy at first, then no longer; each answer comes well after the short wait.
  Fakes fakes({{{DND, NONE}, int(WAIT.count()) * 4}});
  EXPECT_EQ(fakes.read_elsewhere(), DND);
  EXPECT_EQ(fakes.read_elsewhere(), DND);
  ASSERT_TRUE(wait_until([&] { return fakes.busy_signals->reader()() == NONE; }, 3000));
}

TEST(BusySignals, ReadOnTheGuiThreadItTakesTheAnswersThatComeAtOnce) {
  Fakes fakes({{{DND}}});
  EXPECT_EQ(fakes.busy_signals->reader()(), DND);
}

TEST(BusySignals, AReaderThatOutlivesItsSignalsReadsNothing) {
  Fakes fakes({{{FULL}}});
  const BusyReader read = fakes.busy_signals->reader();
  fakes.busy_signals.reset();
  EXPECT_EQ(Fakes::read_elsewhere(read), std::nullopt);
}

}  // namespace
}  // namespace kelvora
