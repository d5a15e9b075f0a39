// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What differs between platforms in finding and reading a module's file: its name, the folders
// searched, and reading it in chunks with a descriptor that no child inherits. One file per
// platform implements it (module_platform_linux.cpp, module_platform_other.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

// "libkelvora-screens.so" for "kelvora-screens" ("kelvora-screens.dll" on Windows).
std::string module_file_name(const std::string& name);

// The folders the program's loader searches for a module, in its order: the program's own
// library path first (the build's module folder, or the installed lib/kelvora).
std::vector<std::string> module_search_dirs();

// Whether anything (a file, a folder, a dangling link) has the name `path`.
bool path_taken(const std::string& path);

inline constexpr std::size_t READ_CHUNK = 4096;
// Hands the file at `path` to `window` piece by piece, each piece starting with the last `overlap`
// bytes of the one before, so that any run of up to `overlap` + 1 bytes lies whole in one piece;
// until the file ends or `window` answers false. False with `error` when the file cannot be
// opened or read. The buffer is small and on the stack: the tray process reads a module this
// way before each break, and keeps no memory for it.
bool read_file_chunks(const std::string& path, std::size_t overlap, std::string* error,
                      const std::function<bool(std::string_view)>& window);

}  // namespace kelvora
