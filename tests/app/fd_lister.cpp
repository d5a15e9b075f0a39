// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Started as a child by the descriptor tests: writes the numbers of the descriptors it was
// started with, in one line, on stderr and, given a path, into that file.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return 2;
  std::set<int> open;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd != dirfd(folder)) open.insert(fd);
  }
  closedir(folder);
  std::string line;
  for (const int fd : open) line += (line.empty() ? "" : " ") + std::to_string(fd);
  std::fprintf(stderr, "%s\n", line.c_str());
  if (argc > 1) {
    // Written whole under another name first, so a reader never sees half a line.
    const std::string part = std::string(argv[1]) + ".part";
    FILE* out = std::fopen(part.c_str(), "w");
    if (!out) return 3;
    std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
    if (std::rename(part.c_str(), argv[1]) != 0) return 4;
  }
  return 0;
}
