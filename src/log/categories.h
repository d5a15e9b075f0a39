// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One logging category per module, and the message pattern every process role starts with.
// QT_LOGGING_RULES="kelvora.*.debug=true" turns on the debug lines; warnings are always on.
#pragma once

#include <QLoggingCategory>

namespace kelvora {

Q_DECLARE_LOGGING_CATEGORY(log_app)
Q_DECLARE_LOGGING_CATEGORY(log_busy)
Q_DECLARE_LOGGING_CATEGORY(log_history)
Q_DECLARE_LOGGING_CATEGORY(log_idle)
Q_DECLARE_LOGGING_CATEGORY(log_instance)
Q_DECLARE_LOGGING_CATEGORY(log_language)
Q_DECLARE_LOGGING_CATEGORY(log_modules)
Q_DECLARE_LOGGING_CATEGORY(log_screens)
Q_DECLARE_LOGGING_CATEGORY(log_settings)
Q_DECLARE_LOGGING_CATEGORY(log_timer)
Q_DECLARE_LOGGING_CATEGORY(log_tray)

// The pattern a process starts with when QT_MESSAGE_PATTERN does not name one: a warning is the
// bare line users have always read, a debug line says which category it came from.
inline constexpr char MESSAGE_PATTERN[] = "%{if-debug}%{category}: %{endif}%{message}";

// A line of another library (Qt's "qt.qpa.xcb", …) keeps its category in front, as Qt's own
// pattern prints it; Kelvora's lines and debug lines come back as they are.
QString with_foreign_category(QtMsgType type, const char* category, const QString& message);

// Sets MESSAGE_PATTERN unless the user set QT_MESSAGE_PATTERN, which then wins, and puts other
// libraries' categories back in front of their lines. Call first thing in main, before anything
// can log.
void use_message_pattern();

}  // namespace kelvora
