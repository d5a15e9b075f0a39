// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Breaks are put off while one of these applications runs; names are compared whole.
#include "scheduling/meeting.h"

#include <algorithm>
#include <array>

#include "scheduling/process_names.h"

namespace kelvora {
namespace {

constexpr std::array<std::string_view, 23> MEETING_PROCESSES = {
    "bjndesktop", "bluejeans",   "ciscowebexstart", "discord",   "discord.exe",
    "g2mstart",   "google meet", "gotomeeting",     "loom",      "microsoft teams",
    "skype",      "skype.exe",   "slack",           "slack.exe", "teams",
    "teams.exe",  "webex",       "webexmta",        "whereby",   "zoom",
    "zoomphone",  "zoomus",      "zoom.us",
};

// ASCII only: the C library's tolower follows the user's locale once the toolkit has set it, and
// in a Turkish one 'I' does not become 'i'.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

bool is_meeting_process(std::string_view lower_name) {
  return std::find(MEETING_PROCESSES.begin(), MEETING_PROCESSES.end(), lower_name) !=
         MEETING_PROCESSES.end();
}

bool any_meeting_process(const std::set<std::string>& names) {
  return std::any_of(names.begin(), names.end(),
                     [](const std::string& n) { return is_meeting_process(lower(n)); });
}

bool is_in_meeting() {
  if (!HAS_PROCESS_LIST()) return false;
  try {
    const auto names = running_process_names();
    return names && any_meeting_process(*names);
  } catch (...) {
    return false;
  }
}

}  // namespace kelvora
