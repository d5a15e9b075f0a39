// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy per user session: the first start owns a local channel, a later start hands
// its request line to it, prints the one-line answer it gets back, and ends.
//
// The exchange: the later start sends one request line; the running copy answers "ok" once its
// handler has taken the request, followed by " " and the handler's answer text when there is
// one, and a new line. A copy that ends without answering answers nothing.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kelvora {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // A request is one line of printable ASCII of at most this many bytes, ended by "\n".
  static constexpr qsizetype MAX_REQUEST_BYTES = 256;
  // The same holds for the answer text.
  static constexpr qsizetype MAX_ANSWER_BYTES = 256;
  // A client that has not sent its whole line by then is dropped.
  static constexpr int CLIENT_TIMEOUT_MS = 2000;
  // More clients than this at once are turned away, so a flood cannot exhaust the process.
  static constexpr int MAX_CLIENTS = 32;
  // How long a later start waits for the running copy to answer: long enough for a copy that is
  // still starting on a loaded machine, short enough that a hung one is reported.
  static constexpr int HAND_OVER_TIMEOUT_MS = 10000;

  // Takes one well-formed request and returns the answer text for the later start (empty for
  // none; only its printable part, up to MAX_ANSWER_BYTES, is sent).
  using Handler = std::function<QByteArray(const QByteArray& request)>;

  enum class Claim {
    mine,         // this process is the running copy and listens
    running,      // another copy runs (or is too busy to accept): hand the request over
    unreachable,  // no private channel can be made; the reason is in `error`
  };

  enum class Delivery {
    taken,       // the running copy took the request and answered
    gone,        // no copy listens any more (it ended, or its socket is left from a dead one)
    unanswered,  // a copy is there but did not answer in time, or the request cannot be sent
  };

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Makes this process the session's running copy and starts listening, unless another copy is
  // there. Only a socket whose connect is refused counts as a dead copy's and is replaced; one
  // that is merely slow to accept is a live copy.
  Claim claim(QString* error = nullptr);

  // From now on each request is carried out by `handler`, first those that came before, in their
  // order. Until a handler is set, requests are held and their starts wait for the answer.
  void serve(Handler handler);

  // Stops listening and removes the channel, so that a start from now on claims it; requests
  // already held are not answered. Not from inside the handler.
  void release();

  // Sends one request line to the running copy. With `taken`, `answer` holds its answer text.
  static Delivery hand_over(const QByteArray& request, QByteArray* answer = nullptr,
                            QString* error = nullptr);

  // A start: claims the channel or, when a copy runs, hands `request` over to it. A copy that
  // goes away meanwhile (it was quitting) is claimed after, so a quit and a start at the same
  // moment end with one reachable copy.
  struct Start {
    Claim claim = Claim::mine;
    Delivery delivery = Delivery::taken;  // with `running`: what became of the request
    QByteArray answer;                    // with `taken`
    QString error;
  };
  Start start(const QByteArray& request);

  // The folder of this user session's channel, only the user's: under $XDG_RUNTIME_DIR, or,
  // when that is unusable, under the user's cache folder, named for this host and login
  // session so that a home shared between computers never mixes them. Empty, with the reason
  // in `error`, when no such folder can be made.
  static QString channel_folder(QString* error = nullptr);
  // The channel inside channel_folder.
  static QString channel_path(QString* error = nullptr);

  // True for a line the server accepts: 1 to MAX_REQUEST_BYTES bytes of printable ASCII.
  static bool is_well_formed(const QByteArray& request);

 private:
  struct Held {
    QByteArray request;
    std::function<void(const QByteArray& answer)> reply;
  };
  void _take(const QByteArray& request, std::function<void(const QByteArray&)> reply);

  // The platform's listener, a child of this object; null until claimed.
  QObject* _server = nullptr;
  QString _path;
  Handler _handler;
  std::vector<Held> _held;
};

}  // namespace kelvora
