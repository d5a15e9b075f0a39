// What the session channel needs from each platform: a private folder for it, and a listener
// and a client that carry one request line. The line rules and the answer are shared.
#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kelvora::single_instance_platform {

// The running copy's answer once it has taken a request.
inline constexpr char ANSWER[] = "ok\n";
inline constexpr int CONNECT_TIMEOUT_MS = 1000;
inline constexpr int ANSWER_TIMEOUT_MS = 3000;

// What a client's first bytes (at most MAX_REQUEST_BYTES + 1 of them) call for.
struct Reading {
  enum class Step { WAIT, TAKE, DROP };
  Step step = Step::WAIT;
  QByteArray line;            // with TAKE: the request, without its "\n"
  const char* why = nullptr;  // with DROP: ends "kelvora: ignored a request ..."
};
Reading read_request(const QByteArray& seen);

// The one stderr line for a client that is turned away.
void report_ignored(const char* why);
// Says on stderr why a client ended its connection before it had sent a whole line; a probe
// that leaves without a word says nothing.
void report_cut_off(const QByteArray& seen);

// The folder that holds the channel, made private to the user; empty with `error` set when
// none can be made safely.
QString channel_folder(const QString& app_id, QString* error);

// True when a running copy accepts a connection on `path`; a socket left by a dead one refuses.
bool someone_answers(const QString& path);

// Replaces whatever is left at `path` with a listener that hands each well-formed request to
// `take`, after answering it. The listener is a child of `parent` and removes its socket when
// it goes. Null, with the reason in `error`, when it cannot listen.
QObject* listen(const QString& path, QObject* parent, std::function<void(const QByteArray&)> take,
                QString* error);

// Sends `line` (already ended by "\n") and gives back what the running copy answers, up to
// the first "\n" or ANSWER's length. False, with the reason in `error`, when it cannot be sent.
bool send_request(const QString& path, const QByteArray& line, QByteArray* answer, QString* error);

}  // namespace kelvora::single_instance_platform
