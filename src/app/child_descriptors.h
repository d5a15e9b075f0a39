// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// No child takes a descriptor it was not given: sockets and pipes made close-on-exec from their
// creation, and a posix_spawn that passes the child its standard streams only. Per platform.
#pragma once

#include <spawn.h>

namespace kelvora {

// socketpair(AF_UNIX, SOCK_STREAM) and pipe, both ends close-on-exec. 0, or -1 with errno set.
int make_socket_pair(int ends[2]);
int make_pipe(int ends[2]);

// Sets up `actions` and `attributes` (both initialised) so that the child keeps descriptors 0-2
// only. Call it after the actions that set up 0-2, which it keeps. An error number, or 0.
int pass_standard_streams_only(posix_spawn_file_actions_t* actions, posix_spawnattr_t* attributes);

}  // namespace kelvora
