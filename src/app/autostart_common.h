// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the per-platform login-entry files share; not for use outside them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/autostart.h"

namespace kelvora {

// One line on stderr: the entry at `where` could not be added, and why.
void report_autostart_failure(const QString& where, const QString& reason);

// Writes `text` (the entry for `program`, nullopt when the path cannot be written in it) to a new
// file at `path`, creating its folder. A file already there, even a link pointing nowhere, is the
// user's and is left exactly as it is.
AutostartResult write_login_file(const QString& path, const std::optional<std::string>& text,
                                 const QString& program);

}  // namespace kelvora
