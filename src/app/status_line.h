// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one line `kelvora --status` prints, for a person or a status bar.
#pragma once

#include <QDateTime>
#include <string>

#include "scheduling/break_timer.h"

namespace kelvora {

// "next break in 12 min (14:35)", "held: a full-screen window since 14:05", "outside work
// hours until Mon 09:00" or, for a break whose screen could not be started, "break due, not
// shown: trying again in 10 min (14:45)"; times on `now`'s clock, day names in English so scripts
// can read them.
std::string status_line(const TimerStatus& status, const QDateTime& now);

}  // namespace kelvora
