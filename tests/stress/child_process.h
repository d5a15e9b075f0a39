// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the settings_writer helper with its output on a pipe, reads what it reports, and kills
// or waits for exactly that process.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kelvora::test {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Blocks until the child reports one line; false at the end of its output.
  bool read_line(std::string& line);
  // Everything the child reports until its output ends (it has exited or been killed).
  std::vector<std::string> read_remaining_lines();
  // SIGKILL, then reaps the child.
  void kill_now();
  // Waits for the child to exit and returns its exit status (-1 when it did not exit normally).
  int wait();
  // True once the child has ended; does not block.
  bool exited();

 private:
  pid_t _pid = -1;
  int _out = -1;
  int _status = -1;
  std::string _buffer;
};

}  // namespace kelvora::test
