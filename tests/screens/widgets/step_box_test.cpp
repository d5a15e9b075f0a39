// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The minutes box: arrows step within the range and stop at its ends; typed text is never refused.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "screens/widgets/step_box.h"

namespace kelvora {
namespace {

// A fraction is dropped towards zero, so "-3.5" gives -3 and not -4, and ".5" gives 0. Spaces
// around the number, a plus sign and a bare trailing dot are accepted.
TEST(ReadWholeNumber, TextTable) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> expected;
  };
  // The last case has 20 digits, more than a 64-bit integer can hold, and must give no number
  // rather than a clamped or wrapped one.
  const Case cases[] = {
      {"200", 200},
      {"12.9", 12},
      {"-3.5", -3},
      {"-3", -3},
      {"0", 0},
      {" 45 ", 45},
      {"+7", 7},
      {".5", 0},
      {"5.", 5},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12a", std::nullopt},
      {"-", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_whole_number(QString::fromLatin1(c.text)), c.expected) << '"' << c.text << '"';
  }
}

// Clicks the up or down arrow where the style draws it, as a user would.
void click_arrow(StepBox& box, bool up) {
  // The style works out the arrow's place from this option, so its frame, symbols and sub-controls
  // must agree with the box on screen, or the click may miss the arrow.
  QStyleOptionSpinBox option;
  option.initFrom(&box);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  option.frame = true;
  const QRect arrow = box.style()->subControlRect(
      QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
  QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
}

TEST(StepBox, ArrowsStepAndStopAtTheEnds) {
  struct Case {
    int from, to, step;
    const char* start;
    bool up;
    const char* expected;
  };
  // The step is taken first and the result is then held to the range: 118 up is 123, held to 120,
  // and 200 down is 195, also held to 120, where clamping first would give 115. Text that is no
  // number goes to the low end, and 12.9 steps from 12 to 13.
  const Case cases[] = {
      {10, 120, 5, "60", true, "65"},   {10, 120, 5, "60", false, "55"},
      {10, 120, 5, "120", true, "120"}, {10, 120, 5, "10", false, "10"},
      {10, 120, 5, "118", true, "120"}, {10, 120, 5, "200", false, "120"},
      {10, 120, 5, "abc", true, "10"},  {1, 15, 1, "3", true, "4"},
      {1, 15, 1, "15", true, "15"},     {1, 15, 1, "1", false, "1"},
      {1, 15, 1, "12.9", true, "13"},
  };
  for (const Case& c : cases) {
    StepBox box(c.from, c.to, c.step);
    box.resize(120, 32);
    box.show();
    box.set_text(QString::fromLatin1(c.start));
    click_arrow(box, c.up);
    EXPECT_EQ(box.text(), QString::fromLatin1(c.expected))
        << c.start << (c.up ? " up" : " down") << " in " << c.from << ".." << c.to;
  }
}

TEST(StepBox, TypedTextIsKeptAsTyped) {
  StepBox box(10, 120, 5);
  box.show();
  box.set_text(QStringLiteral("60"));
  for (const char* typed : {"200", "12.9", "abc", "-3", ""}) {
    // Each round starts with the text of the one before, so it is cleared first.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QString::fromLatin1(typed));
    // Return and the loss of focus are the moments at which a Qt spin box normally corrects its
    // text.
    QTest::keyClick(&box, Qt::Key_Return);
    box.clearFocus();
    EXPECT_EQ(box.text(), QString::fromLatin1(typed));
  }
}

}  // namespace
}  // namespace kelvora
