// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a child on macOS: a fork whose only work is posix_spawn (a system call there), so that
// the child is re-parented and never becomes our zombie. POSIX_SPAWN_CLOEXEC_DEFAULT gives it
// descriptors 0-2 only, whatever this process holds.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/child_descriptors.h"
#include "app/spawn.h"

extern char** environ;

namespace kelvora {
namespace {

std::runtime_error cannot_start(const QString& program, int error) {
  return std::runtime_error("cannot start " + program.toStdString() + ": " + std::strerror(error));
}

// Owns what posix_spawn is given, made before the fork.
struct SpawnSetUp {
  SpawnSetUp() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetUp() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetUp(const SpawnSetUp&) = delete;
  SpawnSetUp& operator=(const SpawnSetUp&) = delete;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

}  // namespace

void _spawn(const QString& program, const std::vector<std::string>& args) {
  const QByteArray path = QFile::encodeName(program);
  std::vector<char*> argv = exec_arguments(path.constData(), args);

  SpawnSetUp set_up;
  // The program starts as from a shell: no signal blocked or ignored.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  int error = posix_spawnattr_setsigmask(&set_up.attributes, &none);
  if (error == 0) error = posix_spawnattr_setsigdefault(&set_up.attributes, &all);
  if (error == 0)
    error = posix_spawnattr_setflags(&set_up.attributes,
                                     POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  if (error == 0) error = pass_standard_streams_only(&set_up.actions, &set_up.attributes);
  if (error != 0) throw cannot_start(program, error);

  const pid_t middle = fork();
  if (middle == 0) {
    // Its own session, as a program started from the desktop.
    setsid();
    pid_t child = -1;
    _exit(posix_spawn(&child, path.constData(), &set_up.actions, &set_up.attributes, argv.data(),
                      environ));
  }
  if (middle < 0) throw cannot_start(program, errno);
  int status = 0;
  while (waitpid(middle, &status, 0) < 0) {
    if (errno != EINTR) return;  // reaped elsewhere: what it said is lost, the child may run
  }
  // posix_spawn's error number is the middle process's exit status.
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    throw cannot_start(program, WEXITSTATUS(status));
}

}  // namespace kelvora
