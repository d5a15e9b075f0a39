// The session channel on Linux and macOS: an AF_UNIX socket in a private folder under
// $XDG_RUNTIME_DIR (or the temporary folder), served from the event loop without Qt Network.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include "desktop/single_instance.h"
#include "desktop/single_instance_platform.h"
#include "desktop/single_instance_posix.h"

namespace kelvora::single_instance_platform {

namespace {

// Empty when `path` is a real folder (not a link) of this user that nobody else may enter.
QString why_not_private(const QByteArray& path) {
  struct stat st {};
  const QString name = QFile::decodeName(path);
  if (lstat(path.constData(), &st) != 0)
    return name + ": " + QString::fromLocal8Bit(std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return name + " is not a folder";
  if (st.st_uid != geteuid()) return name + " belongs to another user";
  if ((st.st_mode & 077) != 0) return name + " is open to other users";
  return {};
}

QString make_private_folder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
    return QFile::decodeName(path) + ": " + QString::fromLocal8Bit(std::strerror(errno));
  return why_not_private(path);
}

}  // namespace

QString channel_folder(const QString& app_id, QString* error) {
  QByteArray base = qgetenv("XDG_RUNTIME_DIR");
  // A runtime folder that is not absolute, not ours or not private is treated as missing.
  if (!base.startsWith('/') || !why_not_private(base).isEmpty()) {
    base = QFile::encodeName(QDir::tempPath()) + "/kelvora-" + QByteArray::number(geteuid());
    if (const QString why = make_private_folder(base); !why.isEmpty()) {
      *error = why;
      return {};
    }
  }
  const QByteArray folder = base + '/' + QFile::encodeName(app_id);
  if (const QString why = make_private_folder(folder); !why.isEmpty()) {
    *error = why;
    return {};
  }
  return QFile::decodeName(folder);
}

namespace {

using single_instance_posix::accept_client;
using single_instance_posix::open_socket;
using single_instance_posix::send_quietly;

// A listener that cannot take connections (out of descriptors) rests this long before it
// tries again, so the event loop does not spin on it.
constexpr int ACCEPT_PAUSE_MS = 1000;

QString system_error(int error = errno) {
  return QString::fromLocal8Bit(std::strerror(error));
}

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

// A connected non-blocking socket, or -1 with the reason in `error`.
int connect_to(const QString& path, QString* error) {
  sockaddr_un address;
  if (!fill_address(QFile::encodeName(path), &address, error)) return -1;
  Descriptor socket(open_socket());
  if (socket.get() < 0) {
    *error = system_error();
    return -1;
  }
  const auto* where = reinterpret_cast<const sockaddr*>(&address);
  const QDeadlineTimer deadline(CONNECT_TIMEOUT_MS);
  for (;;) {
    if (::connect(socket.get(), where, sizeof(address)) == 0 || errno == EISCONN)
      return socket.release();
    if (errno == EINTR) continue;
    if (errno == EAGAIN && !deadline.hasExpired()) {
      // Linux's answer while the running copy's queue is full: it empties soon.
      ::poll(nullptr, 0, 10);
      continue;
    }
    if (errno == EINPROGRESS || errno == EALREADY) {
      if (!wait_for(socket.get(), POLLOUT, deadline)) break;
      int failure = 0;
      socklen_t size = sizeof(failure);
      if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
      if (failure == 0) return socket.release();
      *error = system_error(failure);
      return -1;
    }
    *error = system_error();
    return -1;
  }
  *error = QStringLiteral("no answer in time");
  return -1;
}

class Listener;

// One connection: read at most one request line, answer it, close.
class Client : public QObject {
 public:
  Client(int fd, Listener* listener);
  ~Client() override;

 private:
  void _read();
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
  Listener(int fd, QByteArray path, std::function<void(const QByteArray&)> take, QObject* parent)
      : QObject(parent),
        _fd(fd),
        _path(std::move(path)),
        _take(std::move(take)),
        _acceptable(fd, QSocketNotifier::Read) {
    connect(&_acceptable, &QSocketNotifier::activated, this, [this] { _accept_clients(); });
    _resume.setSingleShot(true);
    connect(&_resume, &QTimer::timeout, this, [this] { _acceptable.setEnabled(true); });
  }
  ~Listener() override {
    _acceptable.setEnabled(false);
    ::close(_fd);
    ::unlink(_path.constData());
  }

  void take(const QByteArray& request) const {
    const auto take = _take;  // the request may end this listener
    take(request);
  }
  void client_gone() { --_clients; }

 private:
  void _accept_clients() {
    for (;;) {
      const int fd = accept_client(_fd);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
          std::fprintf(stderr, "kelvora: could not take a connection on the channel: %s\n",
                       std::strerror(errno));
          _acceptable.setEnabled(false);
          _resume.start(ACCEPT_PAUSE_MS);
        }
        return;
      }
      if (_clients >= SingleInstance::MAX_CLIENTS) {
        single_instance_platform::report_ignored("while too many others were waiting");
        ::close(fd);
        continue;
      }
      if (!single_instance_posix::peer_is_same_user(fd)) {
        single_instance_platform::report_ignored("from another user");
        ::close(fd);
        continue;
      }
      ++_clients;
      new Client(fd, this);
    }
  }

  int _fd;
  QByteArray _path;
  std::function<void(const QByteArray&)> _take;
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
  using Step = single_instance_platform::Reading::Step;
  const auto reading = single_instance_platform::read_request(_seen);
  if (reading.step == Step::DROP) {
    _drop(reading.why);
  } else if (reading.step == Step::TAKE) {
    // Sent before the request is carried out: "Quit" ends the event loop that would send it.
    // Three bytes always fit a fresh socket's buffer; a peer that left gets nothing.
    const char* answer = single_instance_platform::ANSWER;
    (void)send_quietly(_fd, answer, std::strlen(answer));
    _close();
    _listener->take(reading.line);
  } else if (ended) {
    single_instance_platform::report_cut_off(_seen);
    _close();
  }
}

void Client::_drop(const char* why) {
  if (_fd < 0) return;
  single_instance_platform::report_ignored(why);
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

bool someone_answers(const QString& path) {
  QString ignored;
  const Descriptor probe(connect_to(path, &ignored));
  return probe.get() >= 0;
}

QObject* listen(const QString& path, QObject* parent, std::function<void(const QByteArray&)> take,
                QString* error) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address;
  if (!fill_address(name, &address, error)) return nullptr;
  // Only a dead copy's socket can be here: the caller holds the claim lock and nobody answered.
  if (::unlink(name.constData()) != 0 && errno != ENOENT) {
    *error = system_error();
    return nullptr;
  }
  Descriptor socket(open_socket());
  if (socket.get() < 0 ||
      ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::chmod(name.constData(), 0600) != 0 || ::listen(socket.get(), SOMAXCONN) != 0) {
    *error = system_error();
    return nullptr;
  }
  return new Listener(socket.release(), name, std::move(take), parent);
}

bool send_request(const QString& path, const QByteArray& line, QByteArray* answer, QString* error) {
  QString why;
  const Descriptor socket(connect_to(path, &why));
  if (socket.get() < 0) {
    *error = QStringLiteral("no running copy answers on %1: %2").arg(path, why);
    return false;
  }
  const QDeadlineTimer deadline(ANSWER_TIMEOUT_MS);
  for (qsizetype sent = 0; sent < line.size();) {
    const ssize_t wrote = send_quietly(socket.get(), line.constData() + sent, line.size() - sent);
    if (wrote > 0) {
      sent += wrote;
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    const bool busy = wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    why = busy ? QStringLiteral("no room in time") : system_error();
    if (!busy || !wait_for(socket.get(), POLLOUT, deadline)) {
      *error = QStringLiteral("the running copy did not take the request: ") + why;
      return false;
    }
  }
  const qsizetype most = qsizetype(std::strlen(ANSWER)) + 1;
  while (!answer->contains('\n') && answer->size() < most) {
    char bytes[8];
    const ssize_t got = ::read(socket.get(), bytes, sizeof(bytes));
    if (got > 0) {
      answer->append(bytes, got);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) ||
               (errno != EINTR && !wait_for(socket.get(), POLLIN, deadline))) {
      break;
    }
  }
  return true;
}

}  // namespace kelvora::single_instance_platform
