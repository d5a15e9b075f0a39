// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading never fails (defaults instead); writing goes through a temporary file renamed over the
// old one, under a lock file held for the whole read-change-write.
#include "settings/config.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include "settings/setting_keys.h"

namespace kelvora {
namespace {

constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
constexpr int MAX_DEPTH = 256;
constexpr int LOCK_STALE_MS = 10'000;
constexpr int LOCK_WAIT_MS = 15'000;
constexpr int LOCK_RETRY_MS = 10;
// Windows refuses to rename over a file another process holds open (the timer reads it once a
// second), so a commit that fails is tried again for a short while.
constexpr int COMMIT_WAIT_MS = 2'000;
constexpr int COMMIT_RETRY_MS = 25;

// Nesting depth of the brackets outside strings; stops counting once past the limit.
bool nesting_within_limit(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > MAX_DEPTH) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

QString path_q() {
  return QString::fromStdString(CONFIG_FILE());
}

[[noreturn]] void fail_write(const QString& reason) {
  throw ConfigWriteError("cannot write settings file " + CONFIG_FILE() + ": " +
                         reason.toStdString());
}

void write_file(const Json& data) {
  std::string text;
  try {
    text = dump_config(data);
  } catch (const nlohmann::json::exception& e) {
    fail_write(QString::fromUtf8(e.what()));
  }
  // Indenting can make a small file's record far larger when written; a file past the read limit
  // would read back as the defaults, so refuse it and keep the old file.
  if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES))
    fail_write(QString("the settings would be larger than %1 bytes").arg(MAX_FILE_BYTES));
  const QDeadlineTimer deadline(COMMIT_WAIT_MS);
  for (;;) {
    QSaveFile file(path_q());
    if (!file.open(QIODevice::WriteOnly)) fail_write(file.errorString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size()))
      fail_write(file.errorString());
    if (file.commit()) return;
    if (deadline.hasExpired()) fail_write(file.errorString());
    QThread::msleep(COMMIT_RETRY_MS);
  }
}

// The record a read-change-write starts from. Unlike `load_config`, a file that is there but
// cannot be read (no permission, no file handles left, an I/O error) is an error: taking the
// defaults would write them over the user's settings.
Json read_for_update() {
  QFile file(path_q());
  if (!file.open(QIODevice::ReadOnly)) {
    const QFileInfo info(file.fileName());
    if (!info.exists() && !info.isSymLink()) return DEFAULTS();
    throw ConfigWriteError("cannot change settings file " + CONFIG_FILE() +
                           ": it cannot be read: " + file.errorString().toStdString());
  }
  const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
  if (file.error() != QFileDevice::NoError)
    throw ConfigWriteError("cannot change settings file " + CONFIG_FILE() +
                           ": it cannot be read: " + file.errorString().toStdString());
  return parse_config(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Held for one whole read-change-write. QLockFile breaks a lock whose owner has died.
class ConfigLock {
 public:
  ConfigLock() : _lock(path_q() + ".lock") {
    _lock.setStaleLockTime(LOCK_STALE_MS);
    // Retried here every few milliseconds, not by tryLock(timeout), whose pauses double up to
    // 6.4 s: a lock left empty by a writer killed as it made it is broken only by its age, and
    // must not hold the next writer long past the stale time.
    const QDeadlineTimer deadline(LOCK_WAIT_MS);
    while (!_lock.tryLock(0)) {
      if (_lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) _fail();
      QThread::msleep(LOCK_RETRY_MS);
    }
  }

 private:
  [[noreturn]] void _fail() {
    switch (_lock.error()) {
      case QLockFile::PermissionError:
        fail_write("no permission to create its lock file " + _lock.fileName());
      case QLockFile::LockFailedError:
        fail_write("its lock file " + _lock.fileName() + " is held by another process");
      default:
        fail_write("cannot create its lock file " + _lock.fileName());
    }
  }

  QLockFile _lock;
};

}  // namespace

const std::string& CONFIG_FILE() {
  // Allocated once and never freed: the detached timer thread may still read it during exit.
  static const std::string* path =
      new std::string(QDir::homePath().toStdString() + "/.kelvora_config.json");
  return *path;
}

Json DEFAULTS() {
  Json d = Json::object();
  for (const SettingKey& key : SETTING_KEYS)
    if (key.in_new_file) d[key.name] = Json::parse(key.default_json);
  return d;
}

bool is_empty_value(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return true;
    case Json::value_t::boolean:
      return !v.get<bool>();
    case Json::value_t::number_integer:
      return v.get<std::int64_t>() == 0;
    case Json::value_t::number_unsigned:
      return v.get<std::uint64_t>() == 0;
    case Json::value_t::number_float:
      return v.get<double>() == 0.0;
    case Json::value_t::string:
      return v.get_ref<const std::string&>().empty();
    case Json::value_t::array:
    case Json::value_t::object:
      return v.empty();
    default:
      return false;
  }
}

Json parse_config(std::string_view text) {
  // The JSON reader takes a NUL byte for the end of the text and would accept whatever came
  // before it; no JSON document holds a raw NUL, so such a file is malformed as a whole.
  if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES) ||
      text.find('\0') != std::string_view::npos || !nesting_within_limit(text))
    return DEFAULTS();
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return DEFAULTS();
  const Json defaults = DEFAULTS();
  for (const auto& [key, value] : defaults.items()) {
    if (!parsed.contains(key)) parsed[key] = value;
  }
  return parsed;
}

Json load_config() {
  QFile file(path_q());
  if (!file.open(QIODevice::ReadOnly)) return DEFAULTS();
  const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
  return parse_config(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string dump_config(const Json& data) {
  return data.dump(2, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::strict);
}

void save_config(const Json& data) {
  ConfigLock lock;
  write_file(data);
}

Json field(const Json& record, const char* key) {
  const auto found = record.find(key);
  return found == record.end() ? Json() : *found;
}

Json get(const std::string& key) {
  const Json record = load_config();
  if (auto it = record.find(key); it != record.end()) return *it;
  const Json defaults = DEFAULTS();
  if (auto it = defaults.find(key); it != defaults.end()) return *it;
  return nullptr;
}

Json update_config(const std::function<bool(Json&)>& change) {
  ConfigLock lock;
  Json record = read_for_update();
  if (change(record)) write_file(record);
  return record;
}

void set_config(const std::string& key, const Json& value) {
  update_config([&](Json& record) {
    record[key] = value;
    return true;
  });
}

}  // namespace kelvora
