// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: its path, the default record, reading with fall-back, and locked atomic
// writes.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace kelvora {

// A settings record: a JSON object that keeps its keys in file order.
using Json = nlohmann::ordered_json;

// Raised when the settings file cannot be written, or cannot be read for a change; the message
// names the file and the reason.
class ConfigWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Path of `~/.kelvora_config.json`, worked out from the home directory on first use.
const std::string& CONFIG_FILE();

// A fresh copy of the default record: buddy, mode, interval, break_duration, snooze_until.
Json DEFAULTS();

// Null, false, zero, "", [] and {} count as absent.
bool is_empty_value(const Json& value);

// Parses settings text; anything but a bounded, well-formed JSON object gives the defaults.
// Missing default keys are appended in the default order.
Json parse_config(std::string_view text);

// Reads the whole file afresh; never fails (missing or malformed file -> defaults).
Json load_config();

// Writes the record as the whole file, atomically. Throws ConfigWriteError.
void save_config(const Json& data);

// The value of `key` in `record`, or null when the record has no such key.
Json field(const Json& record, const char* key);

// One key from a freshly read record; the default (or null) when absent. Never fails.
Json get(const std::string& key);

// Locked read-change-write of one key. Throws ConfigWriteError.
void set_config(const std::string& key, const Json& value);

// Locked read-change-write: holds the lock file while it reads the record, lets `change` edit it
// and writes it back, so no overlapping change from another thread or process is lost. `change`
// returns false to leave the file as it is. Returns the record as read and changed. A missing file
// starts from the defaults; one that is there but cannot be read is left untouched.
// Throws ConfigWriteError (also when the lock cannot be taken or the file cannot be read).
Json update_config(const std::function<bool(Json&)>& change);

// The text form of the file: two-space indent, ASCII only, no trailing newline.
std::string dump_config(const Json& data);

}  // namespace kelvora
