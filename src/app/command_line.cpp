// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCoreApplication>
#include <charconv>
#include <string_view>

#include "app/identity.h"

namespace kelvora {
namespace {

// The summary as the root CMakeLists.txt sets it, here so that the translators see it.
constexpr const char* SUMMARY = QT_TRANSLATE_NOOP("Help", "Reminds you to take breaks and stretch");
// Compared as string_view, so the text itself is checked; comparing the two as plain pointers
// would compare addresses.
static_assert(std::string_view(SUMMARY) == std::string_view(APP_SUMMARY),
              "the summary for the translators differs from the one in CMakeLists.txt");

// The lookup happens at each call, so a translator has to be installed before the help text is
// built; without a match Qt hands back the English. The "Help" context must equal the one in the
// QT_TRANSLATE_NOOP marks, or no translation is found.
std::string help_line(const char* english) {
  return QCoreApplication::translate("Help", english).toStdString();
}

// The result points into the static table, so it stays valid for the whole run. Only a full match
// counts: "--snooze=45" gives null.
const ActionFlag* find_flag(std::string_view text) {
  for (const ActionFlag& flag : ACTION_FLAGS)
    if (text == flag.flag) return &flag;
  return nullptr;
}

}  // namespace

// Minutes must match as well, since three rows share the snooze action: snooze with 60 finds
// "--snooze=60", snooze with 45 finds nothing.
const ActionFlag* action_flag(const Request& request) {
  for (const ActionFlag& flag : ACTION_FLAGS)
    if (flag.action == request.action && flag.minutes == request.minutes) return &flag;
  return nullptr;
}

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  // from_chars takes a leading minus but no plus, so the plus is removed by hand.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // Without the test for a minus after a plus, "+-5" would be read as -5.
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "20s" yields 20 with `end` at the "s",
  // which the second test rejects. Overflow shows in `ec`.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The line starts out as the tray role with no request, and a command line that matches no branch
// is returned that way, as is "--overlay" without its two values. Each branch tests the size
// before it reads args[0], because `args` may be empty.
CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.size() == 3 && (args[0] == "--overlay" || args[0] == "--eye-break")) {
    line.role = args[0] == "--overlay" ? Role::overlay : Role::eye_break;
    line.buddy = args[1];
    if (const auto seconds = parse_whole_number(args[2])) {
      line.seconds = *seconds;
    } else {
      // The role stays set and the seconds stay 0, so a caller has to look at `error` before using
      // them. Zero and negative numbers do parse and set no error.
      line.error = "the break length \"" + args[2] + "\" is not a whole number of seconds";
    }
  } else if (args.size() == 1 && args[0] == "--settings") {
    line.role = Role::settings;
  } else if (args.size() == 1 && args[0] == "--history-window") {
    line.role = Role::history_window;
  } else if (args.size() == 1 && args[0] == "--export-history") {
    line.role = Role::export_history;
  } else if (args.size() == 1 && args[0] == "--record") {
    line.role = Role::record;
  } else if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    line.role = Role::help;
  } else if (args.size() == 1 && args[0] == "--version") {
    line.role = Role::version;
  } else if (args.size() == 1 && args[0] == STATUS_FLAG) {
    line.request = Request{Action::status};
  } else if (args.size() == 1 && find_flag(args[0])) {
    const ActionFlag& flag = *find_flag(args[0]);
    line.request = Request{flag.action, flag.minutes};
  }
  return line;
}

// The order of role, buddy and seconds is the one parse_command_line reads back; change both
// together.
std::vector<std::string> overlay_command(const BreakRequest& request) {
  const char* role = request.kind == BreakKind::eye_break ? "--eye-break" : "--overlay";
  return {role, request.buddy, std::to_string(request.seconds)};
}

std::vector<std::string> record_command() {
  return {"--record"};
}

std::vector<std::string> settings_command() {
  return {"--settings"};
}

std::vector<std::string> history_command() {
  return {"--history-window"};
}

std::string request_line(const Request& request) {
  // Status has no row in ACTION_FLAGS, so the lookup below would turn it into an empty line.
  if (request.action == Action::status) return STATUS_FLAG;
  const ActionFlag* flag = action_flag(request);
  return flag ? flag->flag : "";
}

std::optional<Request> parse_request(std::string_view line) {
  if (line == STATUS_FLAG) return Request{Action::status};
  // The minutes come from the matched row, not from digits in the text.
  if (const ActionFlag* flag = find_flag(line)) return Request{flag->action, flag->minutes};
  return std::nullopt;
}

std::string help_text() {
  std::string text =
      help_line(QT_TRANSLATE_NOOP("Help", "Usage: kelvora [OPTION]")) + "\n" + APP_NAME + " " +
      APP_VERSION + ": " + help_line(SUMMARY) + ".\n\n" +
      help_line(QT_TRANSLATE_NOOP("Help",
                                  "With no option, Kelvora starts in the tray (or, when it is "
                                  "already running, opens its settings window).")) +
      "\n\n" +
      help_line(
          QT_TRANSLATE_NOOP("Help", "Asked of the running copy (started first when none runs):")) +
      "\n";
  // Resizing pads a short flag and would cut one longer than 20 characters. With the two leading
  // spaces, descriptions begin after 22 columns.
  const auto option = [&text](std::string flag, const std::string& what) {
    flag.resize(20, ' ');
    text += "  " + flag + what + "\n";
  };
  // These texts are looked up in the menu's own context, so help and menu share one translation.
  for (const ActionFlag& flag : ACTION_FLAGS)
    option(flag.flag, QCoreApplication::translate("TrayMenu", flag.text).toStdString());
  text += "\n" + help_line(QT_TRANSLATE_NOOP("Help", "Other command lines:")) + "\n";
  option("--status", help_line(QT_TRANSLATE_NOOP(
                         "Help", "one line: when the next break comes, or what holds it")));
  option("--help", help_line(QT_TRANSLATE_NOOP("Help", "this text")));
  option("--version", help_line(QT_TRANSLATE_NOOP("Help", "the version")));
  option("--settings", help_line(QT_TRANSLATE_NOOP("Help", "the settings window on its own")));
  option("--history-window", help_line(QT_TRANSLATE_NOOP("Help", "the History window on its own")));
  option("--export-history", help_line(QT_TRANSLATE_NOOP(
                                 "Help", "every row of the history, as CSV on standard output")));
  // At 23 characters this flag with its values would be cut by `option`, so the description goes
  // on its own line, indented by the same 22 columns.
  text += "  --overlay BUDDY SECONDS\n" + std::string(22, ' ') +
          help_line(
              QT_TRANSLATE_NOOP("Help", "a break screen with this buddy, for this many seconds")) +
          "\n";
  text += "  --eye-break BUDDY SECONDS\n" + std::string(22, ' ') +
          help_line(QT_TRANSLATE_NOOP(
              "Help", "an eye break's screen with this buddy, for this many seconds")) +
          "\n";
  return text;
}

}  // namespace kelvora
