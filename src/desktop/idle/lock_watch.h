// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds the lock services' reading, weighed against the idle source's input watch, into the
// snapshot the timer reads.
#pragma once

#include <memory>

#include "desktop/idle/idle_snapshot.h"
#include "desktop/idle/idle_source.h"
#include "desktop/idle/lock_evidence.h"
#include "desktop/idle/lock_state.h"

namespace kelvora {

// Lives as long as both `lock_state` and `source` do.
void watch_lock(LockState& lock_state, IdleSource& source, std::shared_ptr<IdleSnapshot> snapshot,
                LockEvidence::Clock::duration steady_for = STEADY_INPUT_FOR);

}  // namespace kelvora
