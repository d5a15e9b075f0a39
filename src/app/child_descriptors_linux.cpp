// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux (glibc 2.34 and later): the flags at creation, and posix_spawn's closefrom action.
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include "app/child_descriptors.h"

namespace kelvora {

int make_socket_pair(int ends[2]) {
  return socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
}

int make_pipe(int ends[2]) {
  return pipe2(ends, O_CLOEXEC);
}

int pass_standard_streams_only(posix_spawn_file_actions_t* actions,
                               posix_spawnattr_t* /*attributes*/) {
  return posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
}

}  // namespace kelvora
