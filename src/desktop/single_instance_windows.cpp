// The session channel on Windows: a QLocalServer named pipe in the user's own runtime
// location; the server's UserAccessOption keeps other users out, so no peer check is made.
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>

#include "desktop/single_instance.h"
#include "desktop/single_instance_platform.h"

namespace kelvora::single_instance_platform {

namespace {

// Carries one-line requests between copies of the program. On the listening side, newConnection
// leads to accept_clients, and read_client looks at a client's bytes until read_request says take
// or drop. On the asking side, someone_answers only tests for a listener, while send_request
// writes a line and collects the answer. The property named here is the state that drop,
// read_client and the disconnect handler share: once it is set on a socket, the outcome is settled
// and later signals change nothing.
constexpr char HANDLED[] = "kelvora_handled";

void drop(QLocalSocket* client, const char* why) {
  if (client->property(HANDLED).toBool()) return;
  // Set before abort(), which can emit disconnected at once; the handler in accept_clients would
  // otherwise report the same client again as cut off.
  client->setProperty(HANDLED, true);
  report_ignored(why);
  client->abort();
  client->deleteLater();
}

void read_client(QLocalSocket* client, const std::function<void(const QByteArray&)>& take) {
  if (client->property(HANDLED).toBool()) return;
  // peek() leaves the bytes in the buffer, so each readyRead judges the request again from its
  // first byte; a step other than the two below just waits for more.
  const auto reading = read_request(client->peek(SingleInstance::MAX_REQUEST_BYTES + 1));
  if (reading.step == Reading::Step::DROP) {
    drop(client, reading.why);
  } else if (reading.step == Reading::Step::TAKE) {
    client->setProperty(HANDLED, true);
    client->write(ANSWER);
    // Sent before the request is carried out: "Quit" ends the event loop that would send it.
    client->flush();
    client->disconnectFromServer();
    take(reading.line);
  }
}

void accept_clients(QLocalServer* server, const std::function<void(const QByteArray&)>& take) {
  while (QLocalSocket* client = server->nextPendingConnection()) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    // Accepted sockets are children of the server and the new one is counted too: with a limit of
    // 4, the fifth is dropped.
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
                     [client, take] { read_client(client, take); });
    QObject::connect(client, &QLocalSocket::disconnected, client, [client] {
      if (!client->property(HANDLED).toBool()) report_cut_off(client->peek(1));
      client->setProperty(HANDLED, true);
    });
    // Bytes that came before readyRead was connected may raise no further signal, so they are read
    // here.
    read_client(client, take);
  }
}

}  // namespace

QString channel_folder(const QString& app_id, QString* error) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString folder = base + QLatin1Char('/') + app_id;
  // An empty base must fail before mkpath(), since the folder would then be a slash and the app
  // id, at the root of the drive.
  if (base.isEmpty() || !QDir().mkpath(folder)) {
    *error = QStringLiteral("no private runtime folder for ") + app_id;
    return {};
  }
  return folder;
}

bool someone_answers(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (!probe.waitForConnected(CONNECT_TIMEOUT_MS)) return false;
  probe.abort();
  return true;
}

QObject* listen(const QString& path, QObject* parent, std::function<void(const QByteArray&)> take,
                QString* error) {
  QLocalServer::removeServer(path);
  auto* server = new QLocalServer(parent);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    *error = server->errorString();
    delete server;
    return nullptr;
  }
  QObject::connect(server, &QLocalServer::newConnection, server,
                   [server, take = std::move(take)] { accept_clients(server, take); });
  return server;
}

// True means only that the line was written: the answer may be partial or empty, and it is
// appended to what the caller passed in.
bool send_request(const QString& path, const QByteArray& line, QByteArray* answer, QString* error) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(CONNECT_TIMEOUT_MS)) {
    *error = QStringLiteral("no running copy answers on %1: %2").arg(path, socket.errorString());
    return false;
  }
  socket.write(line);
  // Started before the write, so writing and reading share one allowance: of 1000 ms, a write that
  // took 300 leaves 700 for the answer.
  const QDeadlineTimer deadline(ANSWER_TIMEOUT_MS);
  if (!socket.waitForBytesWritten(ANSWER_TIMEOUT_MS)) {
    *error = QStringLiteral("the running copy did not take the request: ") + socket.errorString();
    return false;
  }
  while (!answer->contains('\n') && answer->size() < qsizetype(sizeof(ANSWER)) &&
         socket.waitForReadyRead(int(deadline.remainingTime())))
    *answer += socket.readAll();
  *answer += socket.readAll();
  return true;
}

}  // namespace kelvora::single_instance_platform
