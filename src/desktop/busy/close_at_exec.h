// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Between fork and exec: every descriptor of this process from a given one up is closed when the
// child runs its program, so it keeps its standard streams only, whatever the parent held.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kelvora {

// One past the highest descriptor this process can open, for the loop below; a limit set to
// "unlimited" is taken as the kernel's usual ceiling. Not safe after fork: read it before.
inline int descriptor_limit() {
  constexpr rlim_t CEILING = 1 << 20;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur > CEILING) return int(CEILING);
  return int(limit.rlim_cur);
}

// Safe between fork and exec of a threaded process: system calls only. Each descriptor is marked
// rather than closed, so one the child still writes to before exec (a failure report) stays open
// until then.
inline void close_at_exec_from(int first, int limit) {
#ifdef CLOSE_RANGE_CLOEXEC
  if (close_range(unsigned(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  // A kernel without close_range (before Linux 5.11, or not Linux): one call per descriptor.
  for (int fd = first; fd < limit; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace kelvora
