// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared label as the screens draw it: its own Navy box, its text in the colour asked for.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>

#include "screens/theme/theme.h"
#include "screens/widgets/label.h"

namespace kelvora {
namespace {

TEST(LabelTest, DrawsItsTextInItsColourOnNavyOverAnyParentBackground) {
  struct Case {
    const char* color;
    QFont font;
  };
  const Case cases[] = {{theme::SUN, theme::font(28, true)},
                        {theme::MIST, theme::font(13)},
                        {theme::PINK, theme::font(11, true)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    // A parent of another colour: the label must fill its own box, not show the parent through.
    QWidget parent;
    theme::set_colors(parent, theme::WHITE, theme::SILVER);
    QLabel* label = make_label(QStringLiteral("skip 2:30"), c.font, c.color, &parent);
    EXPECT_EQ(label->parent(), &parent);
    EXPECT_EQ(label->font(), c.font);
    EXPECT_FALSE(label->wordWrap());
    label->resize(label->sizeHint());
    const QImage image = label->grab().toImage();
    int navy = 0;
    int text = 0;
    int parent_colour = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        navy += pixel == QColor(theme::NAVY);
        text += pixel == QColor(c.color);
        parent_colour += pixel == QColor(theme::SILVER);
      }
    }
    EXPECT_GT(navy, image.width() * image.height() / 2);
    EXPECT_GT(text, 0) << "no pixel of the text colour";
    EXPECT_EQ(parent_colour, 0) << "the parent shows through";
  }
}

}  // namespace
}  // namespace kelvora
