// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A history file held locked by another program: the rows wait in the pending file beside it,
// and the next writer that gets the file adds them first, each once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include "history/event/event_line.h"
#include "history/recorder/pending_rows.h"
#include "history/recorder/recorder.h"
#include "history/store.h"

namespace kelvora {

// A row as its line, when a test shows it.
void PrintTo(const HistoryEvent& event, std::ostream* out) {
  *out << event_line(event);
}

namespace {

HistoryEvent row(int n) {
  const Stamp start{1778050800 + n * 60, 7200};
  return break_event(Outcome::completed, start, {start.utc + 40, 7200}, 120, "puppy");
}

std::vector<HistoryEvent> rows_of(std::initializer_list<int> numbers) {
  std::vector<HistoryEvent> rows;
  for (const int n : numbers) rows.push_back(row(n));
  return rows;
}

class PendingRows : public testing::Test {
 protected:
  QTemporaryDir _folder;
  std::string _path = _folder.filePath("kelvora/history.sqlite3").toStdString();
  std::string _pending = _path + ".pending";
  HistoryStore _store{_path};
  sqlite3* _other = nullptr;

  void SetUp() override { ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written); }
  void TearDown() override { _unlock(); }

  // Another program's write transaction, held until unlock().
  void _lock() {
    ASSERT_EQ(sqlite3_open(_path.c_str(), &_other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void _unlock() {
    if (!_other) return;
    sqlite3_exec(_other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(_other);
    _other = nullptr;
  }
  std::vector<HistoryEvent> _rows() {
    std::string error;
    auto read = _store.read(&error);
    EXPECT_TRUE(read) << error;
    return read.value_or(std::vector<HistoryEvent>{});
  }
  // Only what the database itself holds, as another program reading it sees it.
  int _rows_in_database() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM events", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
  }
  void _append_to_pending(const QByteArray& bytes) {
    QFile file(QString::fromStdString(_pending));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
  }
};

TEST_F(PendingRows, RowsParkedWhileLockedAreAddedOnceByTheNextWriter) {
  struct Case {
    const char* name;
    std::vector<std::vector<HistoryEvent>> while_locked;  // one append each
    QByteArray also;  // added to the pending file after the first batch, as a writer that died

    std::vector<HistoryEvent> after;
    const char* next_writer_says;  // part of the next writer's line; "" for none
  };
  const Case cases[] = {
      {"one batch", {rows_of({1})}, {}, rows_of({0, 1, 9}), ""},
      {"several batches",
       {rows_of({1}), rows_of({2, 3}), rows_of({4})},
       {},
       rows_of({0, 1, 2, 3, 4, 9}),
       ""},
      // A writer that died in the middle of its line: the rows after it are not glued to it.
      {"a half-written line between batches",
       {rows_of({1}), rows_of({2})},
       R"({"kind":"break","outcome":"comp)",
       rows_of({0, 1, 2, 9}),
       "1 unreadable line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _lock();
    for (std::size_t batch = 0; batch < c.while_locked.size(); ++batch) {
      std::string error;
      EXPECT_NE(_store.append(c.while_locked[batch], &error), WriteResult::busy) << error;
      EXPECT_NE(error.find("pending"), std::string::npos) << error;
      if (batch == 0 && !c.also.isEmpty()) _append_to_pending(c.also);
    }
    EXPECT_EQ(_rows_in_database(), 1);
    struct stat parked {};
    ASSERT_EQ(stat(_pending.c_str(), &parked), 0);
    EXPECT_EQ(parked.st_mode & 0777, 0600u);
    _unlock();

    std::string said;
    ASSERT_EQ(_store.append({row(9)}, &said), WriteResult::written) << said;
    if (*c.next_writer_says)
      EXPECT_NE(said.find(c.next_writer_says), std::string::npos) << said;
    else
      EXPECT_EQ(said, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(_pending)));
    EXPECT_EQ(_rows_in_database(), static_cast<int>(c.after.size()));
    // Once each, however many writers come after.
    ASSERT_EQ(_store.append({row(10)}, nullptr), WriteResult::written);
    std::vector<HistoryEvent> expected = c.after;
    expected.push_back(row(10));
    EXPECT_EQ(_rows(), expected);
    ASSERT_TRUE(_store.clear(nullptr));
    ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written);
  }
}

TEST_F(PendingRows, APendingFileThatCannotBeUsedKeepsTheRowsForALaterTry) {
  // A folder where the file would be: neither root nor anyone else can append to it.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(_pending)));
  _lock();
  std::string error;
  EXPECT_EQ(_store.append({row(1)}, &error), WriteResult::busy);
  EXPECT_NE(error.find("pending"), std::string::npos) << error;
  _unlock();
  // The writer's own rows still go in; the pending file is left for a person to look at.
  ASSERT_EQ(_store.append({row(1)}, &error), WriteResult::written) << error;
  EXPECT_NE(error.find(_pending), std::string::npos) << error;
  EXPECT_EQ(_rows(), rows_of({0, 1}));
}

TEST_F(PendingRows, ParkedRowsAreReadBeforeAnyWriterAddsThem) {
  _lock();
  ASSERT_NE(_store.append(rows_of({1, 2}), nullptr), WriteResult::busy);
  EXPECT_EQ(_rows(), rows_of({0, 1, 2}));  // read while still locked, and only once
  _unlock();
  EXPECT_EQ(_rows(), rows_of({0, 1, 2}));
  std::string error;
  const auto later = _store.read(&error, local_day(row(2).started), local_day(row(2).started));
  ASSERT_TRUE(later) << error;
  EXPECT_EQ(*later, rows_of({0, 1, 2}));
  // Clearing the history clears what is still pending too.
  ASSERT_TRUE(_store.clear(&error)) << error;
  EXPECT_TRUE(_rows().empty());
}

TEST_F(PendingRows, WritersRacingAfterTheLockAddEachParkedRowOnce) {
  _lock();
  ASSERT_NE(_store.append(rows_of({1, 2, 3}), nullptr), WriteResult::busy);
  _unlock();
  constexpr int WRITERS = 4;
  std::vector<std::thread> writers;
  for (int w = 0; w < WRITERS; ++w)
    writers.emplace_back([&, w] { HistoryStore(_path).append({row(20 + w)}, nullptr); });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(_rows(), rows_of({0, 1, 2, 3, 20, 21, 22, 23}));
}

TEST_F(PendingRows, ARowTheFileAlreadyHoldsIsNotAddedAgain) {
  HistoryEvent skipped = row(3);
  skipped.outcome = Outcome::skipped;
  struct Case {
    const char* name;
    std::vector<HistoryEvent> in_file;  // written before
    std::vector<std::vector<HistoryEvent>> parked;
    std::vector<HistoryEvent> after;
  };
  const Case cases[] = {
      // A writer that died between its commit and removing the pending file.
      {"taken in, not removed", rows_of({1}), {rows_of({1})}, rows_of({0, 1, 9})},
      // The writer process parked it, and the tray parked it again when it ended first.
      {"parked twice", {}, {rows_of({2}), rows_of({2})}, rows_of({0, 2, 9})},
      {"same moment, another outcome",
       {},
       {rows_of({3}), {skipped}},
       {row(0), row(3), skipped, row(9)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.in_file.empty()) {
      ASSERT_EQ(_store.append(c.in_file, nullptr), WriteResult::written);
    }
    for (const auto& batch : c.parked) {
      std::string error;
      ASSERT_TRUE(park_rows(_pending, batch, &error)) << error;
    }
    std::vector<HistoryEvent> before_next = c.after;
    before_next.pop_back();
    EXPECT_EQ(_rows(), before_next);
    ASSERT_EQ(_store.append({row(9)}, nullptr), WriteResult::written);
    EXPECT_EQ(_rows(), c.after);
    EXPECT_EQ(_rows_in_database(), static_cast<int>(c.after.size()));
    ASSERT_TRUE(_store.clear(nullptr));
    ASSERT_EQ(_store.append({row(0)}, nullptr), WriteResult::written);
  }
}

// The tray's rows go through a writer process; at Quit, what that process has not written in time
// is parked by the tray itself, and the next writer adds it once.
TEST_F(PendingRows, RowsLeftAtTheEndAreParkedAndAddedByTheNextWriter) {
  const HistoryWriter always_busy = [](const std::vector<HistoryEvent>&, std::string* error) {
    *error = "kelvora: history: database is locked";
    return WriteResult::busy;
  };
  testing::internal::CaptureStderr();
  {
    HistoryRecorder recorder(always_busy, pending_writer(_path));
    recorder.record(rows_of({7, 8}));
    recorder.finish(std::chrono::milliseconds(200));
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("2 rows not yet written kept in " + _pending), std::string::npos) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;  // the busy line, the end's
  EXPECT_EQ(_rows_in_database(), 1);
  ASSERT_EQ(_store.append({row(9)}, nullptr), WriteResult::written);
  EXPECT_EQ(_rows(), rows_of({0, 7, 8, 9}));
  EXPECT_EQ(_rows_in_database(), 4);
}

// The break screen writes its row after its window is gone, through a recorder that waits a few
// seconds at most: a lock held across that end must not cost the row.
TEST_F(PendingRows, ABreakScreensRowOutlivesALockHeldAcrossItsEnd) {
  _lock();
  testing::internal::CaptureStderr();
  {
    HistoryRecorder history(store_writer(_path));
    history.record(row(5));
  }
  // Long enough for any write still under way to meet the lock too.
  std::this_thread::sleep_for(std::chrono::milliseconds(HISTORY_BUSY_TIMEOUT_MS + 500));
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  _unlock();
  ASSERT_EQ(_store.append({row(6)}, nullptr), WriteResult::written);
  EXPECT_EQ(_rows(), rows_of({0, 5, 6}));
}

}  // namespace
}  // namespace kelvora
