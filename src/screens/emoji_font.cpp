#include "screens/emoji_font.h"

#include <QFontInfo>
#include <QStringList>

namespace kelvora {

QFont with_emoji(QFont font) {
  // The family the system actually draws (Nimbus Sans for Helvetica): a substituted name first
  // in the list would not resolve, and every character, spaces included, would then come from
  // the emoji font.
  const QString drawn = QFontInfo(font).family();
  font.setFamilies({drawn, QStringLiteral("Noto Color Emoji")});
  return font;
}

}  // namespace kelvora
