// macOS start-up check: refuse to run on a toolkit older than the one this program supports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// The oldest toolkit version the program supports.
inline constexpr int MIN_TOOLKIT_MAJOR = 6;
inline constexpr int MIN_TOOLKIT_MINOR = 2;

// True only on Darwin with a version "major.minor[...]" below the minimum. A missing version
// passes. Other systems never look at the version.
bool toolkit_too_old(std::string_view system_name, const char* version);

// The dialog's command line: {"osascript", "-e", <AppleScript>}. No shell is involved.
std::vector<std::string> startup_dialog_command();

// Runs the check for this process: shows the dialog and returns 1 when too old, else 0.
int startup_check();

}  // namespace kelvora
