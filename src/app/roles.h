// The command line decides the process role; matching is exact and case-sensitive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

enum class Role { overlay, settings, tray };

struct RoleChoice {
  Role role = Role::tray;
  std::string buddy;         // overlay only
  std::int64_t seconds = 0;  // overlay only
  std::string error;         // set when the overlay's seconds are not a whole number
};

// `args` are the arguments after the executable's path.
RoleChoice choose_role(const std::vector<std::string>& args);

// Decimal whole number with an optional sign; nullopt on anything else or on overflow.
std::optional<std::int64_t> parse_whole_number(std::string_view text);

}  // namespace kelvora
