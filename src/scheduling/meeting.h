// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meeting test: is a known video-call or chat application running?
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kelvora {

// Whole, lower-case process names of meeting and chat applications.
bool is_meeting_process(std::string_view lower_name);

// True when any of these names (lower-cased here) is a meeting application.
bool any_meeting_process(const std::set<std::string>& names);

// Lists the running processes; false when the listing is missing or fails.
bool is_in_meeting();

}  // namespace kelvora
