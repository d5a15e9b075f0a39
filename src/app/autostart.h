// Starting at login: the freedesktop autostart entry that starts the tray role with the desktop.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "settings/config.h"

namespace kelvora {

// Where desktops look for the entry: $XDG_CONFIG_HOME/autostart/kelvora.desktop, with
// ~/.config in place of an unset, empty or relative $XDG_CONFIG_HOME.
QString autostart_path();

// The entry's text, starting `program` with no arguments; nullopt when `program` is not an
// absolute path or holds a control character, which no entry can carry safely.
std::optional<std::string> autostart_entry(const QString& program);

enum class AutostartResult { written, kept, failed };

// Writes the entry for `program` unless an entry is already there: one the user edited or turned
// off (Hidden=true) is theirs and stays exactly as it is. A failure is one line on stderr.
AutostartResult add_autostart(const QString& program);

// What follows the first pick of a buddy: from now on the desktop starts this executable at login
// (the entry's failure stops nothing), then `next` runs with the record the picker wrote.
int after_first_pick(const Json& picked, const std::function<int(const Json&)>& next);

}  // namespace kelvora
