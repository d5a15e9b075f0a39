// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/break_choices.h"

#include <string>

#include "log/categories.h"
#include "screens/eye_tips.h"
#include "screens/stretch_tips.h"
#include "settings/setting_keys.h"
#include "settings/switches.h"
#include "settings/text_list.h"

namespace kelvora {

BreakChoices read_break_choices(const Json& record, ScreenKind kind, const RandomIndex& random) {
  const bool eye = kind == ScreenKind::eye_break;
  std::string warning;
  // Run after each read: emptying the shared string keeps one key's message from being logged
  // again for the next, and "%s" keeps a percent sign in the text from being taken as a format.
  const auto warn = [&warning] {
    if (!warning.empty()) qCWarning(log_settings, "%s", warning.c_str());
    warning.clear();
  };
  const std::vector<std::string> own =
      read_text_list(record, eye ? OWN_EYE_TIPS : OWN_TIPS, &warning);
  warn();
  const bool builtin = switch_on(record, BUILTIN_TIPS, &warning);
  warn();
  const bool strict = switch_on(record, STRICT_BREAKS, &warning);
  warn();
  // The condition chooses between two calls, not two tables, so the tables need not share a type.
  return {
      eye ? pick_tip(EYE_TIPS, own, builtin, random) : pick_tip(STRETCH_TIPS, own, builtin, random),
      strict};
}

}  // namespace kelvora
