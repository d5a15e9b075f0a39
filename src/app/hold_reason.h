// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a reading of the busy signals means to the timer: why a due break waits, in the words the
// status line shows, or no hold at all.
#pragma once

#include <optional>
#include <string>

#include "desktop/busy/busy_reason.h"

namespace kelvora {

// Only a known reason holds: "not busy", no answer and a value this program does not know all
// let the break come.
std::optional<std::string> hold_reason(std::optional<BusyReason> reading);

}  // namespace kelvora
