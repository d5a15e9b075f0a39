// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a module's file in chunks, with a descriptor that no child inherits; one file per
// platform.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kelvora {

// Hands the file at `path` to `window` piece by piece, each piece starting with the last `overlap`
// bytes of the one before, so that any run of up to `overlap` + 1 bytes lies whole in one piece;
// until the file ends or `window` answers false. False with `error` when the file cannot be
// opened or read. The buffer is small and on the stack: the tray process reads a module this
// way before each break, and keeps no memory for it.
// Whether anything (a file, a folder, a dangling link) has the name `path`.
bool path_taken(const std::string& path);

inline constexpr std::size_t READ_CHUNK = 4096;
bool read_file_chunks(const std::string& path, std::size_t overlap, std::string* error,
                      const std::function<bool(std::string_view)>& window);

}  // namespace kelvora
