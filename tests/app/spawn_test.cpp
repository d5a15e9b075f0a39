// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The spawner carries its own copy of the program's path: the timer's thread can start children
// without asking the toolkit, even after the application object is gone at quit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <thread>

#include <sys/wait.h>

#include "app/spawn.h"

namespace kelvora {
namespace {

TEST(Spawn, StartsItsProgramFromAnotherThreadAfterTheApplicationIsGone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString marker = dir.filePath("started");
  Spawner spawn;
  {
    int argc = 1;
    char name[] = "spawn_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    spawn = spawner_for(QStringLiteral("/usr/bin/touch"));
  }
  std::thread([&] { spawn({marker.toStdString()}); }).join();
  const QDeadlineTimer deadline(10'000);
  while (!QFileInfo::exists(marker) && !deadline.hasExpired()) QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(marker));
}

// Detached: the child is not this process's, so it is never waited for and never left a zombie
// here, however it ends.
TEST(Spawn, LeavesNoChildOfItsOwn) {
  const Spawner spawn = spawner_for(QStringLiteral("/bin/sh"));
  for (const char* script : {"exit 0", "exit 3", "kill -9 $$", "sleep 1"}) spawn({"-c", script});
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child of ours is left";
  EXPECT_EQ(errno, ECHILD);
}

TEST(Spawn, AProgramThatCannotStartThrowsNamingIt) {
  const Spawner spawn = spawner_for(QStringLiteral("/nonexistent/kelvora"));
  try {
    spawn({"--settings"});
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/kelvora"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kelvora
