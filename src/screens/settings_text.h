// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's texts, translated in the one context its parts (the pages, the eye row,
// the tip lists) share.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvora {

// `english`, marked where it is written with QT_TRANSLATE_NOOP("SettingsWindow", ...), in the
// user's language.
inline QString settings_text(const char* english) {
  return QCoreApplication::translate("SettingsWindow", english);
}

}  // namespace kelvora
