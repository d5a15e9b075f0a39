// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The macOS login entry's writing, which is plain file work and so runs here too: a LaunchAgent
// in the home folder, written once and never over one already there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/autostart.h"
#include "app/identity.h"

namespace kelvora {
namespace {

QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LaunchAgentFile : public testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(_agent_path());
    QDir(QDir::homePath() + "/Library").removeRecursively();
  }
  static QString _agent_path() {
    return QDir::homePath() + "/Library/LaunchAgents/" + APP_ID + ".plist";
  }
};

TEST_F(LaunchAgentFile, IsWrittenOnceInTheUsersLaunchAgents) {
  const QString program = "/Applications/Kelvora.app/Contents/MacOS/kelvora";
  EXPECT_EQ(autostart_path(), _agent_path());
  EXPECT_EQ(add_autostart(program), AutostartResult::written);
  EXPECT_EQ(read_file(_agent_path()).toStdString(), launch_agent_plist(program).value());

  // Turned off or edited by the user: theirs from now on.
  const QByteArray edited = "<plist><dict><key>Disabled</key><true/></dict></plist>";
  QFile file(_agent_path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(edited);
  file.close();
  EXPECT_EQ(add_autostart("/elsewhere/kelvora"), AutostartResult::kept);
  EXPECT_EQ(read_file(_agent_path()), edited);
}

TEST_F(LaunchAgentFile, APathItCannotCarryIsOneLineOnStderrAndNoFile) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(add_autostart("Kelvora.app/Contents/MacOS/kelvora"), AutostartResult::failed);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("kelvora: could not add the login entry"), std::string::npos) << err;
  EXPECT_FALSE(QFile::exists(_agent_path()));
}

}  // namespace
}  // namespace kelvora
