// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One kind of break as the timer runs it: a count of work of its own and the point at which the
// break falls due. What a due break meets is each kind's own rule.
#pragma once

#include <chrono>

namespace kelvora {

struct Schedule {
  // Work since the count last restarted, a second a pass. Negative after a call put the break
  // off by more than its interval, and for the eye breaks while a long break's screen is up.
  std::chrono::seconds count{0};
  // The count at which the break falls due.
  std::chrono::seconds due_at{0};

  std::chrono::seconds left() const { return due_at - count; }
  bool due() const { return count >= due_at; }
};

}  // namespace kelvora
