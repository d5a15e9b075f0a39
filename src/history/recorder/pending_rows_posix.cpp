// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// POSIX: the pending file's own advisory lock (flock) guards every append and every taking-in; a
// lock is tried, never waited on for long, so no writer hangs on another one.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "history/event/event_line.h"
#include "history/recorder/pending_rows.h"

namespace kelvora {
namespace {

// How long parking waits for a writer that is taking the file in, and a writer for one parking.
constexpr std::chrono::milliseconds PARK_LOCK_WAIT{2000};
constexpr std::chrono::milliseconds CLAIM_LOCK_WAIT{500};
// Far more than years of parked rows; a larger file is not ours to swallow.
constexpr off_t PENDING_LIMIT = 16 * 1024 * 1024;

std::string say(const std::string& path, const char* doing, int error) {
  return "kelvora: history: could not " + std::string(doing) + " " + path + ": " +
         std::strerror(error);
}

class OpenFile {
 public:
  explicit OpenFile(int descriptor = -1) : fd(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) close(fd);  // and so unlocked
  }
  int fd;
};

bool lock_within(int fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Still the file at `path`: not removed by a writer that took it in while this one waited.
bool still_there(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return fstat(fd, &held) == 0 && held.st_nlink > 0 && stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool read_all(int fd, std::string* text) {
  char buffer[65536];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text->append(buffer, static_cast<std::size_t>(n));
  }
}

// Each line that is a row; the others, a torn last line included, only counted.
std::vector<HistoryEvent> parse_lines(const std::string& text, int* unreadable) {
  std::vector<HistoryEvent> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (!line.empty()) {
      if (std::optional<HistoryEvent> row = parse_event_line(line))
        rows.push_back(std::move(*row));
      else
        ++*unreadable;
    }
    start = end + 1;
  }
  return rows;
}

}  // namespace

struct PendingClaim::Handle : OpenFile {
  using OpenFile::OpenFile;
};

bool park_rows(const std::string& pending, const std::vector<HistoryEvent>& rows,
               std::string* error) {
  std::string lines;
  for (const HistoryEvent& row : rows) lines += event_line(row) + '\n';
  QDir().mkpath(QFileInfo(QString::fromStdString(pending)).absolutePath());
  // A writer may remove the file between our open and our lock: then open the new one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = open(pending.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                        S_IRUSR | S_IWUSR);
    if (fd < 0) {
      *error = say(pending, "open", errno);
      return false;
    }
    const OpenFile handle(fd);
    if (!lock_within(fd, PARK_LOCK_WAIT)) {
      *error = "kelvora: history: " + pending + " stayed locked by another writer";
      return false;
    }
    if (!still_there(fd, pending)) continue;
    struct stat held {};
    if (fstat(fd, &held) != 0) {
      *error = say(pending, "read", errno);
      return false;
    }
    if ((held.st_mode & 077) != 0) fchmod(fd, S_IRUSR | S_IWUSR);
    // A line torn by a writer that died is closed first, so ours stand on lines of their own.
    char last = '\n';
    if (held.st_size > 0 && pread(fd, &last, 1, held.st_size - 1) != 1) last = '\n';
    const std::string text = (last == '\n' ? std::string() : std::string("\n")) + lines;
    ssize_t written;
    do {
      written = write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(text.size())) {
      const int why = written < 0 ? errno : ENOSPC;
      // All or nothing: a part of our lines would be read as rows, or as a torn line.
      const bool undone = ftruncate(fd, held.st_size) == 0;
      *error = say(pending, "add to", why) + (undone ? "" : "; a torn line is left in it");
      return false;
    }
    return true;
  }
  *error = "kelvora: history: " + pending + " kept changing; nothing added to it";
  return false;
}

std::vector<HistoryEvent> peek_pending_rows(const std::string& pending) {
  const int fd = open(pending.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  const OpenFile handle(fd);
  struct stat held {};
  std::string text;
  if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_size > PENDING_LIMIT ||
      !read_all(fd, &text))
    return {};
  int unreadable = 0;
  return parse_lines(text, &unreadable);
}

PendingClaim::PendingClaim(const std::string& pending) : _path(pending) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = open(pending.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
      if (errno != ENOENT) _problem = say(pending, "read", errno);
      return;
    }
    auto handle = std::make_unique<Handle>(fd);
    // A writer is parking rows this moment: they are taken in by the next writer.
    if (!lock_within(fd, CLAIM_LOCK_WAIT)) return;
    if (!still_there(fd, pending)) continue;
    struct stat held {};
    std::string text;
    if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      _problem = "kelvora: history: " + pending + " is not a file of rows; left alone";
      return;
    }
    if (held.st_size > PENDING_LIMIT) {
      _problem = "kelvora: history: " + pending + " is too large to be rows; left alone";
      return;
    }
    if (lseek(fd, 0, SEEK_SET) != 0 || !read_all(fd, &text)) {
      _problem = say(pending, "read", errno);
      return;
    }
    _rows = parse_lines(text, &_unreadable);
    _handle = std::move(handle);
    return;
  }
}

PendingClaim::~PendingClaim() = default;

void PendingClaim::remove() {
  if (!_handle) return;
  unlink(_path.c_str());
  _handle.reset();
}

}  // namespace kelvora
