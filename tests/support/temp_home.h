// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gives the test process a fresh, empty home folder before anything reads the settings path.
#pragma once

#include <string>
#include <string_view>

namespace kelvora::test {

// Creates a temporary folder, points HOME at it and returns its path. Removed at exit.
std::string use_temp_home();

// The settings file inside the temporary home.
std::string config_path();

// Writes raw bytes to the settings file (a fixture for malformed files).
void write_config_bytes(const std::string& bytes);

// The settings file's bytes, or nullopt-like empty with `exists` false when missing.
std::string read_config_bytes(bool* exists = nullptr);

// Removes the settings file if present.
void remove_config();

// What the first save writes after the cat is chosen with no settings file present: 107 bytes.
inline constexpr std::string_view FIRST_SAVE_WITH_CAT =
    "{\n"
    "  \"buddy\": \"cat\",\n"
    "  \"mode\": \"standard\",\n"
    "  \"interval\": 60,\n"
    "  \"break_duration\": 2,\n"
    "  \"snooze_until\": null\n"
    "}";
static_assert(FIRST_SAVE_WITH_CAT.size() == 107);

}  // namespace kelvora::test
