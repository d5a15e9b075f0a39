// The tray disc's pixels for each kind of stored buddy, read from a real settings file.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "app/frontends/tray_icon.h"
#include "frontend_harness.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Compares the icon's pixels with the colour expected for the stored buddy. Two tests call
// make_icon directly, after writing the setting or a broken file; the last reads the icon back
// from a running tray harness, to show that a later change of the setting does not reach it.
TEST(TrayIcon, DiscColourAndTransparentSurroundForEveryKindOfBuddy) {
  struct Case {
    Json buddy;
    QRgb colour;
  };
  // Null, the empty string, false and 0 count as unset and give the cat's colour. Other values
  // that are not an exact known name share one colour of their own, even 7 or an array holding
  // "cat".
  const Case cases[] = {
      {nullptr, qRgb(0xF9, 0x73, 0x16)},  {"", qRgb(0xF9, 0x73, 0x16)},
      {false, qRgb(0xF9, 0x73, 0x16)},    {0, qRgb(0xF9, 0x73, 0x16)},
      {"cat", qRgb(0xF9, 0x73, 0x16)},    {"puppy", qRgb(0xD4, 0x86, 0x3A)},
      {"banana", qRgb(0xF9, 0xE0, 0x52)}, {"dragon", qRgb(0xF9, 0x60, 0xB1)},
      {"Cat", qRgb(0xF9, 0x60, 0xB1)},    {"puppy ", qRgb(0xF9, 0x60, 0xB1)},
      {7, qRgb(0xF9, 0x60, 0xB1)},        {Json::array({"cat"}), qRgb(0xF9, 0x60, 0xB1)},
  };
  const QColor transparent_black(0, 0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buddy.dump());
    test::remove_config();
    set_config("buddy", c.buddy);
    const QImage image = make_icon();
    ASSERT_EQ(image.size(), QSize(64, 64));
    ASSERT_EQ(image.format(), QImage::Format_RGBA8888);

    const QColor disc(c.colour);
    EXPECT_EQ(image.pixelColor(32, 32), disc);
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
      EXPECT_EQ(image.pixelColor(corner), transparent_black);

    // The disc has radius 28 around (32, 32); only its rim may go either way.
    int wrong_inside = 0, wrong_outside = 0, other = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // Measured from the pixel's centre, hence the 0.5. Pixel (59, 32) lies about 27.5 from the
        // middle, between the two limits below, so it may be disc or transparent.
        const double r = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
        // Counted on the rim too: a pixel there may be either colour, but not a blend of both.
        if (pixel != disc && pixel != transparent_black) ++other;
        if (r < 27 && pixel != disc) ++wrong_inside;
        if (r > 29 && pixel != transparent_black) ++wrong_outside;
      }
    }
    EXPECT_EQ(other, 0) << "half-tone pixels on the rim";
    EXPECT_EQ(wrong_inside, 0);
    EXPECT_EQ(wrong_outside, 0);
  }
}

TEST(TrayIcon, UnreadableSettingsFileGivesTheCatsDisc) {
  // A broken settings file reads as the defaults: the cat's disc.
  test::write_config_bytes("{not json");
  EXPECT_EQ(make_icon().pixelColor(32, 32), QColor(0xF9, 0x73, 0x16));
}

TEST(TrayIcon, KeepsItsColourUntilRestartWhileTestBreakUsesTheNewBuddy) {
  test::remove_config();
  set_config("buddy", "puppy");
  test::FrontendHarness h(test::Kind::tray);
  set_config("buddy", "banana");
  h.choose("Test break now");
  // Asked for at 64 by 64, the size make_icon draws, so that (32, 32) is the middle of the disc
  // here as well.
  const QImage shown = h.tray->icon().icon().pixmap(64, 64).toImage();
  EXPECT_EQ(shown.pixelColor(32, 32), QColor(0xD4, 0x86, 0x3A));
  ASSERT_EQ(h.spawned.size(), 1u);
  // Index 1 is the buddy, after the "--overlay" flag.
  EXPECT_EQ(h.spawned[0][1], "banana");
}

}  // namespace
}  // namespace kelvora
