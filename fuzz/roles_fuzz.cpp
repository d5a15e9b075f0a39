// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The role choice with any command line (the input split at NUL bytes into arguments): exact
// matching, and the break length accepted exactly when it is a signed decimal that fits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_check.h"

namespace {

// A decimal whole number with an optional sign, fitting in 64 bits, checked digit by digit.
bool is_whole_number(std::string_view s, std::int64_t& out) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  constexpr std::uint64_t LIMIT = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
  std::uint64_t magnitude = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (LIMIT - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative && magnitude == LIMIT) return false;
  out = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size > 0) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (std::size_t nul; (nul = text.find('\0', start)) != std::string_view::npos; start = nul + 1)
      args.emplace_back(text.substr(start, nul - start));
    args.emplace_back(text.substr(start));
  }

  const kelvora::CommandLine choice = kelvora::parse_command_line(args);
  const bool overlay = args.size() == 3 && args[0] == "--overlay";
  const bool one = args.size() == 1;
  const bool settings = one && args[0] == "--settings";
  const bool help = one && (args[0] == "--help" || args[0] == "-h");
  const bool version = one && args[0] == "--version";
  FUZZ_CHECK(choice.role == (overlay    ? kelvora::Role::overlay
                             : settings ? kelvora::Role::settings
                             : help     ? kelvora::Role::help
                             : version  ? kelvora::Role::version
                                        : kelvora::Role::tray));
  // A request only from a whole action flag, and then the same request its line gives back.
  FUZZ_CHECK(choice.request.has_value() == (one && kelvora::parse_request(args[0]).has_value()));
  if (choice.request) FUZZ_CHECK(kelvora::request_line(*choice.request) == args[0]);
  if (!overlay) {
    FUZZ_CHECK(choice.error.empty());
    return 0;
  }
  FUZZ_CHECK(choice.buddy == args[1]);
  std::int64_t expected = 0;
  if (is_whole_number(args[2], expected)) {
    FUZZ_CHECK(choice.error.empty() && choice.seconds == expected);
  } else {
    FUZZ_CHECK(!choice.error.empty());
  }
  return 0;
}
