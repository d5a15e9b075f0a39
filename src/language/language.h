// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the screens speak: the user's locale as gettext reads it, matched against the
// translations built into the program, with English (the source texts) as the fallback.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace kelvora {

// Reads one environment variable; empty when unset.
using EnvFn = std::function<QString(const char* name)>;
QString process_env(const char* name);

// The user's languages, most wanted first, as gettext reads them: the locale of messages is
// LC_ALL, else LC_MESSAGES, else LANG; "C" or "POSIX" (or none) means the untranslated texts and
// LANGUAGE is then ignored; otherwise LANGUAGE's colon-separated list comes first. Codesets and
// modifiers are dropped ("de_DE.UTF-8@euro" -> "de_DE").
QStringList wanted_languages(const EnvFn& env = process_env);

// The first of `wanted` that one of `shipped` serves: the same name, its bare language ("de_AT"
// -> "de"), or another country's variant of it ("pt" -> "pt_BR"). Empty for English: when
// English comes first or nothing matches.
QString pick_language(const QStringList& wanted, const QStringList& shipped);

// The languages the program ships, as the names of their translation files ("de", "pt_BR"). They
// are a module of the program's own, loaded by the first call here or of install_language.
QStringList shipped_languages();

// Installs the program's and Qt's own translations for `language` (empty: none, English) on the
// running application. Qt sets the layout direction from them, so Arabic runs right to left.
// Answers false and says why on stderr when the program's own file cannot be loaded.
bool install_language(QCoreApplication& app, const QString& language);

// The user's language from the environment, installed; the process roles call this at start.
void install_user_language(QCoreApplication& app);

}  // namespace kelvora
