// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session channel on Linux and macOS: an AF_UNIX socket in a private folder under
// $XDG_RUNTIME_DIR (or the user's cache folder), served from the event loop without Qt Network.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTimer>

#include "desktop/instance/local_socket.h"
#include "desktop/instance/session_channel.h"
#include "desktop/instance/single_instance.h"
#include "log/categories.h"

namespace kelvora::session_channel {

namespace {

QString system_error(int error = errno) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Empty when `path` is a real folder (not a link) of this user that nobody else may enter.
QString why_not_private(const QByteArray& path) {
  struct stat st {};
  const QString name = QFile::decodeName(path);
  if (lstat(path.constData(), &st) != 0) return name + ": " + system_error();
  if (!S_ISDIR(st.st_mode)) return name + " is not a folder";
  if (st.st_uid != geteuid()) return name + " belongs to another user";
  if ((st.st_mode & 077) != 0) return name + " is open to other users";
  return {};
}

QString make_private_folder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return QFile::decodeName(path) + ": " + system_error();
  return why_not_private(path);
}

// Empty when nobody but this user can put anything into `path`, a folder that may be open to
// read (the cache folder is often 0755, or group-writable for the user's own group).
QString why_not_owned(const QByteArray& path) {
  struct stat st {};
  const QString name = QFile::decodeName(path);
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return name + ": " + system_error();
  if (lstat(path.constData(), &st) != 0) return name + ": " + system_error();
  if (!S_ISDIR(st.st_mode)) return name + " is not a folder";
  if (st.st_uid != geteuid()) return name + " belongs to another user";
  if ((st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && st.st_gid != getegid()))
    return name + " is open to other users";
  return {};
}

// Only the characters every file system takes, so a host name cannot reach outside its folder.
QByteArray file_name_part(const QByteArray& text) {
  QByteArray part;
  for (const char c : text)
    part += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_') &&
                    !(part.isEmpty() && c == '.')
                ? c
                : '_';
  return part.isEmpty() ? QByteArrayLiteral("_") : part;
}

// The login session: what the session manager says, else the kernel's audit session of this
// process, which every program of one login shares. Empty when neither is known: then every
// login of the user on this host shares one copy.
QByteArray login_session() {
  if (const QByteArray id = qgetenv("XDG_SESSION_ID"); !id.isEmpty()) return id;
  QFile audit(QStringLiteral("/proc/self/sessionid"));
  if (!audit.open(QIODevice::ReadOnly)) return {};
  const QByteArray id = audit.read(32).trimmed();
  // The kernel's "no session" is (uint32_t)-1.
  return id == "4294967295" ? QByteArray() : id;
}

// The per-host, per-login folder name inside the cache; hashed when the socket path would not
// fit in sun_path.
QByteArray session_folder_name(const QByteArray& parent) {
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QByteArray session = login_session();
  QByteArray name = file_name_part(host);
  if (!session.isEmpty()) name += '-' + file_name_part(session);
  if (parent.size() + 1 + name.size() + qsizetype(sizeof(CHANNEL_NAME)) <=
      qsizetype(sizeof(sockaddr_un::sun_path)))
    return name;
  return QCryptographicHash::hash(host + '\0' + session, QCryptographicHash::Sha256)
      .toHex()
      .left(16);
}

QString fallback_folder(const QString& app_id, QString* error) {
  QByteArray cache = qgetenv("XDG_CACHE_HOME");
  if (!cache.startsWith('/')) cache = QFile::encodeName(QDir::homePath()) + "/.cache";
  QByteArray app = cache + '/' + QFile::encodeName(app_id);
  for (const QByteArray& folder : {cache, app}) {
    if (const QString why = folder == app ? make_private_folder(folder) : why_not_owned(folder);
        !why.isEmpty()) {
      *error = why;
      return {};
    }
  }
  const QByteArray folder = app + '/' + session_folder_name(app);
  if (const QString why = make_private_folder(folder); !why.isEmpty()) {
    *error = why;
    return {};
  }
  return QFile::decodeName(folder);
}

}  // namespace

QString channel_folder(const QString& app_id, QString* error) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  // A runtime folder that is not absolute, not ours or not private is treated as missing.
  if (!runtime.startsWith('/') || !why_not_private(runtime).isEmpty())
    return fallback_folder(app_id, error);
  const QByteArray folder = runtime + '/' + QFile::encodeName(app_id);
  if (const QString why = make_private_folder(folder); !why.isEmpty()) {
    *error = why;
    return {};
  }
  return QFile::decodeName(folder);
}

namespace {

using local_socket::accept_client;
using local_socket::open_socket;
using local_socket::send_quietly;

// A listener that cannot take connections (out of descriptors) rests this long before it
// tries again, so the event loop does not spin on it.
constexpr int ACCEPT_PAUSE_MS = 1000;

bool fill_address(const QByteArray& path, sockaddr_un* address, QString* error) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof(address->sun_path))) {
    *error = QStringLiteral("the path is too long for a socket");
    return false;
  }
  std::memcpy(address->sun_path, path.constData(), path.size());
  return true;
}

// Closes a descriptor when the scope ends, unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return _fd; }
  int release() { return std::exchange(_fd, -1); }

 private:
  int _fd;
};

// True once `fd` is ready for `events` (or has failed, which the next call reports) before
// `deadline`.
bool wait_for(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd one{fd, events, 0};
    const int ready = ::poll(&one, 1, int(deadline.remainingTime()));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

enum class Connect { connected, refused, busy, failed };

// Connects `socket` to `path`, waiting until `deadline` while the listener's queue is full.
Connect connect_to(int socket, const QString& path, const QDeadlineTimer& deadline,
                   QString* error) {
  sockaddr_un address;
  if (!fill_address(QFile::encodeName(path), &address, error)) return Connect::failed;
  const auto* where = reinterpret_cast<const sockaddr*>(&address);
  for (;;) {
    if (::connect(socket, where, sizeof(address)) == 0 || errno == EISCONN)
      return Connect::connected;
    int failure = errno;
    if (failure == EINTR) continue;
    // Linux's answer while the running copy's queue is full: a live copy, busy for a moment.
    if (failure == EAGAIN) {
      if (deadline.hasExpired()) {
        *error = QStringLiteral("the running copy is too busy to take a connection");
        return Connect::busy;
      }
      ::poll(nullptr, 0, 10);
      continue;
    }
    if (failure == EINPROGRESS || failure == EALREADY) {
      if (!wait_for(socket, POLLOUT, deadline)) {
        *error = QStringLiteral("the running copy is too busy to take a connection");
        return Connect::busy;
      }
      socklen_t size = sizeof(failure);
      if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
      if (failure == 0) return Connect::connected;
    }
    *error = system_error(failure);
    // Nothing listens: no socket, a dead copy's socket, or something else in its place.
    if (failure == ECONNREFUSED || failure == ENOENT || failure == ENOTSOCK ||
        failure == EPROTOTYPE)
      return Connect::refused;
    return Connect::failed;
  }
}

class Listener;

// One connection: read at most one request line, hand it on, answer once it is carried out.
class Client : public QObject {
 public:
  Client(int fd, Listener* listener);
  ~Client() override;

 private:
  void _read();
  void _answer(const QByteArray& text);
  void _drop(const char* why);
  void _close();

  int _fd;
  Listener* _listener;
  QByteArray _seen;
  QSocketNotifier _readable;
  QTimer _deadline;
};

class Listener : public QObject {
 public:
  Listener(int fd, QByteArray path, const struct stat& bound, Take take, QObject* parent)
      : QObject(parent),
        _fd(fd),
        _path(std::move(path)),
        _bound(bound),
        _take(std::move(take)),
        _acceptable(fd, QSocketNotifier::Read) {
    connect(&_acceptable, &QSocketNotifier::activated, this, [this] { _accept_clients(); });
    _resume.setSingleShot(true);
    connect(&_resume, &QTimer::timeout, this, [this] { _acceptable.setEnabled(true); });
  }
  ~Listener() override {
    _acceptable.setEnabled(false);
    // A start that found this copy gone may have put its own socket here already: only the one
    // this copy bound is removed. The caller holds the claim lock, so none comes in between.
    struct stat now {};
    if (::lstat(_path.constData(), &now) == 0 && now.st_dev == _bound.st_dev &&
        now.st_ino == _bound.st_ino)
      ::unlink(_path.constData());
    ::close(_fd);
  }

  void take(const QByteArray& request, std::function<void(const QByteArray&)> reply) const {
    const auto take = _take;  // the request may end this listener
    take(request, std::move(reply));
  }
  void client_gone() { --_clients; }

 private:
  void _accept_clients() {
    for (;;) {
      const int fd = accept_client(_fd);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
          qCWarning(log_instance, "kelvora: could not take a connection on the channel: %s",
                    std::strerror(errno));
          _acceptable.setEnabled(false);
          _resume.start(ACCEPT_PAUSE_MS);
        }
        return;
      }
      if (_clients >= SingleInstance::MAX_CLIENTS) {
        session_channel::report_ignored("while too many others were waiting");
        ::close(fd);
        continue;
      }
      if (!local_socket::peer_is_same_user(fd)) {
        session_channel::report_ignored("from another user");
        ::close(fd);
        continue;
      }
      ++_clients;
      new Client(fd, this);
    }
  }

  int _fd;
  QByteArray _path;
  struct stat _bound;
  Take _take;
  QSocketNotifier _acceptable;
  QTimer _resume;
  int _clients = 0;
};

Client::Client(int fd, Listener* listener)
    : QObject(listener), _fd(fd), _listener(listener), _readable(fd, QSocketNotifier::Read) {
  _seen.reserve(SingleInstance::MAX_REQUEST_BYTES + 1);
  connect(&_readable, &QSocketNotifier::activated, this, [this] { _read(); });
  _deadline.setSingleShot(true);
  connect(&_deadline, &QTimer::timeout, this, [this] { _drop("that did not end in time"); });
  _deadline.start(SingleInstance::CLIENT_TIMEOUT_MS);
  _read();
}

Client::~Client() {
  _readable.setEnabled(false);
  if (_fd >= 0) ::close(_fd);
}

void Client::_read() {
  if (_fd < 0) return;
  // Never more than one request and one byte, however much is sent.
  char bytes[SingleInstance::MAX_REQUEST_BYTES + 1];
  bool ended = false;
  while (_seen.size() < qsizetype(sizeof(bytes))) {
    const ssize_t got = ::read(_fd, bytes, sizeof(bytes) - _seen.size());
    if (got > 0) {
      _seen.append(bytes, got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  using Step = session_channel::Reading::Step;
  const auto reading = session_channel::read_request(_seen);
  if (reading.step == Step::drop) {
    _drop(reading.why);
  } else if (reading.step == Step::take) {
    // The line is whole: the client now waits for the answer, however long the copy holds it.
    _readable.setEnabled(false);
    _deadline.stop();
    _listener->take(reading.line, [self = QPointer<Client>(this)](const QByteArray& text) {
      if (self) self->_answer(text);
    });
  } else if (ended) {
    session_channel::report_cut_off(_seen);
    _close();
  }
}

void Client::_answer(const QByteArray& text) {
  if (_fd < 0) return;
  // A fresh socket's buffer takes a few hundred bytes at once; a peer that left gets nothing.
  const QByteArray line = session_channel::answer_line(text);
  (void)send_quietly(_fd, line.constData(), line.size());
  _close();
}

void Client::_drop(const char* why) {
  if (_fd < 0) return;
  session_channel::report_ignored(why);
  _close();
}

void Client::_close() {
  _readable.setEnabled(false);
  _deadline.stop();
  ::close(std::exchange(_fd, -1));
  _listener->client_gone();
  deleteLater();
}

}  // namespace

QString channel_in(const QString& folder, const QString& /*app_id*/, QString* /*error*/) {
  return folder + QLatin1String(CHANNEL_NAME);
}

Presence probe(const QString& path) {
  QString ignored;
  const Descriptor socket(open_socket());
  if (socket.get() < 0) return Presence::busy;
  switch (connect_to(socket.get(), path, QDeadlineTimer(CONNECT_TIMEOUT_MS), &ignored)) {
    case Connect::connected:
      return Presence::answers;
    case Connect::refused:
      return Presence::none;
    case Connect::busy:
    case Connect::failed:
      break;
  }
  // Something is there that this start cannot tell from a live copy: it is left alone.
  return Presence::busy;
}

QObject* listen(const QString& path, QObject* parent, Take take, QString* error) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address;
  if (!fill_address(name, &address, error)) return nullptr;
  // Only a dead copy's socket can be here: the caller holds the claim lock and nothing listened.
  if (::unlink(name.constData()) != 0 && errno != ENOENT) {
    *error = system_error();
    return nullptr;
  }
  Descriptor socket(open_socket());
  struct stat bound {};
  // The queue holds no more than the clients served at once; a start that finds it full waits.
  if (socket.get() < 0 ||
      ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::chmod(name.constData(), 0600) != 0 || ::lstat(name.constData(), &bound) != 0 ||
      ::listen(socket.get(), SingleInstance::MAX_CLIENTS) != 0) {
    *error = system_error();
    return nullptr;
  }
  return new Listener(socket.release(), name, bound, std::move(take), parent);
}

Sent send_request(const QString& path, const QByteArray& line, int timeout_ms, QByteArray* answer,
                  QString* error) {
  const QDeadlineTimer deadline(timeout_ms);
  const Descriptor socket(open_socket());
  if (socket.get() < 0) {
    *error = system_error();
    return Sent::silent;
  }
  QString why;
  switch (connect_to(socket.get(), path, deadline, &why)) {
    case Connect::connected:
      break;
    case Connect::refused:
      return Sent::refused;
    case Connect::busy:
    case Connect::failed:
      *error = QStringLiteral("no running copy answers on %1: %2").arg(path, why);
      return Sent::silent;
  }
  for (qsizetype sent = 0; sent < line.size();) {
    const ssize_t wrote = send_quietly(socket.get(), line.constData() + sent, line.size() - sent);
    if (wrote > 0) {
      sent += wrote;
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && (errno == EPIPE || errno == ECONNRESET)) return Sent::refused;
    const bool busy = wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if (!busy || !wait_for(socket.get(), POLLOUT, deadline)) {
      *error = QStringLiteral("the running copy did not take the request: ") +
               (busy ? QStringLiteral("no room in time") : system_error());
      return Sent::silent;
    }
  }
  const qsizetype most = longest_answer();
  while (!answer->contains('\n') && answer->size() < most) {
    char bytes[64];
    const ssize_t got =
        ::read(socket.get(), bytes, std::min<qsizetype>(sizeof(bytes), most - answer->size()));
    if (got > 0) {
      answer->append(bytes, got);
      continue;
    }
    // Closed without a word: the copy ended (it was quitting), or turned this start away.
    if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
      return answer->isEmpty() ? Sent::refused : Sent::answered;
    if (errno != EINTR && !wait_for(socket.get(), POLLIN, deadline)) {
      *error = QStringLiteral("the running copy did not answer in %1 s").arg(timeout_ms / 1000);
      return Sent::silent;
    }
  }
  return Sent::answered;
}

}  // namespace kelvora::session_channel
