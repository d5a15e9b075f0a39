// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command line Kelvora takes or gives: the process roles, the requests a second start
// hands to the running copy, and the children's command lines. Matching is exact and
// case-sensitive.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scheduling/break_settings.h"

namespace kelvora {

enum class Role {
  overlay,
  eye_break,
  settings,
  history_window,
  export_history,
  record,  // the history writer: rows on standard input, from the tray process
  tray,
  help,
  version
};

// What the user can ask of the running copy: the tray menu's entries, and the launcher's actions.
// `status` asks for a line on where the timer stands; it stands for no menu entry.
enum class Action { show_settings, show_history, test_break, reset_timer, snooze, quit, status };

struct Request {
  Action action = Action::show_settings;
  int minutes = 0;  // snooze only
  bool operator==(const Request&) const = default;
};

struct CommandLine {
  Role role = Role::tray;
  std::string buddy;               // overlay and eye break only
  std::int64_t seconds = 0;        // overlay and eye break only
  std::optional<Request> request;  // tray only: an action flag, carried out by the running copy
  std::string error;  // set when the overlay's or eye break's seconds are not a whole number
};

// One action flag, as the launcher's actions and --help show it.
struct ActionFlag {
  const char* flag;
  Action action;
  int minutes;
  const char* text;  // the menu entry it stands for, in English
};
inline constexpr std::array<ActionFlag, 8> ACTION_FLAGS = {{
    {"--test-break", Action::test_break, 0, QT_TRANSLATE_NOOP("TrayMenu", "Test break now")},
    {"--reset-timer", Action::reset_timer, 0, QT_TRANSLATE_NOOP("TrayMenu", "Reset timer")},
    {"--snooze=30", Action::snooze, 30, QT_TRANSLATE_NOOP("TrayMenu", "Snooze 30 minutes")},
    {"--snooze=60", Action::snooze, 60, QT_TRANSLATE_NOOP("TrayMenu", "Snooze 1 hour")},
    {"--snooze=120", Action::snooze, 120, QT_TRANSLATE_NOOP("TrayMenu", "Snooze 2 hours")},
    {"--history", Action::show_history, 0, QT_TRANSLATE_NOOP("TrayMenu", "History…")},
    {"--show-settings", Action::show_settings, 0, QT_TRANSLATE_NOOP("TrayMenu", "Settings…")},
    {"--quit", Action::quit, 0, QT_TRANSLATE_NOOP("TrayMenu", "Quit Kelvora")},
}};

// Asks the running copy for one line: when the next break comes, or what holds it.
inline constexpr const char* STATUS_FLAG = "--status";

// The row of ACTION_FLAGS for `request`; null for a request none stands for.
const ActionFlag* action_flag(const Request& request);

// `args` are the arguments after the executable's path. Any line that is none of these starts
// the tray.
CommandLine parse_command_line(const std::vector<std::string>& args);

// Decimal whole number with an optional sign; nullopt on anything else or on overflow.
std::optional<std::int64_t> parse_whole_number(std::string_view text);

// The break screen's command line: --overlay for a long break, --eye-break for an eye break.
std::vector<std::string> overlay_command(const BreakRequest& request);
// The settings window's command line.
std::vector<std::string> settings_command();
// The History window's command line.
std::vector<std::string> history_command();
// The history writer's command line (see record_child.h).
std::vector<std::string> record_command();

// A request as one line on the hand-over channel (no newline), and back. `parse_request` takes
// exactly the lines `request_line` makes.
std::string request_line(const Request& request);
std::optional<Request> parse_request(std::string_view line);

// What --help prints, in the user's language; the flags themselves stay as they are.
std::string help_text();

}  // namespace kelvora
