// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// macOS has neither SOCK_CLOEXEC nor pipe2: the flag is set just after creation. No child of ours
// can take a descriptor in between, since posix_spawn here starts every child with
// POSIX_SPAWN_CLOEXEC_DEFAULT, which closes all that the file actions do not name.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "app/child_descriptors.h"

namespace kelvora {
namespace {

int close_on_exec(int ends[2]) {
  for (int i = 0; i < 2; ++i)
    if (fcntl(ends[i], F_SETFD, FD_CLOEXEC) != 0) {
      const int error = errno;
      close(ends[0]);
      close(ends[1]);
      errno = error;
      return -1;
    }
  return 0;
}

}  // namespace

int make_socket_pair(int ends[2]) {
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return -1;
  // A child gone before it read everything must cost an EPIPE, not a SIGPIPE.
  const int on = 1;
  for (int i = 0; i < 2; ++i) setsockopt(ends[i], SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
  return close_on_exec(ends);
}

int make_pipe(int ends[2]) {
  if (pipe(ends) != 0) return -1;
  return close_on_exec(ends);
}

int pass_standard_streams_only(posix_spawn_file_actions_t* actions, posix_spawnattr_t* attributes) {
  short flags = 0;
  if (const int error = posix_spawnattr_getflags(attributes, &flags)) return error;
  if (const int error = posix_spawnattr_setflags(attributes, flags | POSIX_SPAWN_CLOEXEC_DEFAULT))
    return error;
  // The streams the later actions do not replace are the parent's own.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (const int error = posix_spawn_file_actions_addinherit_np(actions, fd)) return error;
  return 0;
}

}  // namespace kelvora
