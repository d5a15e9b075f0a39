// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The primary-button look shared by the break screen, the settings window and the picker.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "screens/theme/theme.h"

namespace kelvora {
namespace {

// Checks the shared primary-button style by what it paints and by the properties it leaves on a
// plain QPushButton. One test shows a real window and samples the button's fill while the mouse
// presses, releases, enters and leaves; the other never shows its button and checks font, cursor,
// focus, size hint and text colour. Colours are read from a grabbed image, and the fill is sampled
// at (2, 2), inside the 20 by 10 padding, so the label can't colour the sample.
QColor face(QPushButton& button) {
  return button.grab().toImage().pixelColor(2, 2);
}

TEST(PrimaryButton, FlatPinkThatTurnsDeepPinkWhilePressedOrUnderThePointer) {
  QWidget window;
  window.resize(400, 200);
  auto* button = new QPushButton("Save settings", &window);
  theme::style_primary_button(*button, 14, 20, 10);
  button->move(100, 50);
  button->resize(button->sizeHint());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_EQ(face(*button), QColor(theme::PINK));
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_EQ(face(*button), QColor(theme::DEEP_PINK)) << "pressed";
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_EQ(face(*button), QColor(theme::PINK)) << "released";

  // The move is sent to the window, whose coordinates are the ones geometry() uses for a child.
  // The colour is read only once underMouse() has changed, because enter and leave may arrive
  // after the call returns.
  QTest::mouseMove(&window, button->geometry().center());
  QTRY_VERIFY(button->underMouse());
  EXPECT_EQ(face(*button), QColor(theme::DEEP_PINK)) << "pointer over it";
  QTest::mouseMove(&window, QPoint(5, 5));
  QTRY_VERIFY(!button->underMouse());
  EXPECT_EQ(face(*button), QColor(theme::PINK)) << "pointer gone";
}

TEST(PrimaryButton, WhiteBoldHelveticaWithPaddingHandCursorAndKeyboardReach) {
  QPushButton button("Done");
  theme::style_primary_button(button, 16, 24, 12);
  EXPECT_EQ(button.font().family(), "Helvetica");
  EXPECT_EQ(button.font().pointSize(), 16);
  EXPECT_TRUE(button.font().bold());
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  // Keyboard users can reach the settings window's and the picker's buttons with Tab.
  EXPECT_EQ(button.focusPolicy() & Qt::TabFocus, Qt::TabFocus);

  const QFontMetrics metrics(button.font());
  const QSize hint = button.sizeHint();
  // Padding counts on both sides: 2 * 24 = 48 pixels beyond the text's width, with up to 4 more
  // tolerated.
  EXPECT_GE(hint.width(), metrics.horizontalAdvance("Done") + 2 * 24);
  EXPECT_LE(hint.width(), metrics.horizontalAdvance("Done") + 2 * 24 + 4);
  EXPECT_GE(hint.height(), metrics.height() + 2 * 12);
  EXPECT_LE(hint.height(), metrics.height() + 2 * 12 + 4);

  // White text: some pixel of the face is white.
  button.resize(hint);
  const QImage image = button.grab().toImage();
  bool white = false;
  for (int y = 0; y < image.height() && !white; ++y)
    for (int x = 0; x < image.width() && !white; ++x)
      white = image.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(white);
}

}  // namespace
}  // namespace kelvora
