// The session channel's shared half: where it lives, who may claim it, and which lines a
// running copy takes. The sockets themselves are per platform.
#include "desktop/single_instance.h"

#include <algorithm>
#include <cstdio>

#include <QLockFile>

#include "desktop/single_instance_platform.h"

namespace kelvora {

namespace {

// Decides whether this process becomes the running copy or passes its request to another one.
// claim() probes the channel under a lock file and, when nobody answers, starts the platform's
// listener, whose accepted lines come out as request_received. hand_over() is the other side: it
// checks the line, sends it and compares the answer. Both find the socket through channel_path(),
// while read_request() judges the bytes a client has sent so far.
constexpr char CHANNEL_NAME[] = "/instance";
// Another copy may be between its check and its listen; it is never that slow.
constexpr int CLAIM_LOCK_TIMEOUT_MS = 5000;

void report(const QString& text) {
  std::fprintf(stderr, "kelvora: %s\n", qPrintable(text));
}

// A byte of 0x80 or more fails whether char is signed (negative) or not (above 0x7e). A new line
// fails too, so a well-formed request cannot hold two lines.
bool is_printable(char c) {
  return c >= 0x20 && c <= 0x7e;
}

}  // namespace

namespace single_instance_platform {

Reading read_request(const QByteArray& seen) {
  const qsizetype end = seen.indexOf('\n');
  const QByteArray line = end >= 0 ? seen.left(end) : seen;
  if (!std::all_of(line.begin(), line.end(), is_printable))
    return {Reading::Step::DROP, {}, "with bytes that are not printable text"};
  if (end < 0) {
    // 256 bytes without a new line still wait, since byte 257 may be it; 257 bytes without one are
    // dropped.
    if (seen.size() > SingleInstance::MAX_REQUEST_BYTES)
      return {Reading::Step::DROP, {}, "longer than 256 bytes"};
    return {};
  }
  if (line.isEmpty()) return {Reading::Step::DROP, {}, "that was empty"};
  return {Reading::Step::TAKE, line, nullptr};
}

void report_ignored(const char* why) {
  report(QStringLiteral("ignored a request ") + QLatin1String(why));
}

void report_cut_off(const QByteArray& seen) {
  if (!seen.isEmpty()) report_ignored("that did not end with a new line");
}

}  // namespace single_instance_platform

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::is_well_formed(const QByteArray& request) {
  return !request.isEmpty() && request.size() <= MAX_REQUEST_BYTES &&
         std::all_of(request.begin(), request.end(), is_printable);
}

QString SingleInstance::channel_path(QString* error) {
  QString why;
  // The reason goes to a local first because the platform code writes it without a null check,
  // while `error` may be null here.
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
  // Must come before listen(), which removes whatever socket is at the path: a live copy would
  // lose its channel.
  if (single_instance_platform::someone_answers(path)) return false;

  _server = single_instance_platform::listen(
      path, this, [this](const QByteArray& request) { emit request_received(request); }, &why);
  // `_server` stays null after a failure, so a later claim() tries again.
  if (!_server)
    report(QStringLiteral("a second start cannot reach this one: %1: %2").arg(path, why));
  return true;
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

  QByteArray answer;
  if (!single_instance_platform::send_request(path, request + '\n', &answer, &why))
    return fail(why);
  // send_request() also returns true when the line went out but no full answer came in time, so
  // only this comparison shows that the request was taken.
  if (answer != single_instance_platform::ANSWER)
    return fail(QStringLiteral("the running copy did not confirm the request"));
  return true;
}

}  // namespace kelvora
