// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The input watch runs only while a believed lock is reported: a locked session is not the idle
// case whose wake-ups matter.
#include "desktop/idle/lock_watch.h"

namespace kelvora {

void watch_lock(LockState& lock_state, IdleSource& source, std::shared_ptr<IdleSnapshot> snapshot,
                LockEvidence::Clock::duration steady_for) {
  auto evidence = std::make_shared<LockEvidence>(steady_for);
  const auto store = [evidence, snapshot, source = &source] {
    snapshot->set_locked(evidence->locked(), IdleSnapshot::Clock::now());
    source->watch_input(evidence->wants_input());
  };
  QObject::connect(&lock_state, &LockState::changed, &source, [evidence, store](bool locked) {
    evidence->reported(locked, false);
    store();
  });
  QObject::connect(&lock_state, &LockState::locked_anew, &source, [evidence, store] {
    evidence->reported(true, true);
    store();
  });
  QObject::connect(&lock_state, &LockState::confirmed, &source, store);
  QObject::connect(&source, &IdleSource::input_sampled, &source,
                   [evidence, store](bool input_recent) {
                     evidence->input_sampled(input_recent, LockEvidence::Clock::now());
                     store();
                   });
}

}  // namespace kelvora
