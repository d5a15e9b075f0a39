#include "app/command_line.h"

#include <charconv>

#include "app/identity.h"

namespace kelvora {
namespace {

const ActionFlag* find_flag(std::string_view text) {
  for (const ActionFlag& flag : ACTION_FLAGS)
    if (text == flag.flag) return &flag;
  return nullptr;
}

}  // namespace

const ActionFlag* action_flag(const Request& request) {
  for (const ActionFlag& flag : ACTION_FLAGS)
    if (flag.action == request.action && flag.minutes == request.minutes) return &flag;
  return nullptr;
}

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.size() == 3 && args[0] == "--overlay") {
    line.role = Role::overlay;
    line.buddy = args[1];
    if (const auto seconds = parse_whole_number(args[2])) {
      line.seconds = *seconds;
    } else {
      line.error = "the break length \"" + args[2] + "\" is not a whole number of seconds";
    }
  } else if (args.size() == 1 && args[0] == "--settings") {
    line.role = Role::settings;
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

std::vector<std::string> overlay_command(const BreakRequest& request) {
  return {"--overlay", request.buddy, std::to_string(request.seconds)};
}

std::vector<std::string> settings_command() {
  return {"--settings"};
}

std::string request_line(const Request& request) {
  if (request.action == Action::status) return STATUS_FLAG;
  const ActionFlag* flag = action_flag(request);
  return flag ? flag->flag : "";
}

std::optional<Request> parse_request(std::string_view line) {
  if (line == STATUS_FLAG) return Request{Action::status};
  if (const ActionFlag* flag = find_flag(line)) return Request{flag->action, flag->minutes};
  return std::nullopt;
}

std::string help_text() {
  std::string text = std::string("Usage: kelvora [OPTION]\n") + APP_NAME + " " + APP_VERSION +
                     ": " + APP_SUMMARY +
                     ".\n\n"
                     "With no option, Kelvora starts in the tray (or, when it is already running, "
                     "opens its settings window).\n\n"
                     "Asked of the running copy (started first when none runs):\n";
  for (const ActionFlag& flag : ACTION_FLAGS) {
    std::string name = flag.flag;
    name.resize(20, ' ');
    text += "  " + name + flag.text + "\n";
  }
  text +=
      "\nOther command lines:\n"
      "  --status            one line: when the next break comes, or what holds it\n"
      "  --help              this text\n"
      "  --version           the version\n"
      "  --settings          the settings window on its own\n"
      "  --overlay BUDDY SECONDS\n"
      "                      a break screen with this buddy, for this many seconds\n";
  return text;
}

}  // namespace kelvora
