// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A child the program starts gets its standard streams and nothing else of the parent's, whatever
// the parent holds: descriptors left inheritable by whoever started it (a make jobserver) or by a
// library that made them without close-on-exec.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/child_descriptors.h"
#include "app/record_child.h"
#include "app/spawn.h"

namespace kelvora {
namespace {

// Opens descriptors the way someone careless would, and closes them at the end of the test.
struct Inheritable {
  const char* what;
  std::function<std::vector<int>()> open;
};

std::vector<int> a_pipe() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  return {ends[0], ends[1]};
}

std::vector<int> a_socket_pair() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return {};
  return {ends[0], ends[1]};
}

std::vector<int> a_file() {
  return {open("/dev/null", O_RDONLY)};
}

// Far above the low numbers, as a shell's `exec 250<file` or a jobserver's would be.
std::vector<int> one_far_up() {
  const int fd = open("/dev/null", O_WRONLY);
  const int far = dup2(fd, 250);
  close(fd);
  return {far};
}

// Ours, made the program's way: close-on-exec already.
std::vector<int> our_own() {
  int pair[2], pipe[2];
  if (make_socket_pair(pair) != 0 || make_pipe(pipe) != 0) return {};
  return {pair[0], pair[1], pipe[0], pipe[1]};
}

void PrintTo(const Inheritable& held, std::ostream* out) {
  *out << held.what;
}

const Inheritable HELD[] = {
    {"a pipe", a_pipe},
    {"a socket pair", a_socket_pair},
    {"a file", a_file},
    {"a descriptor far up", one_far_up},
    {"the program's own socket pair and pipe", our_own},
};

class ChildDescriptors : public ::testing::TestWithParam<Inheritable> {
 protected:
  void SetUp() override {
    _fds = GetParam().open();
    ASSERT_FALSE(_fds.empty()) << GetParam().what;
    for (const int fd : _fds) ASSERT_GE(fd, 3) << GetParam().what;
  }
  void TearDown() override {
    for (const int fd : _fds) close(fd);
  }
  std::vector<int> _fds;
};

TEST_P(ChildDescriptors, ASpawnedChildHasOnlyItsStandardStreams) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString listed = dir.filePath(QStringLiteral("fds"));
  // From another thread, as the timer starts break screens.
  std::thread([&] {
    spawner_for(QStringLiteral(KELVORA_FD_LISTER))({listed.toStdString()});
  }).join();
  const QDeadlineTimer deadline(10'000);
  while (!QFile::exists(listed) && !deadline.hasExpired()) QThread::msleep(10);
  QFile file(listed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the child wrote nothing";
  EXPECT_EQ(file.readAll().toStdString(), "0 1 2\n") << "holding " << GetParam().what;
}

TEST_P(ChildDescriptors, ARecordChildHasOnlyItsStandardStreams) {
  const ChildRun run =
      run_child(QStringLiteral(KELVORA_FD_LISTER), {}, "rows\n", std::chrono::milliseconds(10'000));
  ASSERT_EQ(run.end, ChildRun::End::exited) << run.said;
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.said, "0 1 2") << "holding " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Held, ChildDescriptors, ::testing::ValuesIn(HELD), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

// What the program makes itself never reaches a child it did not give it to, even one started
// by a library between the making and any later flag.
TEST(OwnDescriptors, AreCloseOnExecFromTheirCreation) {
  int pair[2], pipe[2];
  ASSERT_EQ(make_socket_pair(pair), 0);
  ASSERT_EQ(make_pipe(pipe), 0);
  for (const int fd : {pair[0], pair[1], pipe[0], pipe[1]}) {
    EXPECT_EQ(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << "descriptor " << fd;
    close(fd);
  }
}

TEST(Spawn, StillReportsAProgramThatCannotStart) {
  for (const char* program : {"/nonexistent/kelvora", "/dev/null", "/"}) {
    try {
      spawner_for(QString::fromUtf8(program))({"--settings"});
      ADD_FAILURE() << program << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(program), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kelvora
