// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting at login: the tray role starts with the desktop, through the desktop's own switch
// (a freedesktop autostart entry, a macOS LaunchAgent, the Windows Run key).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "settings/config.h"

namespace kelvora {

// Where this system's entry goes. Linux and BSD: $XDG_CONFIG_HOME/autostart/kelvora.desktop,
// with ~/.config in place of an unset, empty or relative $XDG_CONFIG_HOME. macOS:
// ~/Library/LaunchAgents/<app id>.plist. Windows: the Run key's value, named after the app.
QString autostart_path();

// The freedesktop entry's text, starting `program` with no arguments; nullopt when `program` is
// not an absolute path or holds a control character, which no entry can carry safely.
std::optional<std::string> autostart_entry(const QString& program);

// The LaunchAgent's property list starting `program` at login, labelled with the app id; nullopt
// when `program` is not an absolute path or holds a control character.
std::optional<std::string> launch_agent_plist(const QString& program);

// The Run value's text: the program's path with backslashes, in double quotes so that a path with
// spaces stays one program; nullopt unless `program` is an absolute Windows path (drive or
// network share) without quotes or control characters.
std::optional<QString> run_value(const QString& program);

enum class AutostartResult { written, kept, failed };

// Writes the entry for `program` unless an entry is already there: one the user edited or turned
// off is theirs and stays exactly as it is. A failure is one line on stderr.
AutostartResult add_autostart(const QString& program);

// What follows the first pick of a buddy: from now on the desktop starts this executable at login
// (the entry's failure stops nothing), then `next` runs with the record the picker wrote.
int after_first_pick(const Json& picked, const std::function<int(const Json&)>& next);

}  // namespace kelvora
