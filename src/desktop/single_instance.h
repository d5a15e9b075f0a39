// One running copy per user session: the first start owns a local socket, a later start hands
// its request line to it and ends.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kelvora {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // A request is one line of printable ASCII of at most this many bytes, ended by "\n".
  static constexpr qsizetype MAX_REQUEST_BYTES = 256;
  // A client that has not sent its whole line by then is dropped.
  static constexpr int CLIENT_TIMEOUT_MS = 2000;
  // More clients than this at once are turned away, so a flood cannot exhaust the process.
  static constexpr int MAX_CLIENTS = 32;

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Makes this process the session's running copy and starts listening. False when another
  // copy answers on the channel. A socket left by a copy that died is removed and taken over.
  // When no private channel can be made (see channel_path) it says so on stderr and returns
  // true: running without the channel beats not running.
  bool claim();

  // Sends one request line to the running copy; true once that copy has taken it.
  static bool hand_over(const QByteArray& request, QString* error = nullptr);

  // The channel of this user session, in a folder only the user can enter: under
  // $XDG_RUNTIME_DIR, or under the temporary folder when that is unusable. Empty, with the
  // reason in `error`, when no such folder can be made.
  static QString channel_path(QString* error = nullptr);

  // True for a line the server accepts: 1 to MAX_REQUEST_BYTES bytes of printable ASCII.
  static bool is_well_formed(const QByteArray& request);

 signals:
  void request_received(const QByteArray& request);

 private:
  // The platform's listener, a child of this object; null until claimed.
  QObject* _server = nullptr;
};

}  // namespace kelvora
