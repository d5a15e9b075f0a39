// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/busy/busy_sway.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "log/categories.h"

namespace kelvora {

namespace {

// Asks sway for its window tree over the i3-ipc socket and works out whether the focused window is
// full screen and not ours. ask connects, sends the request and returns; _on_readable then gathers
// bytes until sway_reply_payload finds a whole reply, which sway_busy_reason judges. Success,
// failure and timeout all end in _finish, which closes the socket before it calls the answer. The
// socket, buffer and answer are members, so the probe takes one question at a time and ask must
// wait for the previous answer.
constexpr char MAGIC[] = "i3-ipc";
// Without the literal's closing NUL, which is not sent.
constexpr int MAGIC_SIZE = 6;
// The magic, then a 4-byte length and a 4-byte type: 14 bytes.
constexpr int HEADER_SIZE = MAGIC_SIZE + 8;
// A tree of a few hundred windows is some hundred kilobytes; more is no answer from sway.
constexpr std::uint32_t PAYLOAD_LIMIT = 64u << 20;
constexpr int ANSWER_TIMEOUT_MS = 1000;

// The focused node, and whether it or a container around it is full screen.
struct Focus {
  QJsonObject node;
  bool fullscreen = false;
};

// Searches depth first and hands the full-screen state down: a focused window with fullscreen_mode
// 0 inside a container with mode 1 counts as full screen. Gives nullopt when no node is focused.
std::optional<Focus> find_focus(const QJsonObject& node, bool inside_fullscreen) {
  // Workspaces report themselves full screen (as in i3); only windows and their containers count.
  const QString type = node.value(QLatin1String("type")).toString();
  const bool window = type == QLatin1String("con") || type == QLatin1String("floating_con");
  const bool fullscreen =
      inside_fullscreen || (window && node.value(QLatin1String("fullscreen_mode")).toInt() != 0);
  if (node.value(QLatin1String("focused")).toBool()) return Focus{node, fullscreen};
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
      if (auto focus = find_focus(child.toObject(), fullscreen)) return focus;
    }
  }
  return std::nullopt;
}

// Wayland windows bring an app_id, X11 ones a class and instance; absent or empty names are
// skipped. A missing pid stays unset rather than becoming 0.
WindowOwner owner_of(const QJsonObject& node) {
  WindowOwner owner;
  if (node.contains(QLatin1String("pid"))) owner.pid = node.value(QLatin1String("pid")).toInteger();
  if (const QString app_id = node.value(QLatin1String("app_id")).toString(); !app_id.isEmpty())
    owner.names.push_back(app_id.toStdString());
  const QJsonObject x11 = node.value(QLatin1String("window_properties")).toObject();
  for (const char* key : {"class", "instance"}) {
    if (const QString name = x11.value(QLatin1String(key)).toString(); !name.isEmpty())
      owner.names.push_back(name.toStdString());
  }
  return owner;
}

class SwayProbe final : public QObject, public BusyProbe {
 public:
  explicit SwayProbe(QString socket_path) : _socket_path(std::move(socket_path)) {}
  ~SwayProbe() override { _close_socket(); }

  const char* name() const override { return "sway IPC"; }

  void ask(Answer answer) override {
    _answer = std::move(answer);
    _received.clear();
    const QByteArray path = _socket_path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the field, so that the zeroed struct leaves a NUL behind it.
    if (path.size() >= int(sizeof(address.sun_path))) return _finish(std::nullopt, "path too long");
    std::memcpy(address.sun_path, path.constData(), path.size());
    // Non-blocking, so that the read loop stops when the data runs out instead of holding up the
    // GUI thread; close-on-exec keeps the socket out of child processes.
    _fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_fd < 0 || ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
      return _finish(std::nullopt, std::strerror(errno));
    // A fresh local socket takes these few bytes at once.
    const QByteArray request = sway_message(SWAY_GET_TREE);
    // MSG_NOSIGNAL turns a peer that has hung up into an error here, where SIGPIPE would end the
    // process. A partial send counts as a failure.
    if (::send(_fd, request.constData(), request.size(), MSG_NOSIGNAL) != request.size())
      return _finish(std::nullopt, "cannot send the request");
    _notifier = new QSocketNotifier(_fd, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &SwayProbe::_on_readable);
    _timer = new QTimer(this);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, [this] { _finish(std::nullopt, "no answer"); });
    // Covers the whole reply: it is not restarted when some bytes arrive.
    _timer->start(ANSWER_TIMEOUT_MS);
  }

 private:
  void _on_readable() {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::recv(_fd, buffer, sizeof(buffer), 0);
      if (got > 0) {
        _received.append(buffer, got);
        continue;
      }
      // Everything that has arrived is read; now see whether it makes a whole reply.
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (got < 0 && errno == EINTR) continue;
      return _finish(std::nullopt, "the connection closed early");
    }
    bool bad = false;
    const std::optional<QByteArray> payload = sway_reply_payload(_received, bad);
    if (bad) return _finish(std::nullopt, "not an i3-ipc reply");
    // Still incomplete: the bytes are kept, and the notifier calls again when more arrive.
    if (!payload) return;
    const std::optional<BusyReason> reason = sway_busy_reason(*payload, is_own_window);
    _finish(reason, reason ? nullptr : "the tree is not JSON");
  }

  void _finish(std::optional<BusyReason> reason, const char* why) {
    _close_socket();
    if (why && !_reported) {
      qCWarning(log_busy, "kelvora: no sway full-screen signal: %s", why);
      _reported = true;
    }
    _received.clear();
    // Taken out before the call, so it runs at most once, and by then the probe is already reset.
    if (auto answer = std::exchange(_answer, nullptr)) answer(reason);
  }

  // Also runs inside the notifier's own signal, hence the late deletes.
  void _close_socket() {
    if (_notifier) {
      // Switched off before the descriptor is closed, as the late delete would leave it watching a
      // closed descriptor.
      _notifier->setEnabled(false);
      _notifier->deleteLater();
      _notifier = nullptr;
    }
    if (_timer) {
      _timer->stop();
      _timer->deleteLater();
      _timer = nullptr;
    }
    if (_fd >= 0) ::close(_fd);
    // Marks it closed, so a second call, as from the destructor, does not close a number that has
    // since been reused.
    _fd = -1;
  }

  QString _socket_path;
  int _fd = -1;
  QSocketNotifier* _notifier = nullptr;
  QTimer* _timer = nullptr;
  QByteArray _received;
  Answer _answer;
  bool _reported = false;
};

}  // namespace

// Length and type go out in the machine's own byte order, as i3-ipc expects. An empty payload
// gives just the 14-byte header, with length 0.
QByteArray sway_message(std::uint32_t type, const QByteArray& payload) {
  QByteArray message(MAGIC, MAGIC_SIZE);
  const std::uint32_t length = payload.size();
  message.append(reinterpret_cast<const char*>(&length), 4);
  message.append(reinterpret_cast<const char*>(&type), 4);
  return message + payload;
}

// nullopt has two meanings, told apart by `bad`: false asks for more bytes, true means that no
// further bytes can help.
std::optional<QByteArray> sway_reply_payload(const QByteArray& data, bool& bad) {
  bad = false;
  // Compares only what has arrived: "i3-" may still become a header, while "HTTP" is refused at
  // once.
  if (!QByteArray(MAGIC, MAGIC_SIZE).startsWith(data.left(MAGIC_SIZE))) {
    bad = true;
    return std::nullopt;
  }
  if (data.size() < HEADER_SIZE) return std::nullopt;
  std::uint32_t length = 0;
  std::memcpy(&length, data.constData() + MAGIC_SIZE, 4);
  // Checked before waiting for the payload, so an absurd length ends the question now and does not
  // fill the buffer until the timeout.
  if (length > PAYLOAD_LIMIT) {
    bad = true;
    return std::nullopt;
  }
  // With a length of 100, at least 114 bytes must be there; bytes beyond those are ignored.
  if (data.size() < HEADER_SIZE + qsizetype(length)) return std::nullopt;
  return data.mid(HEADER_SIZE, length);
}

// Text that is not a JSON object gives nullopt; a readable tree with nothing focused gives none.
// Ownership is asked only about a full-screen window.
std::optional<BusyReason> sway_busy_reason(const QByteArray& tree, const OwnWindowTest& is_own) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(tree, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const std::optional<Focus> focus = find_focus(document.object(), false);
  if (!focus || !focus->fullscreen) return BusyReason::none;
  return is_own(owner_of(focus->node)) ? BusyReason::none : BusyReason::fullscreen;
}

std::unique_ptr<BusyProbe> make_sway_probe(QString socket_path) {
  return std::make_unique<SwayProbe>(std::move(socket_path));
}

}  // namespace kelvora
