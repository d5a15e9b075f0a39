// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/fault_vfs.h"

#include <sqlite3.h>

#include <map>

namespace kelvora::test {
namespace {

sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs fault_vfs;
Fault current = Fault::read_only;
// One copy of each of the real layer's method tables, with writes failing as on a full disk.
std::map<const sqlite3_io_methods*, sqlite3_io_methods> full_methods;

int write_full(sqlite3_file*, const void*, int, sqlite3_int64) {
  return SQLITE_FULL;
}

int open_file(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  // As the system opens a file its user may only read.
  if (current == Fault::read_only && (flags & SQLITE_OPEN_MAIN_DB))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  const int code = real_vfs->xOpen(real_vfs, name, file, flags, out_flags);
  if (code == SQLITE_OK && current == Fault::disk_full && file->pMethods) {
    auto [slot, fresh] = full_methods.try_emplace(file->pMethods, *file->pMethods);
    if (fresh) slot->second.xWrite = write_full;
    file->pMethods = &slot->second;
  }
  return code;
}

}  // namespace

FaultVfs::FaultVfs(Fault fault) {
  current = fault;
  real_vfs = sqlite3_vfs_find(nullptr);
  fault_vfs = *real_vfs;
  fault_vfs.zName = "kelvora-fault";
  fault_vfs.pNext = nullptr;
  fault_vfs.xOpen = open_file;
  sqlite3_vfs_register(&fault_vfs, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&fault_vfs);
  sqlite3_vfs_register(real_vfs, 1);
}

}  // namespace kelvora::test
