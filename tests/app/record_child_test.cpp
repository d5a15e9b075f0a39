// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray process's rows reach the history file through the writer process, and what the writer
// meets (a file locked by another writer, a folder it cannot make, no program) comes back as the
// recorder's result with one line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/record_child.h"
#include "history/event/event_line.h"
#include "history/recorder/history_path.h"
#include "history/recorder/recorder.h"
#include "history/store.h"

namespace kelvora {

// A row as its line, when a test shows it.
void PrintTo(const HistoryEvent& event, std::ostream* out) {
  *out << event_line(event);
}

namespace {

class RecordChild : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_data.isValid());
    qputenv("XDG_DATA_HOME", _data.path().toUtf8());
  }
  void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

  const std::vector<HistoryEvent> _rows = {
      time_away_event(Outcome::idle, {1781000000, 7200}, {1781000600, 7200}),
      not_shown_event(Outcome::snoozed, {1781000700, 7200}, 120),
  };
  QTemporaryDir _data;
  HistoryWriter _write = record_child_writer(QStringLiteral(KELVORA_PROGRAM));
};

TEST_F(RecordChild, RowsAreWrittenByTheChild) {
  std::string error;
  ASSERT_EQ(_write(_rows, &error), WriteResult::written) << error;
  const auto stored = HistoryStore(history_path()).read(&error);
  ASSERT_TRUE(stored) << error;
  EXPECT_EQ(*stored, _rows);
}

TEST_F(RecordChild, AFileLockedByAnotherWriterHasTheRowsParkedForTheNextWrite) {
  struct Case {
    const char* name;
    bool pending_usable;
    WriteResult while_locked;
  };
  const Case cases[] = {
      {"parked beside the file", true, WriteResult::written},
      // A folder where the pending file would be: the batch stays with the tray for a later try.
      {"nowhere to park", false, WriteResult::busy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString pending = QString::fromStdString(history_path() + ".pending");
    for (const char* suffix : {"", "-wal", "-shm"})
      QFile::remove(QString::fromStdString(history_path() + suffix));
    if (!c.pending_usable) {
      ASSERT_TRUE(QDir().mkpath(pending));
    }
    std::string error;
    ASSERT_EQ(_write({_rows[0]}, &error), WriteResult::written) << error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(history_path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(_write({_rows[1]}, &error), c.while_locked);
    EXPECT_NE(error.find("kelvora: history"), std::string::npos) << error;

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const std::vector<HistoryEvent> later = {
        time_away_event(Outcome::locked, {1781001000, 7200}, {1781001060, 7200})};
    if (!c.pending_usable) {
      ASSERT_TRUE(QDir(pending).removeRecursively());
    }
    // The tray offers a busy batch again; a parked one is taken in by the next write.
    if (c.while_locked == WriteResult::busy) {
      ASSERT_EQ(_write({_rows[1]}, &error), WriteResult::written) << error;
    }
    ASSERT_EQ(_write(later, &error), WriteResult::written) << error;
    const auto stored = HistoryStore(history_path()).read(&error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(*stored, (std::vector<HistoryEvent>{_rows[0], _rows[1], later[0]}));
    EXPECT_FALSE(QFile::exists(pending));
  }
}

// The writer process moves a file that is no database aside and starts a new one; the tray tells
// the user where the old one went, once.
TEST_F(RecordChild, AFileKeptAsideIsToldOnceByTheTray) {
  ASSERT_TRUE(QDir().mkpath(_data.filePath(QStringLiteral("kelvora"))));
  QFile garbage(QString::fromStdString(history_path()));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(5000, 'x'));
  garbage.close();

  testing::internal::CaptureStderr();
  {
    HistoryRecorder recorder(_write);
    recorder.record({_rows[0]});
    ASSERT_TRUE(recorder.flush(std::chrono::seconds(10)));
    recorder.record({_rows[1]});
    ASSERT_TRUE(recorder.flush(std::chrono::seconds(10)));
  }
  const std::string told = testing::internal::GetCapturedStderr();
  const QStringList aside = QDir(_data.filePath(QStringLiteral("kelvora")))
                                .entryList({QStringLiteral("history.sqlite3.corrupt-*")});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_NE(told.find("kept as " + _data.filePath("kelvora/" + aside[0]).toStdString()),
            std::string::npos)
      << told;
  std::string error;
  const auto stored = HistoryStore(history_path()).read(&error);
  ASSERT_TRUE(stored) << error;
  EXPECT_EQ(*stored, _rows);
}

TEST_F(RecordChild, AWriterWithoutItsModuleParksTheRowsForTheNextWriter) {
  // A copy of the program away from its modules, or with the screens' module beside it but not
  // the one that holds the database.
  struct Case {
    std::vector<const char*> beside;
    const char* missing;
  };
  const Case cases[] = {
      {{}, "libkelvora-screens.so"},
      {{"libkelvora-screens.so"}, "libkelvora-history-file.so"},
  };
  const QDir modules = QFileInfo(QStringLiteral(KELVORA_PROGRAM)).dir().filePath("lib");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir lone;
    ASSERT_TRUE(lone.isValid());
    const QString copy = lone.filePath(QStringLiteral("kelvora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_PROGRAM), copy));
    ASSERT_TRUE(QDir(lone.path()).mkdir(QStringLiteral("lib")));
    for (const char* module : c.beside)
      ASSERT_TRUE(
          QFile::copy(modules.filePath(module), lone.filePath(QStringLiteral("lib/") + module)));
    std::string error;
    EXPECT_EQ(record_child_writer(copy)(_rows, &error), WriteResult::written);
    EXPECT_NE(error.find(c.missing), std::string::npos) << error;

    const HistoryEvent later = work_events({1781001000, 7200}, {1781001600, 7200}).front();
    error.clear();
    ASSERT_EQ(_write({later}, &error), WriteResult::written) << error;
    const auto stored = HistoryStore(history_path()).read(&error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(*stored, (std::vector<HistoryEvent>{_rows[0], _rows[1], later}));
  }
}

TEST_F(RecordChild, FailuresComeBackAsOneLine) {
  // The data folder is a file: the history's folder cannot be made.
  QFile blocker(_data.filePath(QStringLiteral("kelvora")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  std::string error;
  EXPECT_EQ(_write(_rows, &error), WriteResult::failed);
  EXPECT_EQ(error.rfind("kelvora: ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;

  const HistoryWriter missing =
      record_child_writer(_data.filePath(QStringLiteral("no-such-program")));
  error.clear();
  EXPECT_EQ(missing(_rows, &error), WriteResult::failed);
  EXPECT_EQ(error.rfind("kelvora: could not write the history: ", 0), 0u) << error;
}

// What a child can do to the one who waits for it, through a shell standing in for the writer.
TEST(RunChild, EveryEndOfAChildIsToldApart) {
  using End = ChildRun::End;
  const std::string big(1 << 20, 'x');  // more than any pipe holds: the feeding must not stall
  struct Case {
    const char* script;
    const std::string& input;
    End end;
    int status;
    const char* said;
  };
  const std::string none;
  const Case cases[] = {
      {"cat >/dev/null; echo first >&2; echo 'the last line' >&2; exit 3", big, End::exited, 3,
       "the last line"},
      {"head -c 10 >/dev/null; exit 0", big, End::exited, 0, ""},  // stops reading: no SIGPIPE
      {"exit 0", none, End::exited, 0, ""},
      {"kill -9 $$", none, End::crashed, -1, ""},
      {"sleep 30", big, End::timed_out, -1, ""},
      {"exec 2>&-; sleep 30", none, End::timed_out, -1, ""},  // stderr closed early, still running
  };
  for (const Case& c : cases) {
    const ChildRun run = run_child(QStringLiteral("/bin/sh"), {"-c", c.script}, c.input,
                                   std::chrono::milliseconds(1500));
    EXPECT_EQ(run.end, c.end) << c.script;
    EXPECT_EQ(run.status, c.status) << c.script;
    EXPECT_EQ(run.said, c.said) << c.script;
  }
  const ChildRun missing =
      run_child(QStringLiteral("/no/such/program"), {}, none, std::chrono::milliseconds(1500));
  EXPECT_EQ(missing.end, End::not_started);
  EXPECT_NE(missing.said.find("/no/such/program"), std::string::npos) << missing.said;
}

}  // namespace
}  // namespace kelvora
