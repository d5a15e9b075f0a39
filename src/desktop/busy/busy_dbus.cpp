// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/busy/busy_dbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "desktop/busy/close_at_exec.h"
#include "log/categories.h"

namespace kelvora {

namespace {

// Asks two peers on the session whether Do Not Disturb is on, the notification server over D-Bus
// and gsettings as a child process, and turns each reply into a BusyReason, or nullopt when it
// says nothing usable. Neither probe waits in ask: replies are picked up by signal handlers, and
// BUSY_PEER_TIMEOUT_MS bounds each question so that a silent peer still ends it. Each probe has
// its own flag for the log, so a signal that fails in reading after reading is reported once.
void report_once(bool& reported, const char* signal, const QString& why) {
  if (reported) return;
  reported = true;
  qCWarning(log_busy, "kelvora: no %s signal: %s", signal, qPrintable(why));
}

// Parent of its watchers and context of their connections: destroying the probe drops an open
// question, and its answer is then not called.
class NotificationsProbe final : public QObject, public BusyProbe {
 public:
  explicit NotificationsProbe(QDBusConnection bus) : _bus(std::move(bus)) {}

  const char* name() const override { return "org.freedesktop.Notifications Inhibited"; }

  void ask(Answer answer) override {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("Inhibited");
    // A desktop without a running server would otherwise get one started just to be asked.
    call.setAutoStartService(false);
    // A server that stays silent for 2000 ms makes the call finish with an error, so the handler
    // below runs in that case too.
    auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call, BUSY_PEER_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answer = std::move(answer)](QDBusPendingCallWatcher* done) {
              // We are inside the watcher's own signal here, so it can only be deleted later.
              done->deleteLater();
              // The typed reply also checks the signature: an answer that is not a variant counts
              // as an error below.
              const QDBusPendingReply<QDBusVariant> reply = *done;
              if (reply.isError()) {
                // Most servers (GNOME's among them) have no such property: that is no hold.
                report_once(_reported, "Do Not Disturb (notification server)",
                            reply.error().message());
                return answer(std::nullopt);
              }
              // Get wraps the property in a D-Bus variant, so the value is unwrapped twice: reply
              // to QDBusVariant, then to the QVariant inside.
              const QVariant value = reply.value().variant();
              if (value.typeId() != QMetaType::Bool) return answer(std::nullopt);
              answer(value.toBool() ? BusyReason::do_not_disturb : BusyReason::none);
            });
  }

 private:
  QDBusConnection _bus;
  bool _reported = false;
};

// Each question gets a QProcess of its own, child of the probe, with the timer as child of the
// process, so deleting the process cleans up the whole question.
class ShowBannersProbe final : public QObject, public BusyProbe {
 public:
  explicit ShowBannersProbe(QString program) : _program(std::move(program)) {}
  // A gsettings that gave no answer was killed; it is reaped here rather than left behind.
  ~ShowBannersProbe() override {
    for (QProcess* process : findChildren<QProcess*>()) {
      // Disconnected before the kill, so that its end cannot call back into a probe that is being
      // destroyed. The wait is capped at one second for each process.
      process->disconnect();
      process->kill();
      process->waitForFinished(1000);
    }
  }

  const char* name() const override { return "GNOME show-banners"; }

  void ask(Answer answer) override {
    auto* process = new QProcess(this);
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    // Shared because finish is copied into three handlers: once one of them empties the answer,
    // the others see it empty too.
    auto done = std::make_shared<Answer>(std::move(answer));
    // Exactly one of these ends the question: finished, failed to start, or timed out.
    auto finish = [this, process, done](std::optional<BusyReason> reason, const QString& why) {
      if (!*done) return;
      if (!why.isEmpty()) report_once(_reported, "GNOME Do Not Disturb", why);
      // Emptied before it is called, so a signal arriving during or after the answer stops at the
      // check above.
      std::exchange(*done, nullptr)(reason);
      process->disconnect(this);
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Deleting a QProcess that still runs would block the GUI thread until it ends; after a
        // timeout it is therefore deleted once the kill has taken effect.
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
      } else {
        process->deleteLater();
      }
    };
    connect(process, &QProcess::finished, this,
            [process, finish](int code, QProcess::ExitStatus status) {
              if (status != QProcess::NormalExit || code != 0)
                return finish(std::nullopt,
                              QString::fromLocal8Bit(process->readAllStandardError()).trimmed());
              const QByteArray output = process->readAllStandardOutput();
              // "true\n" gives none and an empty text, so nothing is logged; any output other than
              // true or false gives nullopt and is quoted in the log.
              const std::optional<BusyReason> reason = show_banners_reason(output);
              finish(reason, reason ? QString()
                                    : QStringLiteral("gsettings said ") +
                                          QString::fromLocal8Bit(output).trimmed());
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, finish](QProcess::ProcessError error) {
              // Other errors, such as a crash, are followed by finished, which handles them; a
              // program that never started sends no finished.
              if (error == QProcess::FailedToStart) finish(std::nullopt, process->errorString());
            });
    connect(timer, &QTimer::timeout, this,
            [finish] { finish(std::nullopt, QStringLiteral("gsettings gave no answer")); });
    timer->start(BUSY_PEER_TIMEOUT_MS);
    // gsettings gets its three streams only, not the tray's other descriptors.
    process->setChildProcessModifier(
        [limit = descriptor_limit()] { close_at_exec_from(STDERR_FILENO + 1, limit); });
    process->start(_program,
                   {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.notifications"),
                    QStringLiteral("show-banners")});
  }

 private:
  QString _program;
  bool _reported = false;
};

}  // namespace

// The setting has the opposite sense to the hold: banners off means Do Not Disturb. "false\n" is
// trimmed to "false" and gives do_not_disturb; empty output gives nullopt.
std::optional<BusyReason> show_banners_reason(const QByteArray& output) {
  const QByteArray value = output.trimmed();
  if (value == "false") return BusyReason::do_not_disturb;
  if (value == "true") return BusyReason::none;
  return std::nullopt;
}

std::unique_ptr<BusyProbe> make_notifications_probe(QDBusConnection bus) {
  return std::make_unique<NotificationsProbe>(std::move(bus));
}

std::unique_ptr<BusyProbe> make_show_banners_probe(QString program) {
  return std::make_unique<ShowBannersProbe>(std::move(program));
}

}  // namespace kelvora
