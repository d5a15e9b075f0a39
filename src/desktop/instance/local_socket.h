// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The few socket calls that differ between Linux and macOS, for the session channel's
// AF_UNIX listener and client.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace kelvora::local_socket {

// A new non-blocking AF_UNIX stream socket that a started program does not inherit; -1 with
// errno set on failure.
int open_socket();

// The next waiting connection on `listener`, non-blocking and not inherited; -1 with errno set
// when there is none or it failed.
int accept_client(int listener);

// Writes without raising SIGPIPE when the peer has gone; as send(2) otherwise.
ssize_t send_quietly(int socket, const char* bytes, std::size_t size);

// True when the process at the other end of a connected local socket runs as this user.
bool peer_is_same_user(int socket);

}  // namespace kelvora::local_socket
