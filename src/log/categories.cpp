// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log/categories.h"

#include <QtGlobal>
#include <cstring>

namespace kelvora {

// Debug is off until a rule turns it on: a custom category would otherwise print it by default.
Q_LOGGING_CATEGORY(log_app, "kelvora.app", QtInfoMsg)
Q_LOGGING_CATEGORY(log_busy, "kelvora.busy", QtInfoMsg)
Q_LOGGING_CATEGORY(log_history, "kelvora.history", QtInfoMsg)
Q_LOGGING_CATEGORY(log_idle, "kelvora.idle", QtInfoMsg)
Q_LOGGING_CATEGORY(log_instance, "kelvora.instance", QtInfoMsg)
Q_LOGGING_CATEGORY(log_language, "kelvora.language", QtInfoMsg)
Q_LOGGING_CATEGORY(log_modules, "kelvora.modules", QtInfoMsg)
Q_LOGGING_CATEGORY(log_screens, "kelvora.screens", QtInfoMsg)
Q_LOGGING_CATEGORY(log_settings, "kelvora.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(log_timer, "kelvora.timer", QtInfoMsg)
Q_LOGGING_CATEGORY(log_tray, "kelvora.tray", QtInfoMsg)

namespace {

// The handler that was in place before name_foreign_categories; it stays null until
// use_message_pattern swaps the two, and every line is still passed on to it.
QtMessageHandler qt_handler = nullptr;

void name_foreign_categories(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  qt_handler(type, context, with_foreign_category(type, context.category, message));
}

}  // namespace

QString with_foreign_category(QtMsgType type, const char* category, const QString& message) {
  // Debug lines are left alone because MESSAGE_PATTERN already prints their category, which would
  // then appear twice. "default" is what Qt calls a plain qWarning(), so it names no library. The
  // 8 takes in the dot: "kelvora.tray" matches, "kelvorax" does not.
  if (type == QtDebugMsg || !category || std::strcmp(category, "default") == 0 ||
      std::strncmp(category, "kelvora.", 8) == 0)
    return message;
  return QString::fromUtf8(category) + QStringLiteral(": ") + message;
}

void use_message_pattern() {
  // Leaving here also skips the handler, so a user's pattern gets each message unprefixed.
  if (qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN")) return;
  qSetMessagePattern(QString::fromLatin1(MESSAGE_PATTERN));
  // Installed once: a second call would get name_foreign_categories back as the previous handler,
  // and it would then call itself without end.
  if (!qt_handler) qt_handler = qInstallMessageHandler(name_foreign_categories);
}

}  // namespace kelvora
