// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: a lock file beside the pending file guards every append and every taking-in, with the
// toolkit's own handling of a lock left by a process that died.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "history/event/event_line.h"
#include "history/recorder/pending_rows.h"

namespace kelvora {
namespace {

constexpr int PARK_LOCK_WAIT_MS = 2000;
constexpr int CLAIM_LOCK_WAIT_MS = 500;
// 16,777,216 bytes: a file of exactly this size is still read, one byte more is refused before any
// of it is loaded.
constexpr qint64 PENDING_LIMIT = 16 * 1024 * 1024;

// The lock is a file of its own, so it stays valid while the pending file is created, appended to
// or removed under it.
QString lock_name(const std::string& pending) {
  return QString::fromStdString(pending) + QStringLiteral(".lock");
}

// Adds to `unreadable` without resetting it, so callers start it at 0. "a\r\nb\n" splits into
// "a\r", "b" and an empty tail: the first loses its '\r' and the tail is skipped, not counted.
std::vector<HistoryEvent> parse_lines(const QByteArray& text, int* unreadable) {
  std::vector<HistoryEvent> rows;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
    if (trimmed.isEmpty()) continue;
    if (auto row = parse_event_line(
            std::string_view(trimmed.constData(), static_cast<std::size_t>(trimmed.size()))))
      rows.push_back(std::move(*row));
    else
      ++*unreadable;
  }
  return rows;
}

}  // namespace

struct PendingClaim::Handle {
  explicit Handle(const QString& name) : lock(name) {}
  QLockFile lock;
};

bool park_rows(const std::string& pending, const std::vector<HistoryEvent>& rows,
               std::string* error) {
  QByteArray lines;
  for (const HistoryEvent& row : rows) lines += QByteArray::fromStdString(event_line(row)) + '\n';
  // The folder has to exist before the lock file can be created in it.
  QDir().mkpath(QFileInfo(QString::fromStdString(pending)).absolutePath());
  QLockFile lock(lock_name(pending));
  if (!lock.tryLock(PARK_LOCK_WAIT_MS)) {
    *error = "kelvora: history: " + pending + " stayed locked by another writer";
    return false;
  }
  QFile file(QString::fromStdString(pending));
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                 QFile::ReadOwner | QFile::WriteOwner)) {
    *error =
        "kelvora: history: could not open " + pending + ": " + file.errorString().toStdString();
    return false;
  }
  const qint64 size = file.size();
  // With 10 bytes in the file, byte 9 is checked: anything but a newline is a torn line, closed
  // first so that it cannot swallow our first row.
  if (size > 0 && file.seek(size - 1) && file.read(1) != "\n") lines.prepend('\n');
  file.seek(size);
  if (file.write(lines) != lines.size() || !file.flush()) {
    *error =
        "kelvora: history: could not add to " + pending + ": " + file.errorString().toStdString();
    // Cuts off a partial append. `size` is still the old end, since other writers wait for the
    // lock.
    file.resize(size);
    return false;
  }
  return true;
}

std::vector<HistoryEvent> peek_pending_rows(const std::string& pending) {
  QFile file(QString::fromStdString(pending));
  if (!file.open(QIODevice::ReadOnly) || file.size() > PENDING_LIMIT) return {};
  int unreadable = 0;
  return parse_lines(file.readAll(), &unreadable);
}

PendingClaim::PendingClaim(const std::string& pending) : _path(pending) {
  const QString name = QString::fromStdString(pending);
  // With nothing parked, no lock is taken and `_handle` stays null.
  if (!QFileInfo::exists(name)) return;
  auto handle = std::make_unique<Handle>(lock_name(pending));
  if (!handle->lock.tryLock(CLAIM_LOCK_WAIT_MS)) return;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    // Another writer may have removed the file before we got the lock; that is no problem to
    // report.
    if (file.exists()) _problem = "kelvora: history: could not read " + pending;
    return;
  }
  if (file.size() > PENDING_LIMIT) {
    _problem = "kelvora: history: " + pending + " is too large to be rows; left alone";
    return;
  }
  _rows = parse_lines(file.readAll(), &_unreadable);
  // Kept only after a full read; every earlier return releases the lock and leaves `remove()`
  // without effect.
  _handle = std::move(handle);
}

PendingClaim::~PendingClaim() = default;

void PendingClaim::remove() {
  if (!_handle) return;
  // Deleted before unlocking, or rows parked in between would be lost unread.
  QFile::remove(QString::fromStdString(_path));
  _handle.reset();
}

}  // namespace kelvora
