// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session channel's socket calls on macOS, which has no SOCK_CLOEXEC, accept4 or
// MSG_NOSIGNAL: flags set just after, SO_NOSIGPIPE, and getpeereid.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "desktop/instance/local_socket.h"

namespace kelvora::local_socket {

namespace {

int make_quiet_and_private(int socket) {
  if (socket < 0) return socket;
  const int on = 1;
  const int status = ::fcntl(socket, F_GETFL);
  if (::fcntl(socket, F_SETFD, FD_CLOEXEC) != 0 || status < 0 ||
      ::fcntl(socket, F_SETFL, status | O_NONBLOCK) != 0 ||
      ::setsockopt(socket, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on)) != 0) {
    const int error = errno;
    ::close(socket);
    errno = error;
    return -1;
  }
  return socket;
}

}  // namespace

int open_socket() {
  return make_quiet_and_private(::socket(AF_UNIX, SOCK_STREAM, 0));
}

int accept_client(int listener) {
  return make_quiet_and_private(::accept(listener, nullptr, nullptr));
}

ssize_t send_quietly(int socket, const char* bytes, std::size_t size) {
  return ::send(socket, bytes, size, 0);
}

bool peer_is_same_user(int socket) {
  uid_t uid = 0;
  gid_t gid = 0;
  if (getpeereid(socket, &uid, &gid) != 0) return false;
  return uid == geteuid();
}

}  // namespace kelvora::local_socket
