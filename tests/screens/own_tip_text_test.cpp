// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An own tip on the break screen: as written, wrapped to its column, at most three lines, and cut
// with an ellipsis only when there is more.
#include "screens/own_tip_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>

#include "screens/theme/theme.h"

namespace kelvora {
namespace {

constexpr int WIDTH = 680;
const QChar ELLIPSIS(0x2026);

TEST(OwnTipText, WrapsKeepsTheUsersBreaksAndCutsAfterThreeLines) {
  const QFont font = theme::font(22);
  const QString sentence = QStringLiteral("Stand up, stretch and look at something far away. ");
  struct Case {
    QString tip;
    int lines;
    bool cut;
    QString exactly;  // when not empty, the whole result
  };
  const Case cases[] = {
      {QStringLiteral("Drink water"), 1, false, QStringLiteral("Drink water")},
      // Markup and spaces inside stay as typed; spaces around it go.
      {QStringLiteral("  <b>Breathe</b>  &amp; smile "), 1, false,
       QStringLiteral("<b>Breathe</b>  &amp; smile")},
      {QStringLiteral("One\nTwo"), 2, false, QStringLiteral("One\nTwo")},
      {QStringLiteral("One\r\nTwo\rThree"), 3, false, QStringLiteral("One\nTwo\nThree")},
      {sentence.repeated(2).trimmed(), 2, false, {}},
      // Four lines of the user's own: the last two share the third line, which fits.
      {QStringLiteral("A\nB\nC\nD"), 3, false, QStringLiteral("A\nB\nC D")},
      {sentence.repeated(6).trimmed(), 3, true, {}},
      {QStringLiteral("One\nTwo\n") + sentence.repeated(2), 3, true, {}},
      // A word longer than the column is broken inside.
      {QString(200, QChar('w')), 3, true, {}},
  };
  const QFontMetrics metrics(font);
  for (const Case& c : cases) {
    const QString shown = own_tip_text(c.tip, font, WIDTH);
    SCOPED_TRACE(shown.toStdString());
    const QStringList lines = shown.split('\n');
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(shown.endsWith(ELLIPSIS), c.cut);
    EXPECT_EQ(shown.count(ELLIPSIS), c.cut ? 1 : 0);
    if (!c.exactly.isEmpty()) {
      EXPECT_EQ(shown, c.exactly);
    }
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), WIDTH);
    // What is shown is the tip's own beginning: nothing added, nothing reordered.
    EXPECT_TRUE(c.tip.simplified().startsWith(lines.front().simplified()));
  }
}

}  // namespace
}  // namespace kelvora
