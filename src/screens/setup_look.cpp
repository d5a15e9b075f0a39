/*
 * Turns the palette's colour and font constants into ready-made Qt fonts and stylesheet text; the
 * button helper gets its bold font from the same function that callers use for labels.
 */
#include "screens/setup_look.h"

#include "screens/theme.h"

namespace kelvora {

QFont setup_font(int points, bool bold) {
  QFont font(QString::fromLatin1(theme::FontFamily), points);
  font.setBold(bold);
  return font;
}

QString text_style(const char* color) {
  return QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(color));
}

void make_primary_button(QPushButton& button, int points) {
  button.setFont(setup_font(points, true));
  button.setCursor(Qt::PointingHandCursor);
  // Arguments bind by placeholder number, not by position in the text: %1 is Pink, %2 DeepPink, %3
  // White.
  button.setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %3; border: none; "
                                      "padding: 10px 20px; }"
                                      "QPushButton:hover, QPushButton:pressed { background: %2; }")
                           .arg(QLatin1String(theme::Pink), QLatin1String(theme::DeepPink),
                                QLatin1String(theme::White)));
}

}  // namespace kelvora
