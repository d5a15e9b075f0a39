// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The login entry: where it goes, how the program's path is written into it, and that an entry
// already there (edited or turned off by the user) is never replaced.
#include "app/autostart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "screens/onboarding.h"
#include "settings/config.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// A file that cannot be opened and an empty one both come back as empty bytes.
QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first and replaces what the file held. A failed ASSERT leaves only this
// helper: the test is marked as failed, but its caller runs on.
void write_file(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Every test gets its own configuration folder through XDG_CONFIG_HOME.
class AutostartTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_dir.isValid());
    // Saved before the override below. qgetenv gives empty bytes for an unset variable as well as
    // for an empty one, so `_had` records which it was and TearDown can restore either state.
    _saved = qgetenv("XDG_CONFIG_HOME");
    _had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", _config_home().toUtf8());
  }
  void TearDown() override {
    if (_had)
      qputenv("XDG_CONFIG_HOME", _saved);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  // SetUp only names this folder and does not create it, so a test can start with nothing there or
  // put a plain file in its place.
  QString _config_home() const { return _dir.path() + "/config"; }
  QString _entry_path() const { return _config_home() + "/autostart/kelvora.desktop"; }

  QTemporaryDir _dir;
  QByteArray _saved;
  bool _had = false;
};

TEST_F(AutostartTest, PathFollowsXdgConfigHomeAndFallsBackToDotConfig) {
  const QString fallback = QDir::homePath() + "/.config/autostart/kelvora.desktop";
  struct Case {
    const char* value;  // nullptr: unset
    QString expected;
  };
  // Only an absolute value is followed; unset, empty and relative ones all lead to the folder
  // under home. The variable changes between the calls, so autostart_path must read it anew each
  // time.
  const Case cases[] = {
      {nullptr, fallback},
      {"", fallback},
      {"relative/config", fallback},
      {"/srv/alice/cfg", "/srv/alice/cfg/autostart/kelvora.desktop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value)
      qputenv("XDG_CONFIG_HOME", c.value);
    else
      qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(autostart_path(), c.expected);
  }
}

TEST_F(AutostartTest, ExecLineQuotesAndEscapesThePath) {
  struct Case {
    const char* program;
    const char* exec;  // nullptr: no entry can be written
  };
  // The file undoes escapes twice: first those of a desktop entry string, then those inside the
  // quotes of Exec. So `$` is written with two backslashes before it, and one backslash in the
  // path becomes four in the file (eight in the literal here). A percent sign starts a field code
  // in Exec, so it is doubled, which needs no quotes. A relative path or one with a line break
  // gives no entry at all.
  const Case cases[] = {
      {"/usr/bin/kelvora", "Exec=/usr/bin/kelvora\n"},
      {"/opt/My Apps/kelvora", "Exec=\"/opt/My Apps/kelvora\"\n"},
      {"/home/a$b/kelvora", "Exec=\"/home/a\\\\$b/kelvora\"\n"},
      {"/home/say \"hi\"/kelvora", "Exec=\"/home/say \\\\\"hi\\\\\"/kelvora\"\n"},
      {"/home/back\\slash/kelvora", "Exec=\"/home/back\\\\\\\\slash/kelvora\"\n"},
      {"/tmp/100%/kelvora", "Exec=/tmp/100%%/kelvora\n"},
      {"/tmp/x`id`/kelvora", "Exec=\"/tmp/x\\\\`id\\\\`/kelvora\"\n"},
      {"kelvora", nullptr},
      {"/tmp/new\nline/kelvora", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const std::optional<std::string> entry = autostart_entry(QString::fromUtf8(c.program));
    if (!c.exec) {
      EXPECT_FALSE(entry.has_value());
      continue;
    }
    ASSERT_TRUE(entry.has_value());
    // The line break in front and the one that ends `exec` pin the match to a whole line, so an
    // Exec line with anything extra before or after fails.
    EXPECT_NE(entry->find(std::string("\n") + c.exec), std::string::npos) << *entry;
  }
}

TEST_F(AutostartTest, FirstWriteMakesAnEntryTheDesktopToolsAccept) {
  // The space forces quotes and the `$` an escape, so the validator below sees both. `$HOME` is a
  // literal folder name here, not the variable.
  const QString program = "/opt/Break Time/$HOME/kelvora";
  EXPECT_EQ(add_autostart(program), AutostartResult::written);
  const QByteArray written = read_file(_entry_path());
  EXPECT_EQ(written.toStdString(), autostart_entry(program).value());
  EXPECT_TRUE(written.startsWith("[Desktop Entry]\nType=Application\nName=Kelvora\n"));
  EXPECT_FALSE(written.contains("Hidden"));

  // Needs desktop-file-validate on the PATH; if it cannot be started, waitForFinished returns
  // false and the test fails instead of being skipped.
  QProcess validate;
  validate.start("desktop-file-validate", {_entry_path()});
  ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate did not run";
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
  // Output must be empty as well, since the tool can print remarks and still exit with 0. The
  // message streamed in the check above is read only when that check fails, so on success the
  // output is still unread here.
  EXPECT_EQ(validate.readAllStandardOutput(), QByteArray());
}

TEST_F(AutostartTest, AnEntryAlreadyThereStaysExactlyAsItIs) {
  const QByteArray ours = QByteArray::fromStdString(autostart_entry("/usr/bin/kelvora").value());
  // What the entry holds must not matter: our own text, one switched off with Hidden, one edited
  // by hand and even an empty file all count as present.
  const QByteArray cases[] = {
      ours,
      QByteArray(ours).append("Hidden=true\n"),
      "[Desktop Entry]\nType=Application\nName=Kelvora (quiet)\nExec=/usr/bin/kelvora\n"
      "X-GNOME-Autostart-Delay=60\n",
      "",
  };
  for (const QByteArray& before : cases) {
    SCOPED_TRACE(before.toStdString());
    write_file(_entry_path(), before);
    // The program differs from the one in every case, so a rewritten entry would show in the
    // comparison below.
    EXPECT_EQ(add_autostart("/somewhere/else/kelvora"), AutostartResult::kept);
    EXPECT_EQ(read_file(_entry_path()), before);
  }

  // A link the user left pointing nowhere is an entry of theirs too.
  QFile::remove(_entry_path());
  // QFile::link does not replace an existing file, hence the removal before it. An existence check
  // that follows links reports this entry as missing, so add_autostart must notice the link
  // itself.
  ASSERT_TRUE(QFile::link(_dir.path() + "/gone.desktop", _entry_path()));
  EXPECT_EQ(add_autostart("/usr/bin/kelvora"), AutostartResult::kept);
  EXPECT_TRUE(QFileInfo(_entry_path()).isSymLink());
  // Still no target: nothing was written through the link.
  EXPECT_FALSE(QFileInfo::exists(_dir.path() + "/gone.desktop"));
}

TEST_F(AutostartTest, UnwritableFolderIsOneLineOnStderr) {
  // A file where the configuration folder should be: no one, not even root, can create in it.
  write_file(_config_home(), "not a folder");
  testing::internal::CaptureStderr();
  EXPECT_EQ(add_autostart("/usr/bin/kelvora"), AutostartResult::failed);
  const std::string err = testing::internal::GetCapturedStderr();
  // One line break means one line; the next check wants the entry's path in it, so the user can
  // tell which file failed.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(_entry_path().toStdString()), std::string::npos) << err;
}

// The click ends the picker, whose callback runs after_first_pick, which in turn calls the
// innermost callback with the record. Both rounds expect the same pick and status: a login entry
// that cannot be written must not hold up the first start.
TEST_F(AutostartTest, FirstPickStoresTheBuddyWritesTheEntryAndGoesOn) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "writable" : "unwritable");
    test::remove_config();
    // The configuration path may be a folder or a plain file, so both kinds of removal are tried.
    // Afterwards nothing is there: the writable round has to create the folders itself, and the
    // other can put a file in the way.
    QFile::remove(_entry_path());
    QFile::remove(_config_home());
    QDir(_config_home()).removeRecursively();
    if (!writable) write_file(_config_home(), "not a folder");

    // Clicks the puppy's button once the picker's loop is running.
    QTimer::singleShot(0, [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* button = top->findChild<QPushButton*>("choose_puppy")) button->click();
    });
    // Stays empty if the innermost callback never runs, which the ASSERT below tells apart from a
    // wrong record.
    std::optional<Json> handed_on;
    testing::internal::CaptureStderr();
    const int status = show_onboarding([&](const Json& picked) {
      return after_first_pick(picked, [&](const Json& record) {
        handed_on = record;
        return 7;
      });
    });
    const std::string err = testing::internal::GetCapturedStderr();

    // Only the innermost callback returns 7, so this shows its result passed back through both
    // calls.
    EXPECT_EQ(status, 7);
    // Expected in the unwritable round too, so the pick must be stored whether or not the entry
    // can be.
    EXPECT_EQ(load_config()["buddy"], "puppy");
    ASSERT_TRUE(handed_on.has_value());
    EXPECT_EQ((*handed_on)["buddy"], "puppy");
    if (writable) {
      EXPECT_EQ(err, "");
      // The entry names the running program, here the test binary. The path is compared without
      // quotes or escapes, so the build folder must not contain a space or another character that
      // needs them.
      EXPECT_TRUE(
          read_file(_entry_path())
              .contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"));
    } else {
      EXPECT_NE(err.find("could not add the login entry"), std::string::npos) << err;
      EXPECT_FALSE(QFileInfo::exists(_entry_path()));
    }
  }
}

}  // namespace
}  // namespace kelvora
