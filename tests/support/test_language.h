// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A language installed for the length of a test, for tests that link kelvora_language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "language/language.h"

namespace kelvora::test {

// Replaces the installed translations with `language`'s ("" for English). False when the
// language could not be installed.
inline bool use_language(const QString& language) {
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  return language.isEmpty() || install_language(*qApp, language);
}

#ifdef KELVORA_LANGUAGES
// English ("") and every language the program ships, as the build lists them.
inline QStringList every_language() {
  return QStringList{QString()} + QStringLiteral(KELVORA_LANGUAGES).split(' ');
}
#endif

}  // namespace kelvora::test
