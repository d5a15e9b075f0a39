// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The snooze deadline kept under `snooze_until` in the settings file.
#pragma once

#include <functional>

#include "settings/local_time.h"

namespace kelvora {

using NowFn = std::function<LocalDateTime()>;

// Stores now + minutes as the deadline, replacing any earlier one. Throws ConfigWriteError.
void snooze(int minutes, const NowFn& now = local_now);

// True while a stored deadline lies in the future. A deadline that has passed is cleared
// (only if the file still holds that same deadline). Never fails: any failure answers false.
bool is_snoozed(const NowFn& now = local_now);

}  // namespace kelvora
