// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// posix_spawn with a pipe for the child's output; nothing here is shared with the program.
#include "stress/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

// Starts a program with its standard output on a pipe, hands that output back line by line and
// collects the exit status. A positive _pid means the child has not been reaped yet; wait and
// exited set it to -1 once they reap it, so later calls use the kept status and never signal a
// process id that may have been reused.
extern char** environ;

namespace kelvora::test {

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child runs these in the order added: standard output must point at the pipe before the
  // original descriptors close.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int err = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, read would never report the end of the output.
  close(fds[1]);
  _out = fds[0];
  // A constructor that throws gets no destructor call, so the pipe is closed here.
  if (err != 0) {
    _pid = -1;
    close(_out);
    throw std::runtime_error("cannot start " + args[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (_pid > 0) kill_now();
  if (_out >= 0) close(_out);
}

bool ChildProcess::read_line(std::string& line) {
  for (;;) {
    if (const auto nl = _buffer.find('\n'); nl != std::string::npos) {
      line = _buffer.substr(0, nl);
      _buffer.erase(0, nl + 1);
      return true;
    }
    char chunk[4096];
    const ssize_t n = read(_out, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // Text after the last newline stays in _buffer unreported, so a line cut off by a kill is
    // dropped.
    if (n <= 0) return false;
    _buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

std::vector<std::string> ChildProcess::read_remaining_lines() {
  std::vector<std::string> lines;
  for (std::string line; read_line(line);) lines.push_back(line);
  return lines;
}

void ChildProcess::kill_now() {
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  wait();
}

int ChildProcess::wait() {
  if (_pid > 0) {
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
    // A child ended by a signal, as after kill_now, gives -1.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return _status;
}

bool ChildProcess::exited() {
  if (_pid <= 0) return true;
  int status = 0;
  // With WNOHANG the result is 0 while the child still runs.
  if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
  _pid = -1;
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

}  // namespace kelvora::test
