// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock reading, weighed against input. Set aside it stays until a lock service reports a lock
// anew: the idle readings go on counting time away meanwhile, so a real lock behind a stuck one
// still counts as away, and only the hold of a break screen over it is lost.
#include "desktop/idle/lock_evidence.h"

namespace kelvora {

void LockEvidence::reported(bool locked, bool anew) {
  if (!locked || anew) {
    _set_aside = false;
    _steady_since.reset();
  }
  _reported = locked;
}

void LockEvidence::input_sampled(bool input_recent, Clock::time_point now) {
  if (!wants_input()) return;
  if (!input_recent) {
    _steady_since.reset();
    return;
  }
  if (!_steady_since) _steady_since = now;
  if (now - *_steady_since >= _steady_for) _set_aside = true;
}

}  // namespace kelvora
