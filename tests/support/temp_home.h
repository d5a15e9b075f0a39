// Gives the test process a fresh, empty home folder before anything reads the settings path.
#pragma once

#include <string>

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

}  // namespace kelvora::test
