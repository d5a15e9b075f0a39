// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the history of breaks lives: the platform's data folder, under "kelvora".
#pragma once

#include <string>

namespace kelvora {

// $XDG_DATA_HOME/kelvora/history.sqlite3 (by default ~/.local/share/kelvora/) on Linux; the
// platform's data folder elsewhere. Worked out afresh on each call.
std::string history_path();

}  // namespace kelvora
