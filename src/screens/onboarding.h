// The first-run buddy picker.
#pragma once

#include <functional>

#include "settings/config.h"

namespace kelvora {

// Shows the full-screen picker and runs its event loop. When a buddy was picked, calls
// `on_complete` with the record that was written and returns its result; returns 0 when the
// picker was closed without a choice.
int show_onboarding(const std::function<int(const Json&)>& on_complete);

}  // namespace kelvora
