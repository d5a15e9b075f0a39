// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/load_screens.h"

#include "module_loader/module_loader.h"
#include "modules/screens_build.h"

namespace kelvora {
namespace {

constexpr const char* NAME = "kelvora-screens";

}  // namespace

const ScreensApi* screens_module() {
  // The static is initialised once, even with callers on several threads. A failed load is kept
  // too: later calls return the same nullptr and do not try again.
  static const ScreensApi* api = []() -> const ScreensApi* {
    const std::optional<QFunctionPointer> entry =
        load_module({NAME, KELVORA_SCREENS_BUILD, "the screens' module", KELVORA_SCREENS_ENTRY});
    if (!entry) return nullptr;
    return reinterpret_cast<const ScreensApi* (*)()>(*entry)();
  }();
  return api;
}

ModuleCheck check_screens_module() {
  // Same name and build as the load above, so both judge by the same terms.
  return check_module(NAME, KELVORA_SCREENS_BUILD);
}

}  // namespace kelvora
