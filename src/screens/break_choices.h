// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the settings file asks of a break screen beyond its buddy and length: the tip and whether
// the break is strict.
#pragma once

#include "screens/tip_choice.h"
#include "settings/config.h"

namespace kelvora {

// Which break the screen shows: a long break with a stretch tip, or an eye break with an eye tip.
enum class ScreenKind { long_break, eye_break };

struct BreakChoices {
  Tip tip;
  // No "skip" or "snooze 30 min", and "Done — back to work" only once half the break has passed.
  bool strict = false;
};

// The choices of `record` for a break of `kind`: a tip of that kind (stretch or eye) picked from
// the own ones and, unless turned off, the built-in ones. A bad value of a key is told on stderr
// in one line and counts as its default.
BreakChoices read_break_choices(const Json& record, ScreenKind kind = ScreenKind::long_break,
                                const RandomIndex& random = random_index);

}  // namespace kelvora
