// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "language/module/translations_link.h"
#include "log/categories.h"
#include "module_loader/module_loader.h"
#include "modules/translations_build.h"

namespace kelvora {
namespace {

const QString RESOURCE_DIR = QStringLiteral(KELVORA_TRANSLATIONS_RESOURCES);
const QString PREFIX = QStringLiteral("kelvora_");

// Qt reads this entry of the installed translations to set the layout direction; each
// translation answers "LTR" or "RTL".
[[maybe_unused]] constexpr const char* LAYOUT_DIRECTION =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool untranslated_locale(const QString& locale) {
  return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
         locale.startsWith(QLatin1String("C."));
}

QString bare_name(QString locale) {
  locale = locale.section(QLatin1Char('@'), 0, 0);
  return locale.section(QLatin1Char('.'), 0, 0);
}

QString language_of(const QString& name) {
  return name.section(QLatin1Char('_'), 0, 0);
}

// Registers the translations' resources by loading their module, once per process; false, with one
// line on stderr, when it is not there or not this build's.
bool load_translations() {
  static const bool loaded = load_module({KELVORA_TRANSLATIONS_MODULE, KELVORA_TRANSLATIONS_BUILD,
                                          "the translations, so the texts stay English"})
                                 .has_value();
  return loaded;
}

}  // namespace

QString process_env(const char* name) {
  return qEnvironmentVariable(name);
}

QStringList wanted_languages(const EnvFn& env) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = env(name);
    if (!locale.isEmpty()) break;
  }
  if (untranslated_locale(locale)) return {};
  QStringList wanted;
  for (const QString& entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    wanted << bare_name(entry);
  wanted << bare_name(locale);
  return wanted;
}

QString pick_language(const QStringList& wanted, const QStringList& shipped) {
  for (const QString& name : wanted) {
    const QString language = language_of(name);
    if (language == QLatin1String("en")) return {};
    if (shipped.contains(name)) return name;
    if (shipped.contains(language)) return language;
    for (const QString& other : shipped)
      if (language_of(other) == language) return other;
  }
  return {};
}

QStringList shipped_languages() {
  QStringList names;
  if (!load_translations()) return names;
  // Matched by hand: a name filter would compile a regular expression, and with it map PCRE's
  // half a megabyte into the tray process.
  const QStringList files = QDir(RESOURCE_DIR).entryList(QDir::Files);
  for (const QString& file : files)
    if (file.startsWith(PREFIX) && file.endsWith(QLatin1String(".qm")))
      names << file.mid(PREFIX.size()).chopped(3);
  return names;
}

bool install_language(QCoreApplication& app, const QString& language) {
  if (language.isEmpty()) return true;
  load_translations();
  auto* own = new QTranslator(&app);
  if (!own->load(PREFIX + language, RESOURCE_DIR)) {
    qCWarning(log_language,
              "kelvora: the %s translation is missing from this build; the texts stay English",
              qUtf8Printable(language));
    delete own;
    return false;
  }
  // Qt's own texts (standard buttons, context menus) where the system has them; without them
  // those few stay English.
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  // Installed last, so the program's own answer (the layout direction included) wins.
  QCoreApplication::installTranslator(own);
  return true;
}

void install_user_language(QCoreApplication& app) {
  // English first wants nothing of the translations: their module stays unloaded.
  const QStringList wanted = wanted_languages();
  if (wanted.isEmpty() || language_of(wanted.front()) == QLatin1String("en")) return;
  install_language(app, pick_language(wanted, shipped_languages()));
}

}  // namespace kelvora
