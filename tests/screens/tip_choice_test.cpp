// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which tip a break shows: one draw over the own tips and, when wanted, the built-in ones, so
// each tip is equally likely; and what the settings file makes of it.
#include "screens/tip_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "screens/break_choices.h"
#include "screens/eye_tips.h"
#include "screens/stretch_tips.h"

namespace kelvora {
namespace {

constexpr std::string_view BUILTIN[] = {"b1", "b2", "b3"};

// Every tip the draw can give, each once: a draw from 0 to count - 1 reaches each exactly once.
std::vector<Tip> every_outcome(const std::vector<std::string>& own, bool with_builtin,
                               std::size_t* count) {
  *count = 0;
  std::size_t next = 0;
  std::vector<Tip> tips;
  do {
    tips.push_back(pick_tip(BUILTIN, own, with_builtin, [&](std::size_t n) {
      *count = n;
      return next;
    }));
  } while (++next < *count);
  return tips;
}

TEST(TipChoice, EachTipOfThePoolIsOneOutcomeOfOneDraw) {
  struct Case {
    std::vector<std::string> own;
    bool with_builtin;
    std::vector<Tip> pool;
  };
  const Tip b1{"b1", false}, b2{"b2", false}, b3{"b3", false};
  const Case cases[] = {
      {{}, true, {b1, b2, b3}},
      // Nothing left to show: the built-in ones after all.
      {{}, false, {b1, b2, b3}},
      {{"Drink water", "Walk"}, true, {{"Drink water", true}, {"Walk", true}, b1, b2, b3}},
      {{"Drink water", "Walk"}, false, {{"Drink water", true}, {"Walk", true}}},
      // An own tip worded like a built-in one is still the user's: never translated.
      {{"b1"}, false, {{"b1", true}}},
  };
  for (const Case& c : cases) {
    std::size_t count = 0;
    EXPECT_EQ(every_outcome(c.own, c.with_builtin, &count), c.pool)
        << c.own.size() << " own, built-in " << c.with_builtin;
    EXPECT_EQ(count, c.pool.size());
  }
}

TEST(TipChoice, TheRealDrawReachesEveryTipAndNothingElse) {
  const std::vector<std::string> own = {"Drink water"};
  std::set<std::string> seen;
  for (int i = 0; i < 400 && seen.size() < 4; ++i) seen.insert(pick_tip(BUILTIN, own, true).text);
  EXPECT_EQ(seen, (std::set<std::string>{"Drink water", "b1", "b2", "b3"}));
}

TEST(BreakChoices, TheSettingsGiveThePoolAndStrictness) {
  struct Case {
    const char* record;
    std::size_t pool;  // how many tips the draw is over
    bool first_own;    // the draw's first outcome is an own tip
    bool strict;
    ScreenKind kind = ScreenKind::long_break;
  };
  const std::size_t builtin = STRETCH_TIPS.size();
  const std::size_t eye = EYE_TIPS.size();
  const Case cases[] = {
      {"{}", builtin, false, false},
      {R"({"own_tips": ["Walk", "Sing"]})", builtin + 2, true, false},
      {R"({"own_tips": ["Walk", "Sing"], "builtin_tips": false})", 2, true, false},
      {R"({"own_tips": [], "builtin_tips": false, "strict_breaks": true})", builtin, false, true},
      // Bad values count as none and as the defaults.
      {R"({"own_tips": "Walk", "builtin_tips": false})", builtin, false, false},
      {R"({"own_tips": ["Walk"], "builtin_tips": "no", "strict_breaks": 1})", builtin + 1, true,
       false},
      {R"({"strict_breaks": "true"})", builtin, false, false},
      // An eye break draws from the eye tips and the own eye tips, never the stretch ones.
      {"{}", eye, false, false, ScreenKind::eye_break},
      {R"({"own_tips": ["Walk"], "own_eye_tips": ["Look far"]})", eye + 1, true, false,
       ScreenKind::eye_break},
      {R"({"own_eye_tips": ["Look far"], "builtin_tips": false})", 1, true, false,
       ScreenKind::eye_break},
      {R"({"own_eye_tips": ["Look far"]})", builtin, false, false},
  };
  for (const Case& c : cases) {
    std::size_t count = 0;
    const BreakChoices choices =
        read_break_choices(Json::parse(c.record), c.kind, [&](std::size_t n) {
          count = n;
          return std::size_t{0};
        });
    EXPECT_EQ(count, c.pool) << c.record;
    EXPECT_EQ(choices.tip.own, c.first_own) << c.record;
    EXPECT_EQ(choices.strict, c.strict) << c.record;
  }
}

}  // namespace
}  // namespace kelvora
