// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the session channel needs from each platform: a private folder for it, and a listener
// and a client that carry one request line and its answer. The line rules are shared.
#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kelvora::session_channel {

// The channel's name inside its folder.
inline constexpr char CHANNEL_NAME[] = "/instance";
// How long a start waits to connect while the running copy's queue is full, before it counts
// the copy as there but busy (never as dead).
inline constexpr int CONNECT_TIMEOUT_MS = 1000;

// What a client's first bytes (at most MAX_REQUEST_BYTES + 1 of them) call for.
struct Reading {
  enum class Step { wait, take, drop };
  Step step = Step::wait;
  QByteArray line;            // with `take`: the request, without its "\n"
  const char* why = nullptr;  // with `drop`: ends "kelvora: ignored a request ..."
};
Reading read_request(const QByteArray& seen);

// The line that answers a taken request: "ok", then " " and the printable part of `text` (at most
// MAX_ANSWER_BYTES) when there is any, then "\n".
QByteArray answer_line(const QByteArray& text);
// The longest line answer_line makes, with its "\n".
qsizetype longest_answer();
// The text of an answer line as a client read it (at most longest_answer() bytes); false when it
// is not a whole answer.
bool read_answer(const QByteArray& seen, QByteArray* text);

// The one stderr line for a client that is turned away.
void report_ignored(const char* why);
// Says on stderr why a client ended its connection before it had sent a whole line; a probe
// that leaves without a word says nothing.
void report_cut_off(const QByteArray& seen);

// The folder that holds the channel, made private to the user; empty with `error` set when
// none can be made safely.
QString channel_folder(const QString& app_id, QString* error);

// Where the channel is, given the folder channel_folder made; empty with `error` set when it
// cannot be named.
QString channel_in(const QString& folder, const QString& app_id, QString* error);

enum class Presence { answers, busy, none, other_account };
// `answers` when a running copy accepts a connection on `path`, `busy` when one is there but its
// queue stays full, `none` when nothing listens (no socket, or a dead copy's that refuses),
// `other_account` when what answers belongs to another user.
Presence probe(const QString& path);

// Called with each well-formed request and the function that answers it (once; harmless after
// the client has gone or the listener has ended).
using Take = std::function<void(const QByteArray& request,
                                std::function<void(const QByteArray& answer)> reply)>;

// Replaces whatever is left at `path` with a listener that hands each well-formed request to
// `take`. The listener is a child of `parent` and, when it goes, removes the channel only if it
// is still its own. Null, with the reason in `error`, when it cannot listen.
QObject* listen(const QString& path, QObject* parent, Take take, QString* error);

enum class Sent { answered, refused, silent };
// Sends `line` (already ended by "\n") and reads back the answer line, waiting at most
// `timeout_ms` in all. `refused` when nothing listens or the copy closed without answering;
// `silent`, with the reason in `error`, when no answer came in time.
Sent send_request(const QString& path, const QByteArray& line, int timeout_ms, QByteArray* answer,
                  QString* error);

}  // namespace kelvora::session_channel
