// The session channel's server and client: one short line per connection, checked before use.
#include "desktop/single_instance.h"

#include <algorithm>
#include <cstdio>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QVariant>

#include "desktop/single_instance_platform.h"

namespace kelvora {

namespace {

constexpr char CHANNEL_NAME[] = "/instance";
// The running copy's answer once it has taken a request.
constexpr char ANSWER[] = "ok\n";
constexpr int CONNECT_TIMEOUT_MS = 1000;
constexpr int ANSWER_TIMEOUT_MS = 3000;
// Another copy may be between its check and its listen; it is never that slow.
constexpr int CLAIM_LOCK_TIMEOUT_MS = 5000;
constexpr char HANDLED[] = "kelvora_handled";

void report(const QString& text) {
  std::fprintf(stderr, "kelvora: %s\n", qPrintable(text));
}

bool is_printable(char c) {
  return c >= 0x20 && c <= 0x7e;
}

// True when a running copy accepts a connection on `path`; a socket left by a dead one refuses.
bool someone_answers(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (!probe.waitForConnected(CONNECT_TIMEOUT_MS)) return false;
  probe.abort();
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::is_well_formed(const QByteArray& request) {
  return !request.isEmpty() && request.size() <= MAX_REQUEST_BYTES &&
         std::all_of(request.begin(), request.end(), is_printable);
}

QString SingleInstance::channel_path(QString* error) {
  QString why;
  const QString folder =
      single_instance_platform::channel_folder(QStringLiteral(KELVORA_APP_ID), &why);
  if (folder.isEmpty()) {
    if (error) *error = why;
    return {};
  }
  return folder + QLatin1String(CHANNEL_NAME);
}

bool SingleInstance::claim() {
  if (_server) return true;
  QString why;
  const QString path = channel_path(&why);
  if (path.isEmpty()) {
    report(QStringLiteral("a second start cannot reach this one: ") + why);
    return true;
  }
  // Two copies started together must not both remove and re-create the socket.
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(CLAIM_LOCK_TIMEOUT_MS))
    report(QStringLiteral("could not lock %1; claiming the channel anyway").arg(lock.fileName()));
  if (someone_answers(path)) return false;

  QLocalServer::removeServer(path);
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    report(QStringLiteral("a second start cannot reach this one: %1: %2")
               .arg(path, server->errorString()));
    delete server;
    return true;
  }
  connect(server, &QLocalServer::newConnection, this, &SingleInstance::_accept_clients);
  _server = server;
  return true;
}

void SingleInstance::_accept_clients() {
  while (QLocalSocket* client = _server->nextPendingConnection()) {
    client->setParent(this);
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    const auto clients = findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly);
    if (clients.size() > MAX_CLIENTS) {
      _reject_client(client, "while too many others were waiting");
      continue;
    }
    if (!single_instance_platform::peer_is_same_user(client->socketDescriptor())) {
      _reject_client(client, "from another user");
      continue;
    }
    // The buffer never holds more than one request and one byte, however much is sent.
    client->setReadBufferSize(MAX_REQUEST_BYTES + 1);
    auto* deadline = new QTimer(client);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, client,
            [this, client] { _reject_client(client, "that did not end in time"); });
    deadline->start(CLIENT_TIMEOUT_MS);
    connect(client, &QLocalSocket::readyRead, client, [this, client] { _read_client(client); });
    connect(client, &QLocalSocket::disconnected, client, [client] {
      // A probe connects and leaves without a word; a cut-off line is worth a mention.
      if (!client->property(HANDLED).toBool() && client->bytesAvailable() > 0)
        report(QStringLiteral("ignored a request that did not end with a new line"));
      client->setProperty(HANDLED, true);
    });
    _read_client(client);
  }
}

void SingleInstance::_read_client(QLocalSocket* client) {
  if (client->property(HANDLED).toBool()) return;
  const QByteArray seen = client->peek(MAX_REQUEST_BYTES + 1);
  const qsizetype end = seen.indexOf('\n');
  const QByteArray line = end >= 0 ? seen.left(end) : seen;
  if (!std::all_of(line.begin(), line.end(), is_printable)) {
    _reject_client(client, "with bytes that are not printable text");
    return;
  }
  if (end < 0) {
    if (seen.size() > MAX_REQUEST_BYTES) _reject_client(client, "longer than 256 bytes");
    return;
  }
  if (line.isEmpty()) {
    _reject_client(client, "that was empty");
    return;
  }
  client->setProperty(HANDLED, true);
  client->write(ANSWER);
  // Sent before the request is carried out: "Quit" ends the event loop that would send it.
  client->flush();
  client->disconnectFromServer();
  emit request_received(line);
}

void SingleInstance::_reject_client(QLocalSocket* client, const char* why) {
  if (client->property(HANDLED).toBool()) return;
  client->setProperty(HANDLED, true);
  report(QStringLiteral("ignored a request ") + QLatin1String(why));
  client->abort();
  client->deleteLater();
}

bool SingleInstance::hand_over(const QByteArray& request, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (!is_well_formed(request))
    return fail(QStringLiteral("a request is one line of at most %1 printable characters")
                    .arg(MAX_REQUEST_BYTES));
  QString why;
  const QString path = channel_path(&why);
  if (path.isEmpty()) return fail(why);

  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
    return fail(
        QStringLiteral("no running copy answers on %1: %2").arg(path, socket.errorString()));
  socket.write(request + '\n');
  const QDeadlineTimer deadline(ANSWER_TIMEOUT_MS);
  if (!socket.waitForBytesWritten(ANSWER_TIMEOUT_MS))
    return fail(QStringLiteral("the running copy did not take the request: ") +
                socket.errorString());
  QByteArray answer;
  while (!answer.contains('\n') && answer.size() < qsizetype(sizeof(ANSWER)) &&
         socket.waitForReadyRead(int(deadline.remainingTime())))
    answer += socket.readAll();
  answer += socket.readAll();
  if (answer != ANSWER) return fail(QStringLiteral("the running copy did not confirm the request"));
  return true;
}

}  // namespace kelvora
