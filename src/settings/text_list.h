// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings that hold a list of texts, such as the user's own tips.
#pragma once

#include <string>
#include <vector>

#include "settings/config.h"

namespace kelvora {

// The texts stored under `key` in `record`, in their order and as written; entries that hold
// nothing but white space are left out. Absent or null: none. Any other value (not a list, or a
// list with an entry that is not text) counts as none, and `warning` (if given) receives one line
// saying so.
std::vector<std::string> read_text_list(const Json& record, const char* key,
                                        std::string* warning = nullptr);

}  // namespace kelvora
