// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// POSIX: posix_spawn and poll on the calling thread. The toolkit's process class would bring its
// event machinery into the tray process for a few writes an hour.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <thread>

#include "app/child_descriptors.h"
#include "app/record_child.h"
#include "app/spawn.h"

extern char** environ;

// Where there is no such flag (macOS), the socket was made with SO_NOSIGPIPE instead.
#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0
#endif

namespace kelvora {
namespace {

class Fd {
 public:
  Fd() = default;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { close(); }
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fd = -1;
};

// The last line of what the child wrote on stderr.
std::string last_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const auto start = text.rfind('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace

ChildRun run_child(const QString& program, const std::vector<std::string>& arguments,
                   const std::string& input, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  ChildRun run;

  // Its standard input is a socket, so that a child gone before it read everything costs an
  // EPIPE here (MSG_NOSIGNAL) and never a SIGPIPE for the whole tray process. Both are
  // close-on-exec from the start: a break screen started on another thread meanwhile must not
  // take the child's input along, or the child would never see its end.
  int input_pair[2];
  int error_pipe[2];
  if (make_socket_pair(input_pair) != 0) {
    run.said = std::strerror(errno);
    return run;
  }
  Fd child_in, our_in, our_err, child_err;
  child_in.fd = input_pair[0];
  our_in.fd = input_pair[1];
  if (make_pipe(error_pipe) != 0) {
    run.said = std::strerror(errno);
    return run;
  }
  our_err.fd = error_pipe[0];
  child_err.fd = error_pipe[1];
  // Ours never block this thread; the child's block, as a program's standard streams do.
  for (const int fd : {our_in.fd, our_err.fd})
    if (fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
      run.said = std::strerror(errno);
      return run;
    }

  // The child gets its three streams and nothing else the tray holds.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  int prepared = posix_spawn_file_actions_adddup2(&actions, child_in.fd, STDIN_FILENO);
  if (prepared == 0)
    prepared = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (prepared == 0)
    prepared = posix_spawn_file_actions_adddup2(&actions, child_err.fd, STDERR_FILENO);
  if (prepared == 0) prepared = pass_standard_streams_only(&actions, &attributes);
  const std::string path = QFile::encodeName(program).toStdString();
  std::vector<char*> argv = exec_arguments(path.c_str(), arguments);
  pid_t pid = -1;
  const int spawned =
      prepared != 0 ? prepared
                    : posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  child_in.close();
  child_err.close();
  if (spawned != 0) {
    run.said = path + ": " + std::strerror(spawned);
    return run;
  }

  // Feeds its input and reads its stderr at once, so neither side waits on a full buffer.
  std::size_t sent = 0;
  const auto end_input = [&our_in] {
    if (our_in.fd >= 0) shutdown(our_in.fd, SHUT_WR);
    our_in.close();
  };
  if (input.empty()) end_input();
  std::string said;
  bool timed_out = false;
  while (our_err.fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    pollfd fds[2] = {{our_err.fd, POLLIN, 0}, {our_in.fd, POLLOUT, 0}};
    const nfds_t count = our_in.fd >= 0 ? 2 : 1;
    if (poll(fds, count, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      timed_out = true;
      break;
    }
    if (count == 2 && fds[1].revents != 0) {
      const ssize_t n =
          send(our_in.fd, input.data() + sent, input.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) sent += static_cast<std::size_t>(n);
      // Done, or the child stopped reading: either way it has all it will get.
      if (sent == input.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) end_input();
    }
    if (fds[0].revents != 0) {
      char buffer[1024];
      const ssize_t n = read(our_err.fd, buffer, sizeof buffer);
      if (n > 0) {
        // Only the last line is kept; a chatty child cannot grow this without bound.
        said.append(buffer, static_cast<std::size_t>(n));
        if (said.size() > 8192) said.erase(0, said.size() - 4096);
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        our_err.close();
      }
    }
  }
  end_input();
  our_err.close();

  int status = 0;
  if (timed_out) kill(pid, SIGKILL);
  while (true) {
    const pid_t done = waitpid(pid, &status, timed_out ? 0 : WNOHANG);
    if (done == pid) break;
    if (done < 0) {
      if (errno == EINTR) continue;
      run.end = ChildRun::End::crashed;
      return run;
    }
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      timed_out = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // A child that ended on its own just as the time ran out counts as ended.
  if (timed_out && !WIFEXITED(status)) {
    run.end = ChildRun::End::timed_out;
    return run;
  }
  run.said = last_line(std::move(said));
  if (WIFEXITED(status)) {
    run.end = ChildRun::End::exited;
    run.status = WEXITSTATUS(status);
  } else {
    run.end = ChildRun::End::crashed;
  }
  return run;
}

}  // namespace kelvora
