// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The on/off settings: absent from the file until the user first changes one.
#pragma once

#include <string>

#include "settings/config.h"
#include "settings/setting_keys.h"

namespace kelvora {

// The switch `key` of `record`: its value when it is true or false; its default when absent. Any
// other value gives the default too, and `warning` (if given) receives one line saying so.
bool switch_on(const Json& record, const char* key, std::string* warning = nullptr);

}  // namespace kelvora
