// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a child on Linux and the BSDs: a double fork, so that the child is re-parented and never
// becomes our zombie, and exec with descriptors 0-2 only, whatever this process holds (a make
// jobserver it was started with, a socket of a library's made without close-on-exec).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/spawn.h"
#include "desktop/busy/close_at_exec.h"

extern char** environ;

namespace kelvora {
namespace {

// From the fork on, only calls that are safe in the child of a threaded process.
[[noreturn]] void run_program(const char* path, char* const argv[], int report, int limit) {
  // The program starts as from a shell: no signal blocked or ignored.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  close_at_exec_from(STDERR_FILENO + 1, limit);
  execve(path, argv, environ);
  const int error = errno;
  [[maybe_unused]] const auto written = write(report, &error, sizeof error);
  _exit(127);
}

std::runtime_error cannot_start(const QString& program, int error) {
  return std::runtime_error("cannot start " + program.toStdString() + ": " + std::strerror(error));
}

}  // namespace

void _spawn(const QString& program, const std::vector<std::string>& args) {
  const QByteArray path = QFile::encodeName(program);
  std::vector<char*> argv = exec_arguments(path.constData(), args);
  const int limit = descriptor_limit();

  // The child reports a failed exec here; a successful one closes the pipe.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw cannot_start(program, errno);
  const pid_t middle = fork();
  if (middle == 0) {
    // Its own session, as a program started from the desktop: a terminal closing behind the
    // tray does not end its windows.
    setsid();
    const pid_t child = fork();
    if (child == 0) run_program(path.constData(), argv.data(), report[1], limit);
    if (child < 0) {
      const int error = errno;
      [[maybe_unused]] const auto written = write(report[1], &error, sizeof error);
    }
    _exit(0);
  }
  const int fork_error = errno;
  close(report[1]);
  if (middle < 0) {
    close(report[0]);
    throw cannot_start(program, fork_error);
  }
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do got = read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == sizeof error) throw cannot_start(program, error);
}

}  // namespace kelvora
