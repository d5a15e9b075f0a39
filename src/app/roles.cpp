/*
 * Turns the arguments into a role by their exact count and first word, with anything unmatched
 * left as the tray; the overlay's length goes through the strict number parser, whose refusal
 * becomes an error text.
 */
#include "app/roles.h"

#include <charconv>

namespace kelvora {

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // `from_chars` takes a minus but no plus, hence the plus stripped by hand: "+5" gives 5, while
  // "+", "++5" and "+-5" are refused.
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

RoleChoice choose_role(const std::vector<std::string>& args) {
  RoleChoice choice;
  if (args.size() == 3 && args[0] == "--overlay") {
    choice.role = Role::overlay;
    choice.buddy = args[1];
    if (const auto seconds = parse_whole_number(args[2])) {
      choice.seconds = *seconds;
    } else {
      // The role stays `overlay` with `seconds` at 0, so check `error` before using them.
      choice.error = "the break length \"" + args[2] + "\" is not a whole number of seconds";
    }
  } else if (args.size() == 1 && args[0] == "--settings") {
    choice.role = Role::settings;
  }
  return choice;
}

}  // namespace kelvora
