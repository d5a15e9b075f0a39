// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session channel on Windows: a QLocalServer named pipe whose name holds the user and the
// logon session. The name is claimed first through Win32 (named_pipe), so a pipe that
// another account made first is refused, and a start checks who serves a pipe before it hands
// anything to it.
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>

#include "desktop/instance/named_pipe.h"
#include "desktop/instance/session_channel.h"
#include "desktop/instance/single_instance.h"

namespace kelvora::session_channel {

namespace {

constexpr char HANDLED[] = "kelvora_handled";

void drop(QLocalSocket* client, const char* why) {
  if (client->property(HANDLED).toBool()) return;
  client->setProperty(HANDLED, true);
  report_ignored(why);
  client->abort();
  client->deleteLater();
}

void read_client(QLocalSocket* client, QTimer* deadline, const Take& take) {
  if (client->property(HANDLED).toBool()) return;
  const auto reading = read_request(client->peek(SingleInstance::MAX_REQUEST_BYTES + 1));
  if (reading.step == Reading::Step::drop) {
    drop(client, reading.why);
  } else if (reading.step == Reading::Step::take) {
    // The line is whole: the client now waits for the answer, however long the copy holds it.
    client->setProperty(HANDLED, true);
    deadline->stop();
    take(reading.line, [client = QPointer<QLocalSocket>(client)](const QByteArray& text) {
      if (!client) return;
      client->write(answer_line(text));
      client->flush();
      client->disconnectFromServer();
    });
  }
}

void accept_clients(QLocalServer* server, const Take& take) {
  while (QLocalSocket* client = server->nextPendingConnection()) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    const auto clients = server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly);
    if (clients.size() > SingleInstance::MAX_CLIENTS) {
      drop(client, "while too many others were waiting");
      continue;
    }
    // The buffer never holds more than one request and one byte, however much is sent.
    client->setReadBufferSize(SingleInstance::MAX_REQUEST_BYTES + 1);
    auto* deadline = new QTimer(client);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, client,
                     [client] { drop(client, "that did not end in time"); });
    deadline->start(SingleInstance::CLIENT_TIMEOUT_MS);
    QObject::connect(client, &QLocalSocket::readyRead, client,
                     [client, deadline, take] { read_client(client, deadline, take); });
    QObject::connect(client, &QLocalSocket::disconnected, client, [client] {
      if (!client->property(HANDLED).toBool()) report_cut_off(client->peek(1));
      client->setProperty(HANDLED, true);
    });
    read_client(client, deadline, take);
  }
}

// Connects to `path`; true once connected, with `socket` served by this user.
bool connect_checked(QLocalSocket& socket, const QString& path, int timeout_ms, bool* other_user,
                     QString* error) {
  socket.connectToServer(path);
  if (!socket.waitForConnected(timeout_ms)) {
    *error = socket.errorString();
    return false;
  }
  std::string why;
  if (!named_pipe::server_is_this_user(reinterpret_cast<void*>(socket.socketDescriptor()), &why)) {
    socket.abort();
    *other_user = true;
    *error = QString::fromStdString(why);
    return false;
  }
  return true;
}

}  // namespace

QString channel_folder(const QString& app_id, QString* error) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString folder = base + QLatin1Char('/') + app_id;
  if (base.isEmpty() || !QDir().mkpath(folder)) {
    *error = QStringLiteral("no private runtime folder for ") + app_id;
    return {};
  }
  return folder;
}

QString channel_in(const QString& /*folder*/, const QString& app_id, QString* error) {
  std::string why;
  const std::wstring name = named_pipe::pipe_name(app_id.toStdWString(), &why);
  if (name.empty()) *error = QString::fromStdString(why);
  return QString::fromStdWString(name);
}

Presence probe(const QString& path) {
  QLocalSocket probe;
  bool other_user = false;
  QString ignored;
  if (connect_checked(probe, path, CONNECT_TIMEOUT_MS, &other_user, &ignored)) {
    probe.abort();
    return Presence::answers;
  }
  if (other_user) return Presence::other_account;
  // All instances busy: a live copy, slow for a moment.
  if (probe.error() == QLocalSocket::SocketTimeoutError) return Presence::busy;
  return Presence::none;
}

QObject* listen(const QString& path, QObject* parent, Take take, QString* error) {
  // Held while the server makes its own instances: none of another account can slip in first.
  named_pipe::NameClaim name;
  std::string why;
  switch (name.claim(path.toStdWString(), &why)) {
    case named_pipe::NameClaim::Result::claimed:
      break;
    case named_pipe::NameClaim::Result::taken:
      *error = QStringLiteral("a pipe of this name is there already, not answering as this user");
      return nullptr;
    case named_pipe::NameClaim::Result::failed:
      *error = QString::fromStdString(why);
      return nullptr;
  }
  auto* server = new QLocalServer(parent);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // A Qt that asks for the first instance itself cannot listen beside the claim: it gets the
  // name just after it, and a start still checks who serves what it reaches.
  const bool listening = server->listen(path) || (name.release(), server->listen(path));
  if (!listening) {
    *error = server->errorString();
    delete server;
    return nullptr;
  }
  // The server's instances hold the name from here; a client must not meet the claim's one.
  name.release();
  QObject::connect(server, &QLocalServer::newConnection, server,
                   [server, take = std::move(take)] { accept_clients(server, take); });
  return server;
}

Sent send_request(const QString& path, const QByteArray& line, int timeout_ms, QByteArray* answer,
                  QString* error) {
  const QDeadlineTimer deadline(timeout_ms);
  QLocalSocket socket;
  bool other_user = false;
  QString why;
  if (!connect_checked(socket, path, timeout_ms, &other_user, &why)) {
    if (!other_user && socket.error() != QLocalSocket::SocketTimeoutError) return Sent::refused;
    *error = QStringLiteral("no running copy answers on %1: %2").arg(path, why);
    return Sent::silent;
  }
  socket.write(line);
  if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) {
    if (socket.state() != QLocalSocket::ConnectedState) return Sent::refused;
    *error = QStringLiteral("the running copy did not take the request: ") + socket.errorString();
    return Sent::silent;
  }
  while (!answer->contains('\n') && answer->size() < longest_answer()) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime()))) {
      if (socket.state() != QLocalSocket::ConnectedState)
        return answer->isEmpty() ? Sent::refused : Sent::answered;
      *error = QStringLiteral("the running copy did not answer in %1 s").arg(timeout_ms / 1000);
      return Sent::silent;
    }
    *answer += socket.read(longest_answer() - answer->size());
  }
  return Sent::answered;
}

}  // namespace kelvora::session_channel
