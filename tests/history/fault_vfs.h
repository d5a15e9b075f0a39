// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A SQLite file layer for tests that behaves as the system does on a read-only file or a full
// disk, for a user (root) whom permissions would not stop. While installed it is the default.
#pragma once

namespace kelvora::test {

enum class Fault { read_only, disk_full };

class FaultVfs {
 public:
  explicit FaultVfs(Fault fault);
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;
};

}  // namespace kelvora::test
