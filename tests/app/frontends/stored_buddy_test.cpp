// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every kind of stored buddy value gives: the tray disc's colour, the menu-bar emoji and the
// buddy a break is started with. Unknown and odd values fall back the same way everywhere.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "app/frontends/status_label.h"
#include "app/frontends/tray_icon.h"
#include "frontend_harness.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

const QString CAT = QString::fromUtf8("\U0001F431");
const QString PUPPY = QString::fromUtf8("\U0001F436");
const QString BANANA = QString::fromUtf8("\U0001F34C");
constexpr QRgb ORANGE = qRgb(0xF9, 0x73, 0x16);
constexpr QRgb TAN = qRgb(0xD4, 0x86, 0x3A);
constexpr QRgb SUN = qRgb(0xF9, 0xE0, 0x52);
constexpr QRgb PINK = qRgb(0xF9, 0x60, 0xB1);

// The disc has radius 28 around (32, 32), drawn without antialiasing: inside it every pixel is
// the colour, outside it transparent black; only the rim may go either way.
void expect_disc(const QImage& image, QRgb colour) {
  ASSERT_EQ(image.size(), QSize(64, 64));
  ASSERT_EQ(image.format(), QImage::Format_RGBA8888);
  const QColor disc(colour), transparent_black(0, 0, 0, 0);
  int wrong_inside = 0, wrong_outside = 0, other = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const double r = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
      if (pixel != disc && pixel != transparent_black) ++other;
      if (r < 27 && pixel != disc) ++wrong_inside;
      if (r > 29 && pixel != transparent_black) ++wrong_outside;
    }
  }
  EXPECT_EQ(other, 0) << "half-tone pixels on the rim";
  EXPECT_EQ(wrong_inside, 0);
  EXPECT_EQ(wrong_outside, 0);
}

TEST(StoredBuddy, DiscEmojiAndBreakForEveryKindOfValue) {
  struct Case {
    Json buddy;
    QRgb disc;
    QString emoji;
    const char* break_buddy;
  };
  const Case cases[] = {
      {"cat", ORANGE, CAT, "cat"},
      {"puppy", TAN, PUPPY, "puppy"},
      {"banana", SUN, BANANA, "banana"},
      {nullptr, ORANGE, CAT, "cat"},
      {"", ORANGE, CAT, "cat"},
      {false, ORANGE, CAT, "cat"},
      {0, ORANGE, CAT, "cat"},
      {"dragon", PINK, CAT, "dragon"},  // the break screen draws the cat for it
      {"Cat", PINK, CAT, "Cat"},
      {"puppy ", PINK, CAT, "puppy "},
      {"-platform", PINK, CAT, "-platform"},
      {7, PINK, CAT, "cat"},
      {Json::array({"cat"}), PINK, CAT, "cat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buddy.dump());
    test::remove_config();
    set_config("buddy", c.buddy);
    expect_disc(make_icon(), c.disc);
    EXPECT_EQ(status_label(get("buddy")), c.emoji);
    test::FrontendHarness h(test::Kind::menubar);
    h.choose("Test break now");
    EXPECT_EQ(h.spawned, (std::vector<test::Args>{{"--overlay", c.break_buddy, "120"}}));
  }
  // A broken settings file reads as the defaults: the cat's disc.
  test::write_config_bytes("{not json");
  expect_disc(make_icon(), ORANGE);
}

// Both looks read the buddy once, when built; a break started later uses the buddy of that
// moment.
class IconUntilRestart : public testing::TestWithParam<test::Kind> {};

TEST_P(IconUntilRestart, IconKeepsTheBuddyItWasBuiltWithWhileBreaksUseTheNewOne) {
  test::remove_config();
  set_config("buddy", "puppy");
  test::FrontendHarness h(GetParam());
  h.frontend->set_tray_available(true);
  ASSERT_NE(h.frontend->icon(), nullptr);
  const QImage before = h.frontend->icon()->icon().pixmap(64, 64).toImage();
  set_config("buddy", "banana");
  h.choose("Test break now");
  const QImage after = h.frontend->icon()->icon().pixmap(64, 64).toImage();
  EXPECT_EQ(before, after);
  if (GetParam() == test::Kind::tray) {
    EXPECT_EQ(after.pixelColor(32, 32), QColor(TAN));
  } else {
    EXPECT_EQ(h.frontend->icon()->objectName(), PUPPY);
  }
  ASSERT_EQ(h.spawned.size(), 1u);
  EXPECT_EQ(h.spawned[0][1], "banana");
}

INSTANTIATE_TEST_SUITE_P(Looks, IconUntilRestart,
                         testing::Values(test::Kind::tray, test::Kind::menubar),
                         [](const auto& info) { return test::kind_name(info.param); });

TEST(StatusLabel, EmojiIsDrawnIntoTheIcon) {
  auto opaque = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
  };
  const QImage cat = draw_status_label(CAT);
  const QImage banana = draw_status_label(BANANA);
  EXPECT_GT(opaque(cat), 64 * 64 / 8);
  EXPECT_GT(opaque(banana), 64 * 64 / 8);
  EXPECT_NE(cat, banana) << "the emoji font draws both the same: a missing-glyph box?";
}

}  // namespace
}  // namespace kelvora
