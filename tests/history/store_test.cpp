// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The database file in every state it can be found in: new, older, newer, locked, read-only,
// full, not a database. The caller always gets its call back; a failure is one stderr line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <thread>

#include "history/fault_vfs.h"
#include "history/recorder/history_path.h"
#include "history/recorder/recorder.h"
#include "history/schema.h"
#include "history/store.h"
#include "settings/config.h"
#include "settings/switches.h"

namespace kelvora {
namespace {

// Puts a history database file into a known state, writes to it through a HistoryStore or a
// HistoryRecorder, then checks the result code, the text on stderr and what is left on disk. The
// fixture gives each test a folder of its own; raw SQLite calls and plain file writes set up the
// state, and _rows() reads it back through the store. Tests that run a table of cases share one
// folder between the cases, so each case has to remove or clear what the last one left. row(n)
// starts n minutes after a fixed moment, which keeps rows with different n distinct and in time
// order.
HistoryEvent row(int n) {
  const Stamp start{1778050800 + n * 60, 7200};
  return break_event(Outcome::done, start, {start.utc + 30, 7200}, 120, "cat");
}

class HistoryStoreTest : public testing::Test {
 protected:
  // Members are built in this order, and each needs the one before: the path comes from the
  // folder, the store from the path. The folder is also destroyed last.
  QTemporaryDir _folder;
  std::string _path = _folder.filePath("kelvora/history.sqlite3").toStdString();
  HistoryStore _store{_path};

  std::vector<HistoryEvent> _rows() {
    std::string error;
    auto read = _store.read(&error);
    // A failed read fails the test here, so the empty list returned after it cannot pass for an
    // empty history.
    EXPECT_TRUE(read) << error;
    return read.value_or(std::vector<HistoryEvent>{});
  }
  // Runs `sql` on the file directly, as another program (or an older Kelvora) would.
  void _raw(const std::string& sql) {
    // SQLite creates a missing file but not a missing folder, and the temporary folder starts
    // without "kelvora" in it.
    QDir().mkpath(_folder.filePath("kelvora"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }
  std::string _pragma(const char* name) {
    sqlite3* db = nullptr;
    sqlite3_open(_path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, (std::string("PRAGMA ") + name).c_str(), -1, &statement, nullptr);
    std::string value;
    // The text belongs to the statement, so it is copied before the statement is finalized.
    if (sqlite3_step(statement) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
  }
  // A file that cannot be opened gives the same empty result as an empty file.
  QByteArray _bytes(const std::string& file) {
    QFile f(QString::fromStdString(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void _write_bytes(const QByteArray& data) {
    QDir().mkpath(_folder.filePath("kelvora"));
    QFile f(QString::fromStdString(_path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
  }
  // What a recorder prints while it records one row and drains its queue.
  std::string _recorded_with_stderr(int n) {
    testing::internal::CaptureStderr();
    {
      // The inner scope destroys the recorder before the capture is read, so a line printed while
      // it ends is counted too.
      HistoryRecorder recorder(store_writer(_path));
      recorder.record(row(n));
      recorder.flush(std::chrono::seconds(10));
    }
    return testing::internal::GetCapturedStderr();
  }
};

// Counts line ends: text after the last newline does not count as a line.
int lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(HistoryPath, FollowsXdgDataHome) {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  EXPECT_EQ(history_path(),
            QDir::homePath().toStdString() + "/.local/share/kelvora/history.sqlite3");
  qputenv("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(history_path(), "/somewhere/data/kelvora/history.sqlite3");
  // qgetenv gives an empty value both for an unset variable and for one set to nothing; either way
  // the variable ends up unset.
  if (saved.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", saved);
}

TEST_F(HistoryStoreTest, ReadingNoFileGivesNoRowsAndCreatesNothing) {
  // _rows() also fails on a read error, so a missing file has to count as an empty history, not as
  // a failure.
  EXPECT_TRUE(_rows().empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(_path)));
}

TEST_F(HistoryStoreTest, EveryEarlierVersionComesUpToTheCurrentOne) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"no file", [] {}},
      {"an empty file", [&] { _write_bytes({}); }},
      {"version 0 with a table of someone else's", [&] { _raw("CREATE TABLE notes(x);"); }},
      {"the current version with a row",
       [&] { ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(QString::fromStdString(_path));
    c.make();
    std::string error;
    // This reads the file before any append has touched it, so reading must also work on an empty
    // file and on one without a history table. Only the last case starts with a row: 1 before, 2
    // after; the others go from 0 to 1.
    const std::size_t before = _rows().size();
    ASSERT_EQ(_store.append({row(1)}, &error), WriteResult::written) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(_pragma("user_version"), std::to_string(HISTORY_SCHEMA_VERSION));
    EXPECT_EQ(_pragma("journal_mode"), "wal");
    EXPECT_EQ(_rows().size(), before + 1);
    EXPECT_EQ(_rows().back(), row(1));
  }
}

TEST_F(HistoryStoreTest, RowsComeBackAsWrittenAndByDay) {
  const Stamp late{1774735200, 3600};  // 23:00 on the 28th in Berlin: 07:00 on the 29th in Tokyo
  const std::vector<HistoryEvent> written = {
      time_away_event(Outcome::idle, late, {late.utc + 600, 3600}),
      not_shown_event(Outcome::held, {late.utc + 700, 9 * 3600}, 300),
      break_event(Outcome::slept, {late.utc + 800, 9 * 3600}, {late.utc + 900, 9 * 3600}, 300,
                  "banana, \"the\" fruit"),
  };
  std::string error;
  ASSERT_EQ(_store.append(written, &error), WriteResult::written) << error;
  EXPECT_EQ(_rows(), written);
  // Each row belongs to the day of its own UTC offset. The second starts only 700 s after the
  // first, at 22:11:40 UTC, but with nine hours added that is 07:11:40 on the 29th; at the first
  // row's offset it would still be the 28th. Both ends of the range are included, so one date
  // given twice selects that day.
  auto first_day = _store.read(&error, "2026-03-28", "2026-03-28");
  ASSERT_TRUE(first_day);
  EXPECT_EQ(*first_day, std::vector<HistoryEvent>{written[0]});
  auto second_day = _store.read(&error, "2026-03-29", "2026-03-29");
  ASSERT_TRUE(second_day);
  EXPECT_EQ(second_day->size(), 2u);
  ASSERT_TRUE(_store.clear(&error)) << error;
  EXPECT_TRUE(_rows().empty());
}

TEST_F(HistoryStoreTest, NewerFileIsLeftAloneWithOneLine) {
  // The events table has none of the columns the store uses, so the version has to be checked
  // before the table is touched.
  _raw("CREATE TABLE events(future); PRAGMA user_version = " +
       std::to_string(HISTORY_SCHEMA_VERSION + 1));
  const QByteArray before = _bytes(_path);
  const std::string told = _recorded_with_stderr(0);
  EXPECT_EQ(lines(told), 1) << told;
  EXPECT_NE(told.find("newer Kelvora"), std::string::npos) << told;
  // Even a switch to WAL mode would change the file's header, so equal bytes show that nothing was
  // set up before the refusal.
  EXPECT_EQ(_bytes(_path), before);
  std::string error;
  // Reading must fail as well: an empty result would look like a history without rows.
  EXPECT_FALSE(_store.read(&error));
  EXPECT_NE(error.find("newer Kelvora"), std::string::npos);
}

TEST_F(HistoryStoreTest, FileThatIsNoDatabaseIsKeptAsideAndANewOneStarted) {
  struct Case {
    const char* name;
    std::function<QByteArray()> make;
  };
  const Case cases[] = {
      {"garbage", [] { return QByteArray(5000, 'x'); }},
      {"truncated",
       [&] {
         std::vector<HistoryEvent> many;
         for (int n = 0; n < 2000; ++n) many.push_back(row(n));
         EXPECT_EQ(_store.append(many, nullptr), WriteResult::written);
         // In WAL mode rows may still sit in the -wal file. The checkpoint moves them into the
         // main file and the DELETE mode ends the use of a WAL, so the bytes read next are the
         // whole database. Its first half keeps a valid header, unlike the garbage case.
         _raw("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE;");
         QByteArray whole = _bytes(_path);
         return whole.left(whole.size() / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the copy set aside by the previous case too, or the count of one below would not
    // hold. It must come before make(), which may build a database at the same path.
    for (const QString& old : QDir(_folder.filePath("kelvora")).entryList(QDir::Files))
      QFile::remove(_folder.filePath("kelvora/" + old));
    const QByteArray damaged = c.make();
    _write_bytes(damaged);
    const std::string told = _recorded_with_stderr(7);
    EXPECT_EQ(lines(told), 1) << told;
    EXPECT_NE(told.find("not a valid database"), std::string::npos) << told;
    EXPECT_EQ(_rows(), std::vector<HistoryEvent>{row(7)});
    const QStringList aside =
        QDir(_folder.filePath("kelvora")).entryList({"history.sqlite3.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
    EXPECT_EQ(_bytes(_folder.filePath("kelvora/" + aside[0]).toStdString()), damaged);
  }
}

TEST_F(HistoryStoreTest, ReadOnlyAndFullDiskDropTheRowWithOneLine) {
  struct Case {
    test::Fault fault;
    const char* says;
  };
  const Case cases[] = {{test::Fault::read_only, "readonly"}, {test::Fault::disk_full, "full"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written);
    std::string told;
    {
      // The fault lasts for this block only; reading the rows back and clearing them for the next
      // case happen on the normal file layer.
      const test::FaultVfs fault(c.fault);
      told = _recorded_with_stderr(1);
      std::string error;
      // The store's own answer has to be failed, not busy or parked: waiting would not help with
      // these faults.
      EXPECT_EQ(_store.append({row(2)}, &error), WriteResult::failed);
    }
    EXPECT_EQ(lines(told), 1) << told;
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
    EXPECT_EQ(_rows(), std::vector<HistoryEvent>{row(0)});
    ASSERT_TRUE(_store.clear(nullptr));
  }
}

TEST_F(HistoryStoreTest, LockedFileWaitsBesideTheFileNotInTheCaller) {
  ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &other), SQLITE_OK);
  // Once the file is in WAL mode this transaction keeps out writers but not readers, which is why
  // _rows() below works while it is held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::string error;
  EXPECT_EQ(_store.append({row(1)}, &error), WriteResult::parked);
  EXPECT_NE(error.find("locked"), std::string::npos) << error;

  testing::internal::CaptureStderr();
  std::string told;
  {
    HistoryRecorder recorder(store_writer(_path));
    recorder.record(row(2));  // returns while the file is still locked
    // With no time to wait, flush reports that row 2 is still queued, as the lock is held.
    EXPECT_FALSE(recorder.flush(std::chrono::milliseconds(0)));
    // The writer gives up on the lock once, parks the row and says so.
    EXPECT_TRUE(recorder.flush(std::chrono::milliseconds(HISTORY_BUSY_TIMEOUT_MS + 2000)));
    // Row 0 comes from the database, rows 1 and 2 from the pending file beside it.
    EXPECT_EQ(_rows(), (std::vector<HistoryEvent>{row(0), row(1), row(2)}));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // The first write after the lock is gone also takes in the parked rows, which is why the
    // pending file has vanished at the end.
    recorder.record(row(3));
    EXPECT_TRUE(recorder.flush(std::chrono::seconds(10)));
  }
  told = testing::internal::GetCapturedStderr();
  sqlite3_close(other);
  // The one line is for row 2. Row 1 was parked by a direct append, which hands its message back
  // in `error` instead.
  EXPECT_EQ(lines(told), 1) << told;
  EXPECT_EQ(_rows(), (std::vector<HistoryEvent>{row(0), row(1), row(2), row(3)}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(_path + ".pending")));
}

TEST_F(HistoryStoreTest, KeepHistoryOffRecordsNothing) {
  struct Case {
    Json value;
    bool kept;
    int lines;
  };
  // A value that is not a boolean, such as "no", does not switch recording off: the row is kept
  // and one line is printed.
  const Case cases[] = {{false, false, 0}, {true, true, 0}, {"no", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    set_config(KEEP_HISTORY, c.value);
    QFile::remove(QString::fromStdString(_path));
    const std::string told = _recorded_with_stderr(0);
    EXPECT_EQ(lines(told), c.lines) << told;
    EXPECT_EQ(_rows().size(), c.kept ? 1u : 0u);
  }
  set_config(KEEP_HISTORY, true);
}

}  // namespace
}  // namespace kelvora
