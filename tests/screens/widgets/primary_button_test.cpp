// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The primary button shared by the break screen, the settings window, the picker and the History
// window: its look, and, painted by hand, exactly the look and size the style sheet it replaces
// gave it, in every state it is seen in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "screens/theme/theme.h"
#include "screens/widgets/primary_button.h"

namespace kelvora {
namespace {

// The button as the screens styled it before: one style sheet per button.
std::unique_ptr<QPushButton> sheet_button(const QString& text, PrimaryButton::Look look) {
  auto button = std::make_unique<QPushButton>(text);
  button->setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: none;"
                                " padding: %3px %4px; }"
                                "QPushButton:hover, QPushButton:pressed { background-color: %5; }")
                            .arg(theme::PINK, theme::WHITE)
                            .arg(look.pad_y)
                            .arg(look.pad_x)
                            .arg(theme::DEEP_PINK));
  button->setFont(theme::font(look.points, true));
  return button;
}

// One button in a window of its own, at its size hint, in the state `set` puts it in.
QImage painted(QPushButton& button, const std::function<void(QPushButton&)>& set) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(10, 10, 10, 10);
  auto* other = new QPushButton(QStringLiteral("other"), &window);
  column->addWidget(other);
  button.setParent(&window);
  column->addWidget(&button);
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  button.resize(button.sizeHint());
  // The pointer and the focus rest on the other button unless the state moves them.
  other->setFocus();
  QTest::mouseMove(other, other->rect().center());
  QTest::qWait(20);
  if (set) set(button);
  QImage image = button.grab().toImage();
  button.setParent(nullptr);
  return image;
}

QColor face(QPushButton& button) {
  return button.grab().toImage().pixelColor(2, 2);
}

TEST(PrimaryButtonTest, FlatPinkThatTurnsDeepPinkWhilePressedOrUnderThePointer) {
  QWidget window;
  window.resize(400, 200);
  auto* button = new PrimaryButton("Save settings", {14, 20, 10}, &window);
  button->move(100, 50);
  button->resize(button->sizeHint());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_EQ(face(*button), QColor(theme::PINK));
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_EQ(face(*button), QColor(theme::DEEP_PINK)) << "pressed";
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_EQ(face(*button), QColor(theme::PINK)) << "released";

  QTest::mouseMove(&window, button->geometry().center());
  QTRY_VERIFY(button->underMouse());
  EXPECT_EQ(face(*button), QColor(theme::DEEP_PINK)) << "pointer over it";
  QTest::mouseMove(&window, QPoint(5, 5));
  QTRY_VERIFY(!button->underMouse());
  EXPECT_EQ(face(*button), QColor(theme::PINK)) << "pointer gone";
}

TEST(PrimaryButtonTest, WhiteBoldHelveticaWithPaddingHandCursorAndKeyboardReach) {
  PrimaryButton button("Done", {16, 24, 12});
  EXPECT_EQ(button.font().family(), "Helvetica");
  EXPECT_EQ(button.font().pointSize(), 16);
  EXPECT_TRUE(button.font().bold());
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  // Keyboard users can reach the settings window's and the picker's buttons with Tab.
  EXPECT_EQ(button.focusPolicy() & Qt::TabFocus, Qt::TabFocus);

  const QFontMetrics metrics(button.font());
  const QSize hint = button.sizeHint();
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

TEST(PrimaryButtonTest, LooksAndMeasuresAsTheStyleSheetDrewIt) {
  struct State {
    const char* name;
    std::function<void(QPushButton&)> set;
  };
  const State states[] = {
      {"plain", nullptr},
      {"pointer over it",
       [](QPushButton& b) {
         QTest::mouseMove(&b, b.rect().center());
         QTest::qWait(20);
       }},
      {"held down", [](QPushButton& b) { b.setDown(true); }},
      {"focus from the keyboard",
       [](QPushButton& b) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         EXPECT_TRUE(b.hasFocus());
       }},
  };
  struct Case {
    const char* text;
    PrimaryButton::Look look;
  };
  const Case cases[] = {{"Done — back to work", {16, 24, 12}},
                        {"Save settings", {14, 20, 10}},
                        {"Choose this one", {15, 20, 10}},
                        {"Clear history…", {13, 16, 8}}};
  for (const Case& c : cases) {
    QImage plain;
    for (const State& s : states) {
      SCOPED_TRACE(std::string(c.text) + ", " + s.name);
      auto old = sheet_button(QString::fromUtf8(c.text), c.look);
      PrimaryButton now(QString::fromUtf8(c.text), c.look);
      EXPECT_EQ(now.sizeHint(), old->sizeHint());
      EXPECT_EQ(now.minimumSizeHint(), old->minimumSizeHint());
      const QImage want = painted(*old, s.set);
      const QImage got = painted(now, s.set);
      ASSERT_EQ(got.size(), want.size());
      EXPECT_TRUE(got == want);
      // Each state is really reached: it changes the picture.
      if (!s.set)
        plain = want;
      else
        EXPECT_FALSE(want == plain);
    }
  }
}

}  // namespace
}  // namespace kelvora
