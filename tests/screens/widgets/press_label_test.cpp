// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The press label draws its text without a text document, and looks and measures exactly as a
// label that takes the focus, which lays its text out in one, drew it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "screens/theme/theme.h"
#include "screens/widgets/focus_mark.h"
#include "screens/widgets/press_label.h"

namespace kelvora {
namespace {

// Whether `label` has made the text document a label keeps for text it lays out that way.
bool has_document(const QLabel& label) {
  for (const QObject* child : label.children())
    if (child->inherits("QWidgetTextControl")) return true;
  return false;
}

// `label` as the break screen colours its links, beside another link in a row of a window, at
// its size hint; focused from the keyboard when `focus` is set.
QImage painted(QLabel& label, Qt::LayoutDirection direction, bool focus) {
  QWidget window;
  window.setLayoutDirection(direction);
  theme::set_colors(window, theme::MIST, theme::NAVY);
  auto* row = new QHBoxLayout(&window);
  auto* other = new PressLabel(
      QStringLiteral("other"), [] {}, &window);
  focus_from_keyboard(*other);
  row->addWidget(other);
  label.setParent(&window);
  label.setFont(theme::font(13));
  theme::set_colors(label, theme::MIST, theme::NAVY);
  focus_from_keyboard(label);
  row->addWidget(&label);
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  label.resize(label.sizeHint());
  other->setFocus();
  if (focus) {
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(label.hasFocus());
  }
  QImage image = label.grab().toImage();
  label.setParent(nullptr);
  return image;
}

TEST(PressLabelTest, DrawsWithoutADocumentAsTheFocusableLabelDrewWithOne) {
  struct Case {
    const char* text;
    Qt::LayoutDirection direction;
  };
  const Case cases[] = {{"skip", Qt::LeftToRight},
                        {"snooze 30 min", Qt::LeftToRight},
                        {"30分スヌーズ", Qt::LeftToRight},
                        {"تأجيل 30 دقيقة", Qt::RightToLeft}};
  for (const Case& c : cases) {
    QImage unfocused;
    for (const bool focus : {false, true}) {
      SCOPED_TRACE(std::string(c.text) + (focus ? ", focused" : ""));
      const QString text = QString::fromUtf8(c.text);
      QLabel old;
      old.setFocusPolicy(Qt::TabFocus);
      old.setText(text);
      PressLabel now(text, [] {});
      const QImage want = painted(old, c.direction, focus);
      const QImage got = painted(now, c.direction, focus);
      ASSERT_TRUE(has_document(old));
      EXPECT_FALSE(has_document(now));
      EXPECT_EQ(now.sizeHint(), old.sizeHint());
      ASSERT_EQ(got.size(), want.size());
      EXPECT_TRUE(got == want);
      // The focus mark really shows.
      if (!focus)
        unfocused = want;
      else
        EXPECT_FALSE(want == unfocused);
    }
  }
}

}  // namespace
}  // namespace kelvora
