// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a module is looked for where the dynamic loader cannot be asked: beside the program, in
// its lib/ (the build's module folder) and in the installed lib/kelvora; and a plain read of a
// module's file.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "module_loader/module_file.h"
#include "module_loader/module_platform.h"

namespace kelvora {

std::string module_file_name(const std::string& name) {
#if defined(_WIN32)
  return name + ".dll";
#else
  return "lib" + name + ".dylib";
#endif
}

std::vector<std::string> module_search_dirs() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.path().toStdString(), program.filePath(QStringLiteral("lib")).toStdString(),
          QDir::cleanPath(program.filePath(QStringLiteral("../lib/kelvora"))).toStdString()};
}

bool path_taken(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).isSymLink() ||
         QFileInfo::exists(QString::fromStdString(path));
}

bool read_file_chunks(const std::string& path, std::size_t overlap, std::string* error,
                      const std::function<bool(std::string_view)>& window) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *error = std::strerror(errno);
    return false;
  }
  std::array<char, READ_CHUNK> buffer;
  std::size_t kept = 0;
  bool ok = true;
  while (true) {
    const std::size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, file);
    if (got == 0) {
      if (std::ferror(file)) {
        *error = std::strerror(errno);
        ok = false;
      }
      break;
    }
    const std::size_t size = kept + got;
    if (!window(std::string_view(buffer.data(), size))) break;
    kept = std::min(overlap, size);
    std::memmove(buffer.data(), buffer.data() + size - kept, kept);
  }
  std::fclose(file);
  return ok;
}

}  // namespace kelvora
