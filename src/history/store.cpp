// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way the file can be found (missing, empty, older, newer, busy, read-only, full, not a
// database) ends in rows written, a retry later, or one line of error; never in an exception.
#include "history/store.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>

#include "history/recorder/history_path.h"
#include "history/recorder/pending_rows.h"
#include "history/schema.h"

namespace kelvora {
namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A failure's code and its one line.
struct Failure {
  int code = SQLITE_OK;
  std::string text;
  bool corrupt() const {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  }
  bool busy() const {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }
};

Failure failure(sqlite3* db, int code, const std::string& path, const char* doing) {
  return {code, "kelvora: history " + path + ": could not " + doing + ": " +
                    (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

// Runs `sql` (no rows wanted); SQLITE_OK or the failure.
int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The first column of the first row of `sql` as text, or the failure's code.
int query_text(sqlite3* db, const char* sql, std::string* out) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    *out = text ? text : "";
    return SQLITE_OK;
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

Db open_db(const std::string& path, int flags, int* code) {
  sqlite3* raw = nullptr;
  *code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (*code == SQLITE_OK) sqlite3_busy_timeout(raw, HISTORY_BUSY_TIMEOUT_MS);
  return db;
}

// The file and its write-ahead files go aside, kept; the name says why and when.
bool move_aside(const std::string& path, std::string* aside) {
  const QString from = QString::fromStdString(path);
  const QString to = from + QStringLiteral(".corrupt-") +
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (const char* suffix : {"-wal", "-shm"}) {
    const QString side = from + QLatin1String(suffix);
    if (QFile::exists(side)) QFile::rename(side, to + QLatin1String(suffix));
  }
  *aside = to.toStdString();
  return QFile::rename(from, to);
}

// The file's schema version, checking first that it is a database at all.
int check_and_version(sqlite3* db, int* version) {
  std::string text;
  int code = query_text(db, "PRAGMA quick_check", &text);
  if (code != SQLITE_OK) return code;
  if (text != "ok") return SQLITE_CORRUPT;
  code = query_text(db, "PRAGMA user_version", &text);
  if (code != SQLITE_OK) return code;
  *version = std::stoi(text);
  return SQLITE_OK;
}

// Brings the file up to the current version; another process may be doing the same, so the
// version is read again under the write lock.
int migrate(sqlite3* db) {
  int code = exec(db, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) return code;
  std::string text;
  code = query_text(db, "PRAGMA user_version", &text);
  for (int version = code == SQLITE_OK ? std::stoi(text) : 0;
       code == SQLITE_OK && version < HISTORY_SCHEMA_VERSION; ++version) {
    code = exec(db, MIGRATIONS[static_cast<std::size_t>(version)]);
    if (code == SQLITE_OK)
      code = exec(db, ("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
  }
  if (code == SQLITE_OK) code = exec(db, "COMMIT");
  if (code != SQLITE_OK) exec(db, "ROLLBACK");
  return code;
}

// Opens the file for writing at the current version. A file that is no database is moved
// aside once and a new one started.
Db open_for_write(const std::string& path, Failure* fail) {
  const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
  if (!QDir().mkpath(folder)) {
    *fail = {SQLITE_CANTOPEN,
             "kelvora: history: could not create the folder " + folder.toStdString()};
    return nullptr;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    int code = SQLITE_OK;
    Db db = open_db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &code);
    if (code != SQLITE_OK) {
      *fail = failure(db.get(), code, path, "open it");
      return nullptr;
    }
    int version = 0;
    code = check_and_version(db.get(), &version);
    if (Failure found = failure(db.get(), code, path, "read it"); found.corrupt()) {
      db.reset();
      std::string aside;
      if (attempt > 0 || !move_aside(path, &aside)) {
        *fail = failure(nullptr, code, path, "use it, nor move it aside");
        return nullptr;
      }
      // Reported here, since the write that follows may well succeed.
      fail->text = "kelvora: history " + path + " was not a valid database; kept as " + aside +
                   ", a new one started";
      continue;
    } else if (code != SQLITE_OK) {
      *fail = found;
      return nullptr;
    }
    if (version > HISTORY_SCHEMA_VERSION) {
      *fail = {SQLITE_READONLY, "kelvora: history " + path + " is from a newer Kelvora (version " +
                                    std::to_string(version) + "); left alone, nothing recorded"};
      return nullptr;
    }
    std::string mode;
    code = query_text(db.get(), "PRAGMA journal_mode = WAL", &mode);
    // With WAL this cannot corrupt the file; a power cut may cost the last rows, not the file.
    if (code == SQLITE_OK) code = exec(db.get(), "PRAGMA synchronous = NORMAL");
    if (code == SQLITE_OK && version < HISTORY_SCHEMA_VERSION) code = migrate(db.get());
    if (code != SQLITE_OK) {
      *fail = failure(db.get(), code, path, "prepare it");
      return nullptr;
    }
    return db;
  }
  return nullptr;
}

// Binds the row's columns in the order of ROW_COLUMNS, from ?1.
void bind_row(sqlite3_stmt* raw, const HistoryEvent& event) {
  const auto bind_text = [raw](int column, std::string_view text) {
    sqlite3_bind_text(raw, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  };
  bind_text(1, word(event.kind));
  bind_text(2, word(event.outcome));
  sqlite3_bind_int64(raw, 3, event.started.utc);
  sqlite3_bind_int(raw, 4, event.started.offset);
  sqlite3_bind_int64(raw, 5, event.ended.utc);
  sqlite3_bind_int(raw, 6, event.ended.offset);
  bind_text(7, local_day(event.started));
  if (event.planned_seconds)
    sqlite3_bind_int64(raw, 8, *event.planned_seconds);
  else
    sqlite3_bind_null(raw, 8);
  sqlite3_bind_int64(raw, 9, event.taken_seconds);
  bind_text(10, event.buddy);
}

// Runs `sql` once with `event`'s columns bound as ?1 to ?10: the code of its one step, or of its
// preparation when that failed.
int step_with_row(sqlite3* db, const char* sql, const HistoryEvent& event) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return code;
  bind_row(raw, event);
  return sqlite3_step(raw);
}

int insert(sqlite3* db, const HistoryEvent& event) {
  static constexpr const char* SQL =
      "INSERT INTO events (kind, outcome, started_utc, started_offset, ended_utc, ended_offset,"
      " day, planned_seconds, taken_seconds, buddy) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)";
  const int code = step_with_row(db, SQL, event);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Whether the file already holds a row equal to `event` in every column. Rows are written at
// events and stamped to the second: two equal ones are one event written twice.
int holds(sqlite3* db, const HistoryEvent& event, bool* found) {
  static constexpr const char* SQL =
      "SELECT 1 FROM events WHERE kind = ?1 AND outcome = ?2 AND started_utc = ?3"
      " AND started_offset = ?4 AND ended_utc = ?5 AND ended_offset = ?6 AND day = ?7"
      " AND planned_seconds IS ?8 AND taken_seconds = ?9 AND buddy = ?10 LIMIT 1";
  const int code = step_with_row(db, SQL, event);
  *found = code == SQLITE_ROW;
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

// The parked rows, each once: a writer that died after its commit and before it removed the
// pending file leaves rows the file already holds, and those are not added again.
int take_in(sqlite3* db, const std::vector<HistoryEvent>& parked) {
  for (const HistoryEvent& event : parked) {
    bool found = false;
    int code = holds(db, event, &found);
    if (code == SQLITE_OK && !found) code = insert(db, event);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

WriteResult result_of(const Failure& fail) {
  return fail.busy() ? WriteResult::busy : WriteResult::failed;
}

// What a write does with the rows parked beside the file.
enum class Parked { take_in, discard };

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    if (!line.empty()) text += (text.empty() ? "" : "; ") + line;
  return text;
}

// Runs `change` inside one write transaction on a ready file, after the parked rows. The pending
// file stays locked until the transaction has ended and goes only once it is committed, so a
// crash in between leaves rows that the next writer finds already there.
template <typename Change>
WriteResult write(const std::string& path, std::string* error, const char* doing, Parked parked,
                  Change&& change) {
  std::string ignored;
  if (!error) error = &ignored;
  Failure fail;
  Db db = open_for_write(path, &fail);
  if (!db) {
    *error = fail.text;
    return result_of(fail);
  }
  std::optional<PendingClaim> claim;
  int code = exec(db.get(), "BEGIN IMMEDIATE");
  if (code == SQLITE_OK) {
    claim.emplace(pending_path(path));
    if (parked == Parked::take_in) code = take_in(db.get(), claim->rows());
  }
  if (code == SQLITE_OK) code = change(db.get());
  if (code == SQLITE_OK) code = exec(db.get(), "COMMIT");
  if (code != SQLITE_OK) {
    fail = failure(db.get(), code, path, doing);
    exec(db.get(), "ROLLBACK");
    *error = fail.text;
    return result_of(fail);
  }
  claim->remove();
  std::string skipped;
  if (claim->unreadable_lines() > 0)
    skipped = "kelvora: history: left out " + std::to_string(claim->unreadable_lines()) +
              (claim->unreadable_lines() == 1 ? " unreadable line" : " unreadable lines") + " of " +
              pending_path(path);
  // A file moved aside on the way is still worth its line.
  *error = joined({fail.text, claim->problem(), skipped});
  return WriteResult::written;
}

}  // namespace

HistoryStore::HistoryStore(std::string path) : _path(std::move(path)) {}

WriteResult HistoryStore::append(const std::vector<HistoryEvent>& events, std::string* error) {
  std::string line;
  const WriteResult result = write(_path, &line, "write to it", Parked::take_in, [&](sqlite3* db) {
    for (const HistoryEvent& event : events)
      if (const int code = insert(db, event); code != SQLITE_OK) return code;
    return SQLITE_OK;
  });
  if (result == WriteResult::busy && !events.empty()) {
    // Waiting longer would only hold up the caller: the rows wait beside the file instead.
    const std::string pending = pending_path(_path);
    std::string why;
    if (park_rows(pending, events, &why)) {
      line = "kelvora: history " + _path + " is locked by another program; " +
             std::to_string(events.size()) + (events.size() == 1 ? " row" : " rows") + " kept in " +
             pending + " for the next write";
      if (error) *error = line;
      return WriteResult::parked;
    }
    line = joined({line, why});
  }
  if (error) *error = line;
  return result;
}

bool HistoryStore::clear(std::string* error) {
  std::string line;
  const WriteResult result = write(_path, &line, "clear it", Parked::discard,
                                   [](sqlite3* db) { return exec(db, "DELETE FROM events"); });
  if (result != WriteResult::written && error) *error = line;
  return result == WriteResult::written;
}

std::optional<std::vector<HistoryEvent>> HistoryStore::_read_database(
    std::string* error, const std::string& first_day, const std::string& last_day) const {
  std::vector<HistoryEvent> rows;
  if (!QFileInfo::exists(QString::fromStdString(_path))) return rows;
  int code = SQLITE_OK;
  Db db = open_db(_path, SQLITE_OPEN_READONLY, &code);
  std::string version_text;
  if (code == SQLITE_OK) code = query_text(db.get(), "PRAGMA user_version", &version_text);
  if (code != SQLITE_OK) {
    *error = failure(db.get(), code, _path, "read it").text;
    return std::nullopt;
  }
  const int version = std::stoi(version_text);
  if (version == 0) return rows;
  if (version > HISTORY_SCHEMA_VERSION) {
    *error = "kelvora: history " + _path + " is from a newer Kelvora (version " +
             std::to_string(version) + "); not read";
    return std::nullopt;
  }
  const std::string sql =
      "SELECT kind, outcome, started_utc, started_offset, ended_utc, ended_offset,"
      " planned_seconds, taken_seconds, buddy FROM events" +
      std::string(first_day.empty() ? "" : " WHERE day BETWEEN ?1 AND ?2") +
      " ORDER BY started_utc, id";
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr);
  Statement statement(raw);
  if (code == SQLITE_OK && !first_day.empty()) {
    sqlite3_bind_text(raw, 1, first_day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(raw, 2, last_day.c_str(), -1, SQLITE_TRANSIENT);
  }
  while (code == SQLITE_OK && (code = sqlite3_step(raw)) == SQLITE_ROW) {
    code = SQLITE_OK;
    const auto text = [raw](int column) {
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
      return std::string(value ? value : "");
    };
    const std::optional<HistoryKind> kind = kind_from_word(text(0));
    const std::optional<Outcome> outcome = kind ? outcome_from_word(*kind, text(1)) : std::nullopt;
    if (!outcome) continue;  // a word this version does not know: not ours to show
    HistoryEvent event;
    event.kind = *kind;
    event.outcome = *outcome;
    event.started = {sqlite3_column_int64(raw, 2), sqlite3_column_int(raw, 3)};
    event.ended = {sqlite3_column_int64(raw, 4), sqlite3_column_int(raw, 5)};
    if (sqlite3_column_type(raw, 6) != SQLITE_NULL)
      event.planned_seconds = sqlite3_column_int64(raw, 6);
    event.taken_seconds = sqlite3_column_int64(raw, 7);
    event.buddy = text(8);
    rows.push_back(std::move(event));
  }
  if (code != SQLITE_DONE) {
    *error = failure(db.get(), code, _path, "read it").text;
    return std::nullopt;
  }
  return rows;
}

std::optional<std::vector<HistoryEvent>> HistoryStore::read(std::string* error,
                                                            const std::string& first_day,
                                                            const std::string& last_day) const {
  std::optional<std::vector<HistoryEvent>> rows = _read_database(error, first_day, last_day);
  if (!rows) return rows;
  // Rows parked while the file was locked are part of the history already; a row also in the
  // file (taken in since, its pending file not yet removed), or parked twice, counts once.
  for (HistoryEvent& event : peek_pending_rows(pending_path(_path))) {
    const std::string day = local_day(event.started);
    if (!first_day.empty() && (day < first_day || day > last_day)) continue;
    if (std::find(rows->begin(), rows->end(), event) == rows->end())
      rows->push_back(std::move(event));
  }
  std::stable_sort(rows->begin(), rows->end(), [](const HistoryEvent& a, const HistoryEvent& b) {
    return a.started.utc < b.started.utc;
  });
  return rows;
}

HistoryWriter store_writer(std::string path) {
  return [store = HistoryStore(path.empty() ? history_path() : std::move(path))](
             const std::vector<HistoryEvent>& events, std::string* error) mutable {
    return store.append(events, error);
  };
}

}  // namespace kelvora
