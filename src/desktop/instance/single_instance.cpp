// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session channel's shared half: where it lives, who may claim it, and which lines a
// running copy takes. The sockets themselves are per platform.
#include "desktop/instance/single_instance.h"

#include <algorithm>
#include <utility>

#include <QLockFile>

#include "desktop/instance/session_channel.h"
#include "log/categories.h"

namespace kelvora {

namespace {

// Another copy may be between its check and its listen; it is never that slow.
constexpr int CLAIM_LOCK_TIMEOUT_MS = 5000;
// A start whose running copy goes away while it hands over claims again; a copy that keeps
// going away between the claim and the hand-over this often is not a race any more.
constexpr int START_ATTEMPTS = 3;

void report(const QString& text) {
  qCWarning(log_instance, "kelvora: %s", qPrintable(text));
}

bool is_printable(char c) {
  return c >= 0x20 && c <= 0x7e;
}

QString claim_lock_path(const QString& path) {
  return path + QStringLiteral(".lock");
}

}  // namespace

namespace session_channel {

Reading read_request(const QByteArray& seen) {
  const qsizetype end = seen.indexOf('\n');
  const QByteArray line = end >= 0 ? seen.left(end) : seen;
  if (!std::all_of(line.begin(), line.end(), is_printable))
    return {Reading::Step::drop, {}, "with bytes that are not printable text"};
  if (end < 0) {
    if (seen.size() > SingleInstance::MAX_REQUEST_BYTES)
      return {Reading::Step::drop, {}, "longer than 256 bytes"};
    return {};
  }
  if (line.isEmpty()) return {Reading::Step::drop, {}, "that was empty"};
  return {Reading::Step::take, line, nullptr};
}

QByteArray answer_line(const QByteArray& text) {
  QByteArray line("ok ");
  line.reserve(longest_answer());
  for (const char c : text) {
    if (line.size() == longest_answer() - 1) break;
    if (is_printable(c)) line += c;
  }
  if (line.size() == 3) line.chop(1);  // no text: no space either
  return line + '\n';
}

qsizetype longest_answer() {
  return qsizetype(sizeof("ok ")) + SingleInstance::MAX_ANSWER_BYTES;  // the NUL's place is "\n"'s
}

bool read_answer(const QByteArray& seen, QByteArray* text) {
  if (!seen.endsWith('\n') || seen.size() > longest_answer()) return false;
  const QByteArray line = seen.chopped(1);
  // "ok", or "ok" and a space before a text that is not empty: the lines answer_line makes.
  if (line != "ok" && (!line.startsWith("ok ") || line.size() == 3)) return false;
  if (!std::all_of(line.begin(), line.end(), is_printable)) return false;
  *text = line.mid(3);
  return true;
}

void report_ignored(const char* why) {
  report(QStringLiteral("ignored a request ") + QLatin1String(why));
}

void report_cut_off(const QByteArray& seen) {
  if (!seen.isEmpty()) report_ignored("that did not end with a new line");
}

}  // namespace session_channel

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
  release();
}

bool SingleInstance::is_well_formed(const QByteArray& request) {
  return !request.isEmpty() && request.size() <= MAX_REQUEST_BYTES &&
         std::all_of(request.begin(), request.end(), is_printable);
}

QString SingleInstance::channel_folder(QString* error) {
  QString why;
  const QString folder = session_channel::channel_folder(QStringLiteral(KELVORA_APP_ID), &why);
  if (folder.isEmpty() && error) *error = why;
  return folder;
}

QString SingleInstance::channel_path(QString* error) {
  const QString folder = channel_folder(error);
  if (folder.isEmpty()) return {};
  QString why;
  const QString path = session_channel::channel_in(folder, QStringLiteral(KELVORA_APP_ID), &why);
  if (path.isEmpty() && error) *error = why;
  return path;
}

SingleInstance::Claim SingleInstance::claim(QString* error) {
  if (_server) return Claim::mine;
  QString why;
  const QString path = channel_path(&why);
  if (path.isEmpty()) {
    if (error) *error = why;
    return Claim::unreachable;
  }
  // Two copies started together must not both remove and re-create the socket, and a copy
  // that ends must not remove one made after its own (see release).
  QLockFile lock(claim_lock_path(path));
  if (!lock.tryLock(CLAIM_LOCK_TIMEOUT_MS))
    report(QStringLiteral("could not lock %1; claiming the channel anyway").arg(lock.fileName()));
  using session_channel::Presence;
  switch (session_channel::probe(path)) {
    case Presence::none:
      break;
    case Presence::answers:
    case Presence::busy:
      return Claim::running;
    case Presence::other_account:
      if (error) *error = path + QStringLiteral(" is held by another user");
      return Claim::unreachable;
  }

  _server = session_channel::listen(
      path, this,
      [this](const QByteArray& request, std::function<void(const QByteArray&)> reply) {
        _take(request, std::move(reply));
      },
      &why);
  if (!_server) {
    if (error) *error = path + QStringLiteral(": ") + why;
    return Claim::unreachable;
  }
  _path = path;
  return Claim::mine;
}

void SingleInstance::serve(Handler handler) {
  _handler = std::move(handler);
  // Each reply may start a quit; the rest are still answered in this pass.
  for (Held& held : std::exchange(_held, {})) held.reply(_handler(held.request));
}

void SingleInstance::_take(const QByteArray& request,
                           std::function<void(const QByteArray&)> reply) {
  if (!_handler) {
    _held.push_back({request, std::move(reply)});
    return;
  }
  const Handler handler = _handler;  // the request may replace the handler
  reply(handler(request));
}

void SingleInstance::release() {
  if (!_server) return;
  _held.clear();
  // A start that is claiming now waits, so the listener sees whether the socket is still its own.
  QLockFile lock(claim_lock_path(_path));
  if (!lock.tryLock(CLAIM_LOCK_TIMEOUT_MS))
    report(QStringLiteral("could not lock %1 to leave the channel").arg(lock.fileName()));
  delete std::exchange(_server, nullptr);
}

SingleInstance::Delivery SingleInstance::hand_over(const QByteArray& request, QByteArray* answer,
                                                   QString* error) {
  auto fail = [error](Delivery delivery, const QString& why) {
    if (error) *error = why;
    return delivery;
  };
  if (!is_well_formed(request))
    return fail(Delivery::unanswered,
                QStringLiteral("a request is one line of at most %1 printable characters")
                    .arg(MAX_REQUEST_BYTES));
  QString why;
  const QString path = channel_path(&why);
  if (path.isEmpty()) return fail(Delivery::unanswered, why);

  using session_channel::Sent;
  QByteArray seen;
  switch (session_channel::send_request(path, request + '\n', HAND_OVER_TIMEOUT_MS, &seen, &why)) {
    case Sent::refused:
      return fail(Delivery::gone, QStringLiteral("no running copy answers on ") + path);
    case Sent::silent:
      return fail(Delivery::unanswered, why);
    case Sent::answered:
      break;
  }
  QByteArray text;
  if (!session_channel::read_answer(seen, &text))
    return fail(Delivery::unanswered,
                QStringLiteral("the running copy did not confirm the request"));
  if (answer) *answer = text;
  return Delivery::taken;
}

SingleInstance::Start SingleInstance::start(const QByteArray& request) {
  Start result;
  for (int attempt = 0; attempt < START_ATTEMPTS; ++attempt) {
    result = {};
    result.claim = claim(&result.error);
    if (result.claim != Claim::running) return result;
    result.delivery = hand_over(request, &result.answer, &result.error);
    if (result.delivery != Delivery::gone) return result;
  }
  return result;
}

}  // namespace kelvora
