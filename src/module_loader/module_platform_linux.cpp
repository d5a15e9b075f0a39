// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the dynamic loader looks for a module, asked of the loader itself, and a plain read of a
// module's file.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "module_loader/module_file.h"
#include "module_loader/module_platform.h"

namespace kelvora {

std::string module_file_name(const std::string& name) {
  return "lib" + name + ".so";
}

std::vector<std::string> module_search_dirs() {
  // The program's own search list, as a dlopen of a bare name walks it: its RPATH (with $ORIGIN
  // expanded), LD_LIBRARY_PATH, its RUNPATH, then the system's folders. The handle is the
  // program itself, already mapped, so nothing is loaded.
  void* self = dlopen(nullptr, RTLD_LAZY);
  if (self == nullptr) return {};
  Dl_serinfo size{};
  std::vector<std::string> dirs;
  if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
    std::vector<Dl_serinfo> room((size.dls_size + sizeof(Dl_serinfo) - 1) / sizeof(Dl_serinfo));
    Dl_serinfo* info = room.data();
    *info = size;
    if (dlinfo(self, RTLD_DI_SERINFO, info) == 0)
      for (unsigned i = 0; i < info->dls_cnt; ++i) dirs.emplace_back(info->dls_serpath[i].dls_name);
  }
  dlclose(self);
  return dirs;
}

bool path_taken(const std::string& path) {
  // std::filesystem would do, at the price of mapping its code into the tray for good.
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool read_file_chunks(const std::string& path, std::size_t overlap, std::string* error,
                      const std::function<bool(std::string_view)>& window) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  std::array<char, READ_CHUNK> buffer;
  std::size_t kept = 0;
  bool ok = true;
  while (true) {
    const ssize_t got = read(fd, buffer.data() + kept, buffer.size() - kept);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = std::strerror(errno);
      ok = false;
      break;
    }
    if (got == 0) break;
    const std::size_t size = kept + static_cast<std::size_t>(got);
    if (!window(std::string_view(buffer.data(), size))) break;
    kept = std::min(overlap, size);
    std::memmove(buffer.data(), buffer.data() + size - kept, kept);
  }
  close(fd);
  return ok;
}

}  // namespace kelvora
