// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running copy: the timer, the front-end, and their links to the session (tray, hand-over
// requests, notifications).
#include "app/launch.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QTimer>

#include "app/abrupt_end.h"
#include "app/end_request.h"
#include "app/frontends/break_notice.h"
#include "app/frontends/frontend.h"
#include "app/frontends/no_tray_note.h"
#include "app/hold_reason.h"
#include "app/identity.h"
#include "app/load_screens.h"
#include "app/record_child.h"
#include "app/screens_guard.h"
#include "app/spawn.h"
#include "app/status_line.h"
#include "desktop/busy/busy_signals.h"
#include "desktop/idle/idle_monitor.h"
#include "desktop/notifications/notifications.h"
#include "desktop/tray/tray_presence.h"
#include "history/recorder/history_path.h"
#include "history/recorder/pending_rows.h"
#include "history/recorder/recorder.h"
#include "log/categories.h"
#include "scheduling/break_timer.h"

namespace kelvora {
namespace {

// Hand-over requests come from another process: anything but a known request is ignored. A
// status request is answered from the timer's last pass, without waiting for the next.
QByteArray carry_out_line(Frontend& frontend, const BreakTimer& timer, const QByteArray& line) {
  const std::optional<Request> request = parse_request(line.toStdString());
  if (!request) return ignore_unknown_request(line);
  if (request->action == Action::status)
    return QByteArray::fromStdString(status_line(timer.status(), QDateTime::currentDateTime()));
  frontend.carry_out(*request);
  return {};
}

// The session's readings in the timer's terms; the reader may be called from any thread.
BreakTimer::ActivityProbe activity_probe(const IdleMonitor& idle) {
  if (!idle.has_source()) return {};
  return [read = idle.reader()]() -> std::optional<Activity> {
    const std::optional<SessionActivity> reading = read();
    if (!reading) return std::nullopt;
    return Activity{reading->idle_seconds, reading->locked};
  };
}

}  // namespace

QByteArray ignore_unknown_request(const QByteArray& line) {
  qCWarning(log_instance, "kelvora: ignored an unknown request \"%s\"", line.constData());
  return "did not understand the request";
}

int launch(const Json& /*cfg*/, const Spawner& spawn, const std::vector<Request>& first,
           SingleInstance* instance) {
  Notifications notifications(QString::fromUtf8(APP_NAME), QString::fromUtf8(APP_ID));
  const IdleMonitor idle;
  if (!idle.has_source())
    qCWarning(log_idle,
              "kelvora: this session tells no idle time; time away from the computer does not "
              "count as a break (sleep still does)");
  // The timer's rows go into the recorder's queue; its thread, not the timer's, waits for the
  // writer. Shared, since the timer's thread may outlive this function.
  // Rows still not written at Quit are parked beside the history file by this process itself.
  const auto history = std::make_shared<HistoryRecorder>(record_child_writer(own_executable()),
                                                         pending_writer(history_path()));
  // Asked on the timer's thread only while a break is due or held; the reading bounds its wait.
  const BusySignals busy;
  // A break screen needs the screens' module: its file is checked once now and before every
  // start, and a fault is told to the user rather than costing them their breaks.
  ScreensGuard screens(notifications, check_screens_module);
  screens.ready(ScreensUse::break_screen);
  const Spawner menu_spawn = screens.menu_spawner(spawn);
  BreakTimer timer({});
  BreakNotice notice(notifications, timer);
  timer = BreakTimer(
      {.start_break = screens.start_break_hook(spawn),
       .activity = activity_probe(idle),
       .notice = notice.notice_hook(),
       .withdraw_notice = notice.withdraw_hook(),
       .busy = [read = busy.reader()] { return hold_reason(read()); },
       .record = [history](std::vector<HistoryEvent> rows) { history->record(std::move(rows)); }});
  timer.start();
  // The stretch still open is written before the process ends, waiting a few seconds at most:
  // after Quit, and when the toolkit ends the process itself because the display went away.
  AbruptEnd last_rows([&timer, history] {
    timer.finish();
    history->finish(HISTORY_EXIT_FLUSH);
  });

  const auto ready = [&](Frontend& frontend) {
    // Logout and `kill` end the process as Quit does, so the open history row is written.
    on_end_request(frontend.menu(), [&frontend] { frontend.quit_app(); });
    auto* tray = new TrayPresence(&frontend.menu());
    QObject::connect(tray, &TrayPresence::available_changed, &frontend.menu(),
                     [&frontend](bool available) { frontend.set_tray_available(available); });
    frontend.set_tray_available(tray->available());
    QTimer::singleShot(NO_TRAY_GRACE_MS, &frontend.menu(), [tray, &notifications] {
      if (!tray->available()) post_no_tray_note(notifications);
    });
    // Once the loop runs, so that a "Quit" among them can end it; requests that came before
    // (held by the channel) follow this start's own.
    QTimer::singleShot(0, &frontend.menu(), [&frontend, &first, &timer, instance] {
      for (const Request& request : first) frontend.carry_out(request);
      if (instance)
        instance->serve([&frontend, &timer](const QByteArray& line) {
          return carry_out_line(frontend, timer, line);
        });
    });
  };
  // As soon as the loop ends (before the timer's last pass is waited for): a start from then on
  // finds no copy and runs, rather than waiting on one that is ending.
  if (instance)
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance, &SingleInstance::release);
  const int status = QSysInfo::kernelType() == "darwin" ? run_mac(timer, menu_spawn, ready)
                                                        : run_windows(timer, menu_spawn, ready);
  last_rows.run();
  return status;
}

}  // namespace kelvora
