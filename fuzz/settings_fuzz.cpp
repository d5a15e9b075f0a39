// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as the settings file: every setting must stay usable the way the timer and the
// break screen use it, and what the program writes back must read back as the same record.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "fuzz/fuzz_check.h"
#include "scheduling/break_settings.h"
#include "settings/config.h"
#include "settings/local_time.h"

namespace {

using kelvora::Json;

constexpr std::size_t FILE_LIMIT = 1024 * 1024;
constexpr int DEPTH_LIMIT = 256;
const char* const DEFAULT_KEYS[] = {"buddy", "mode", "interval", "break_duration", "snooze_until"};

// The empty-value rule as the settings file defines it, written independently of the code.
bool empty_by_definition(const Json& v) {
  return v.is_null() || v == Json(false) || (v.is_number() && v == Json(0)) || v == Json("") ||
         v == Json::array() || v == Json::object();
}

bool counts_as_minutes(const Json& v) {
  return v.is_number() && v.get<double>() >= 1.0;
}

// Nesting depth of a value, counted no further than one past the limit.
int depth(const Json& v, int seen = 0) {
  if (!v.is_structured() || seen > DEPTH_LIMIT) return seen;
  int deepest = seen + 1;
  for (const auto& child : v) deepest = std::max(deepest, depth(child, seen + 1));
  return deepest;
}

void check_key_order(std::string_view text, const Json& record) {
  // The reader stops at a NUL byte, but the file's whole content must be one JSON document.
  const Json raw = text.find('\0') != std::string_view::npos
                       ? Json()
                       : Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!raw.is_object()) {
    FUZZ_CHECK(record == kelvora::DEFAULTS());
    return;
  }
  // Refused for its size or depth: the defaults. Otherwise the file's keys in the file's order,
  // then the default keys it lacked, in the default order.
  if (text.size() > FILE_LIMIT || depth(raw) > DEPTH_LIMIT) {
    FUZZ_CHECK(record == kelvora::DEFAULTS());
    return;
  }
  auto it = record.begin();
  for (auto raw_it = raw.begin(); raw_it != raw.end(); ++raw_it, ++it) {
    FUZZ_CHECK(it != record.end());
    FUZZ_CHECK(it.key() == raw_it.key() && *it == *raw_it);
  }
  for (const char* key : DEFAULT_KEYS) {
    if (raw.contains(key)) continue;
    FUZZ_CHECK(it != record.end() && it.key() == key && *it == kelvora::DEFAULTS()[key]);
    ++it;
  }
  FUZZ_CHECK(it == record.end());
}

// What the timer does with each setting at a pass and at a due time, and what the break screen's
// command line then carries.
void use_like_the_timer(const Json& record) {
  for (const auto& [key, value] : record.items())
    FUZZ_CHECK(kelvora::is_empty_value(value) == empty_by_definition(value));

  std::string warning;
  const std::int64_t interval = kelvora::interval_seconds(record.at("interval"), &warning);
  FUZZ_CHECK(interval >= 60);
  FUZZ_CHECK(warning.empty() == counts_as_minutes(record.at("interval")));

  warning.clear();
  const std::int64_t seconds = kelvora::break_seconds(record.at("break_duration"), &warning);
  FUZZ_CHECK(seconds >= 60);
  FUZZ_CHECK(warning.empty() == counts_as_minutes(record.at("break_duration")));
  // The break-screen role must accept the seconds the timer writes on its command line.
  const std::string buddy = kelvora::break_buddy(record.at("buddy"));
  const kelvora::CommandLine role =
      kelvora::parse_command_line(kelvora::overlay_command({buddy, seconds}));
  FUZZ_CHECK(role.role == kelvora::Role::overlay && role.error.empty());
  FUZZ_CHECK(role.seconds == seconds && role.buddy == buddy);
  const Json& stored_buddy = record.at("buddy");
  FUZZ_CHECK(buddy == (stored_buddy.is_string() && !kelvora::is_empty_value(stored_buddy)
                           ? stored_buddy.get<std::string>()
                           : std::string("cat")));

  const Json& snooze = record.at("snooze_until");
  if (snooze.is_string()) {
    if (const auto deadline = kelvora::parse_local(snooze.get<std::string>()))
      FUZZ_CHECK(kelvora::parse_local(kelvora::format_local(*deadline)) == deadline);
  }
}

// A record too large for the file must not be written in a form that reads back as something
// else: the write is either refused or reads back the same.
void check_large_write(const Json& record) {
  try {
    kelvora::save_config(record);
    FUZZ_CHECK(kelvora::load_config() == record);
  } catch (const kelvora::ConfigWriteError&) {
    FUZZ_CHECK(!std::filesystem::exists(kelvora::CONFIG_FILE()));
  }
  std::filesystem::remove(kelvora::CONFIG_FILE());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A private, empty home for the rare inputs whose write is tried on a real file.
  static std::string home = (std::filesystem::temp_directory_path() / "kelvora-fuzz-XXXXXX");
  if (!mkdtemp(home.data())) std::abort();
  setenv("HOME", home.c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(home); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Json record = kelvora::parse_config(text);
  FUZZ_CHECK(record.is_object());
  check_key_order(text, record);
  use_like_the_timer(record);

  const std::string written = kelvora::dump_config(record);
  for (const char c : written) FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
  FUZZ_CHECK(!written.empty() && written.back() == '}');
  if (written.size() > FILE_LIMIT) {
    check_large_write(record);
    return 0;
  }
  const Json reread = kelvora::parse_config(written);
  FUZZ_CHECK(reread == record);
  FUZZ_CHECK(kelvora::dump_config(reread) == written);
  return 0;
}
