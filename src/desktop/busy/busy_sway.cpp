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

constexpr char MAGIC[] = "i3-ipc";
constexpr int MAGIC_SIZE = 6;
constexpr int HEADER_SIZE = MAGIC_SIZE + 8;
// A tree of a few hundred windows is some hundred kilobytes; more is no answer from sway.
constexpr std::uint32_t PAYLOAD_LIMIT = 64u << 20;
constexpr int ANSWER_TIMEOUT_MS = 1000;

// The focused node, and whether it or a container around it is full screen.
struct Focus {
  QJsonObject node;
  bool fullscreen = false;
};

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
  explicit SwayProbe(QString socket_path) : socket_path_(std::move(socket_path)) {}
  ~SwayProbe() override { close_socket(); }

  const char* name() const override { return "sway IPC"; }

  void ask(Answer answer) override {
    answer_ = std::move(answer);
    received_.clear();
    const QByteArray path = socket_path_.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof(address.sun_path))) return finish(std::nullopt, "path too long");
    std::memcpy(address.sun_path, path.constData(), path.size());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
      return finish(std::nullopt, std::strerror(errno));
    // A fresh local socket takes these few bytes at once.
    const QByteArray request = sway_message(SWAY_GET_TREE);
    if (::send(fd_, request.constData(), request.size(), MSG_NOSIGNAL) != request.size())
      return finish(std::nullopt, "cannot send the request");
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SwayProbe::on_readable);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { finish(std::nullopt, "no answer"); });
    timer_->start(ANSWER_TIMEOUT_MS);
  }

 private:
  void on_readable() {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
      if (got > 0) {
        received_.append(buffer, got);
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (got < 0 && errno == EINTR) continue;
      return finish(std::nullopt, "the connection closed early");
    }
    bool bad = false;
    const std::optional<QByteArray> payload = sway_reply_payload(received_, bad);
    if (bad) return finish(std::nullopt, "not an i3-ipc reply");
    if (!payload) return;
    const std::optional<BusyReason> reason = sway_busy_reason(*payload, is_own_window);
    finish(reason, reason ? nullptr : "the tree is not JSON");
  }

  void finish(std::optional<BusyReason> reason, const char* why) {
    close_socket();
    if (why && !reported_) {
      qCWarning(log_busy, "kelvora: no sway full-screen signal: %s", why);
      reported_ = true;
    }
    received_.clear();
    if (auto answer = std::exchange(answer_, nullptr)) answer(reason);
  }

  // Also runs inside the notifier's own signal, hence the late deletes.
  void close_socket() {
    if (notifier_) {
      notifier_->setEnabled(false);
      notifier_->deleteLater();
      notifier_ = nullptr;
    }
    if (timer_) {
      timer_->stop();
      timer_->deleteLater();
      timer_ = nullptr;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  QString socket_path_;
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;
  QByteArray received_;
  Answer answer_;
  bool reported_ = false;
};

}  // namespace

QByteArray sway_message(std::uint32_t type, const QByteArray& payload) {
  QByteArray message(MAGIC, MAGIC_SIZE);
  const std::uint32_t length = payload.size();
  message.append(reinterpret_cast<const char*>(&length), 4);
  message.append(reinterpret_cast<const char*>(&type), 4);
  return message + payload;
}

std::optional<QByteArray> sway_reply_payload(const QByteArray& data, bool& bad) {
  bad = false;
  if (!QByteArray(MAGIC, MAGIC_SIZE).startsWith(data.left(MAGIC_SIZE))) {
    bad = true;
    return std::nullopt;
  }
  if (data.size() < HEADER_SIZE) return std::nullopt;
  std::uint32_t length = 0;
  std::memcpy(&length, data.constData() + MAGIC_SIZE, 4);
  if (length > PAYLOAD_LIMIT) {
    bad = true;
    return std::nullopt;
  }
  if (data.size() < HEADER_SIZE + qsizetype(length)) return std::nullopt;
  return data.mid(HEADER_SIZE, length);
}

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
