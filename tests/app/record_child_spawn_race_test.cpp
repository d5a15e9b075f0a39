// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray starts a break screen on the timer's thread at the moment the recorder's thread starts
// a writer. A program started just as the writer's descriptors are made must not get a copy of
// them: one that kept the writer's input open would keep the writer waiting for its rows until it
// was killed, and the batch would be lost.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <atomic>

#include "app/record_child.h"

extern char** environ;

namespace {

// A program started by "another thread" right after the writer's input is made.
std::atomic<bool> start_bystander{false};
std::atomic<pid_t> bystander{-1};

}  // namespace

// Stands in for the C library's own, which it calls: the fault is injected only while a test
// asks for it.
extern "C" int socketpair(int domain, int type, int protocol, int fds[2]) {
  using Real = int (*)(int, int, int, int*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "socketpair"));
  const int result = real(domain, type, protocol, fds);
  if (result == 0 && start_bystander.exchange(false)) {
    char sleep_path[] = "/bin/sleep";
    char seconds[] = "4";
    char* argv[] = {sleep_path, seconds, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, sleep_path, nullptr, nullptr, argv, environ) == 0) bystander = pid;
  }
  return result;
}

namespace kelvora {
namespace {

TEST(RecordChildSpawnRace, AProgramStartedAsTheWriterStartsDoesNotHoldItsInput) {
  const std::string rows = "{\"a row\": 1}\n";
  struct Case {
    const char* name;
    bool bystander;
  };
  const Case cases[] = {{"alone", false}, {"a program started meanwhile", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_bystander = c.bystander;
    // Reads its input to the end, as the writer does, then says how much it got.
    const ChildRun run = run_child(QStringLiteral("/bin/sh"), {"-c", "wc -c >&2; exit 0"}, rows,
                                   std::chrono::seconds(2));
    const pid_t started = bystander.exchange(-1);
    if (started > 0) {
      kill(started, SIGKILL);
      waitpid(started, nullptr, 0);
    }
    EXPECT_EQ(started > 0, c.bystander);
    EXPECT_EQ(run.end, ChildRun::End::exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, std::to_string(rows.size()));
  }
}

}  // namespace
}  // namespace kelvora
