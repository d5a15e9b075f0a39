// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen loads only the theme's type: every font file the process has mapped once the
// screen is built and painted belongs to the family the theme draws. A font of another family is
// set up on the screen's way to its first frame for nothing, and costs time and memory there.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <QWidget>
#include <string>

#include "screens/break_overlay.h"
#include "screens/overlay/overlay_controls.h"
#include "screens/theme/theme.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// The font files the process has mapped, as /proc/self/maps names them.
QSet<QString> mapped_font_files() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QSet<QString> files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) continue;
    const QString path = QString::fromUtf8(line.mid(slash));
    if (path.contains(QLatin1String("/fonts/"))) files.insert(path);
  }
  return files;
}

// The families fontconfig knows the file at `path` by; empty for a file it does not list.
QSet<QString> families_of(const QString& path) {
  QSet<QString> families;
  FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  if (!fonts) return families;
  const QByteArray wanted = path.toUtf8();
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    if (wanted != reinterpret_cast<const char*>(file)) continue;
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
         ++n)
      families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
  }
  return families;
}

TEST(OverlayFontsTest, BuiltAndPaintedItMapsNoFontOutsideTheThemesFamily) {
  test::remove_config();
  // The toolkit names a family with its foundry when several foundries have it: "Nimbus Sans
  // [urw]".
  const QString drawn = QFontInfo(theme::font(13)).family().section(QLatin1String(" ["), 0, 0);
  ASSERT_FALSE(drawn.isEmpty());
  struct Case {
    const char* buddy;
    int seconds;
  };
  const Case cases[] = {{"cat", 120}, {"puppy", 65}, {"banana", 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buddy);
    BreakOverlay overlay(c.buddy, c.seconds);
    overlay.build();
    ASSERT_NE(overlay.window(), nullptr);
    overlay.window()->resize(1920, 1080);
    const QImage frame = overlay.window()->grab().toImage();
    ASSERT_FALSE(frame.isNull());
    const QSet<QString> files = mapped_font_files();
    EXPECT_FALSE(files.isEmpty()) << "the screen's text was drawn from no mapped font file";
    for (const QString& file : files)
      EXPECT_TRUE(families_of(file).contains(drawn))
          << file.toStdString() << " is not " << drawn.toStdString();
  }
  test::flush_deferred_deletes();
}

}  // namespace
}  // namespace kelvora
