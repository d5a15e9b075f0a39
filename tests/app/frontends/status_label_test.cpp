// The menu-bar label: the buddy's emoji, read once when the item is built.
#include <gtest/gtest.h>

#include "app/frontends/status_label.h"
#include "frontend_harness.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Checks how the stored "buddy" becomes a label and then a picture. Two tests store the value
// before they build a menubar harness, because the label is taken at that moment; the last one
// draws two labels directly and compares their pixels.
const QString CAT = QString::fromUtf8("\U0001F431");
const QString PUPPY = QString::fromUtf8("\U0001F436");
const QString BANANA = QString::fromUtf8("\U0001F34C");

TEST(StatusLabel, EmojiByStoredBuddy) {
  // Only the exact names match: "Puppy" with a capital and "banana " with a trailing space get the
  // cat, as do values that are not strings.
  const std::pair<Json, QString> cases[] = {
      {"cat", CAT}, {"puppy", PUPPY}, {"banana", BANANA}, {nullptr, CAT},   {"", CAT},
      {false, CAT}, {"dragon", CAT},  {"Puppy", CAT},     {"banana ", CAT}, {7, CAT},
  };
  for (const auto& [buddy, label] : cases) {
    test::remove_config();
    set_config("buddy", buddy);
    test::FrontendHarness h(test::Kind::menubar);
    EXPECT_EQ(h.app->label(), label) << buddy.dump();
  }
}

TEST(StatusLabel, LabelStaysUntilRestartWhileTestBreakUsesTheNewBuddy) {
  test::remove_config();
  set_config("buddy", "puppy");
  test::FrontendHarness h(test::Kind::menubar);
  // Stored after the harness was built, so the label must miss it and the break must not.
  set_config("buddy", "banana");
  h.choose("Test break now");
  EXPECT_EQ(h.app->label(), PUPPY);
  ASSERT_EQ(h.spawned.size(), 1u);
  EXPECT_EQ(h.spawned[0][1], "banana");
}

TEST(StatusLabel, EmojiIsDrawnIntoTheIcon) {
  auto opaque = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
  };
  const QImage cat = draw_status_label(CAT);
  const QImage banana = draw_status_label(BANANA);
  // The bound is 512 pixels that are not fully transparent, so an empty or nearly empty drawing
  // fails.
  EXPECT_GT(opaque(cat), 64 * 64 / 8);
  EXPECT_GT(opaque(banana), 64 * 64 / 8);
  EXPECT_NE(cat, banana) << "the emoji font draws both the same: a missing-glyph box?";
}

}  // namespace
}  // namespace kelvora
