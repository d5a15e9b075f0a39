// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer child's last resort when it cannot load the module holding the database: it keeps
// its rows all the same, beside the history file, and the first writer that can (once Kelvora is
// whole again) takes them in.
#pragma once

namespace kelvora {

// Parks the history rows given as lines on standard input (event_line.h) beside the history
// file. 0, or 1 with one line on stderr.
int park_standard_input();

}  // namespace kelvora
