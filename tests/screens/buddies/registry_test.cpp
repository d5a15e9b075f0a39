// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buddy tables and their look-ups.
#include "screens/buddies/registry.h"

#include <gtest/gtest.h>

#include <QString>

namespace kelvora {
namespace {

// Checks the look-ups by buddy id against one table of expected values. The first test walks
// BUDDIES and that table by the same index, so order counts as well as content. The second feeds
// near misses and expects an empty or null result.
struct BuddyCase {
  std::string_view id;
  char32_t code_point;
  DrawFn draw;
  const char* label;
  const char* tray_colour;
};

const BuddyCase BUDDY_CASES[] = {
    {"cat", U'\U0001F431', draw_cat, "\U0001F431 Cat", "#F97316"},
    {"puppy", U'\U0001F436', draw_puppy, "\U0001F436 Puppy", "#D4863A"},
    {"banana", U'\U0001F34C', draw_banana, "\U0001F34C Banana", "#F9E052"},
};

TEST(Registry, OffersTheBuddiesInOrderWithOneCodePointEmojiTheirFiguresAndTrayColours) {
  // Fatal on purpose: the loop indexes BUDDY_CASES by the size of BUDDIES.
  ASSERT_EQ(BUDDIES.size(), std::size(BUDDY_CASES));
  for (std::size_t i = 0; i < BUDDIES.size(); ++i) {
    const BuddyCase& c = BUDDY_CASES[i];
    SCOPED_TRACE(std::string(c.id));
    EXPECT_EQ(BUDDIES[i], c.id);
    // Converting to UCS-4 joins surrogate pairs, so U+1F431, two units in a QString, counts as
    // one.
    const auto emoji =
        QString::fromUtf8(buddy_icon(c.id).data(), static_cast<qsizetype>(buddy_icon(c.id).size()))
            .toUcs4();
    ASSERT_EQ(emoji.size(), 1);  // no variation selector after it
    EXPECT_EQ(emoji[0], c.code_point);
    EXPECT_EQ(draw_fn(c.id), c.draw);
    EXPECT_EQ(buddy_label(c.id), c.label);
    // Compares the characters; EXPECT_EQ on two C strings would compare addresses.
    EXPECT_STREQ(buddy_tray_colour(c.id), c.tray_colour);
  }
}

TEST(Registry, FindsNothingForOtherTexts) {
  for (std::string_view other : {"", "Cat", "dog", "cat ", "bananas"}) {
    EXPECT_EQ(buddy_icon(other), "") << other;
    EXPECT_EQ(draw_fn(other), nullptr) << other;
    EXPECT_EQ(buddy_tray_colour(other), nullptr) << other;
  }
}

}  // namespace
}  // namespace kelvora
