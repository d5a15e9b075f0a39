// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>

#include "app/autostart.h"
#include "app/command_line.h"
#include "app/end_request.h"
#include "app/gui_application.h"
#include "app/identity.h"
#include "app/launch.h"
#include "app/load_screens.h"
#include "app/screens_guard.h"
#include "app/spawn.h"
#include "desktop/instance/single_instance.h"
#include "history/recorder/park_input.h"
#include "language/language.h"
#include "log/categories.h"
#include "settings/config.h"
#include "settings/setting_keys.h"

namespace kelvora {
namespace {

// Standard output through C stdio: the tray process never pays for the iostreams' set-up.
void print_line(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Beside the hand-over channel, in the session's private folder; beside the settings file,
// which is the user's own too, when there is none.
QString settings_lock_path() {
  const QString folder = SingleInstance::channel_folder();
  if (folder.isEmpty())
    return QFile::decodeName(CONFIG_FILE().c_str()) + QStringLiteral(".window.lock");
  return folder + QStringLiteral("/settings.lock");
}

// The running copy's answer to a request; the status line goes out bare, for a status bar to show
// as it is.
void print_answer(const QByteArray& answer, const std::optional<Request>& request) {
  const bool bare = request && request->action == Action::status;
  if (!answer.isEmpty()) print_line((bare ? "" : "kelvora: ") + answer.toStdString());
}

// Makes this start the running copy, or hands its request (settings by default) to the one that
// runs. Returns the exit status when this start is done, or -1 when it is the running copy.
int start_or_hand_over(SingleInstance& instance, const std::optional<Request>& request) {
  const QByteArray line =
      QByteArray::fromStdString(request_line(request.value_or(Request{Action::show_settings})));
  const SingleInstance::Start start = instance.start(line);
  switch (start.claim) {
    case SingleInstance::Claim::mine:
      return -1;
    case SingleInstance::Claim::unreachable:
      // Without a channel nothing would keep a second copy (a second timer) from running.
      qCWarning(log_instance,
                "kelvora: cannot tell whether Kelvora already runs, so it does not start: %s",
                qUtf8Printable(start.error));
      return 1;
    case SingleInstance::Claim::running:
      break;
  }
  if (start.delivery != SingleInstance::Delivery::taken) {
    qCWarning(log_instance, "kelvora: Kelvora is running, but did not take the request: %s",
              qUtf8Printable(start.error));
    return 1;
  }
  print_answer(start.answer, request);
  return 0;
}

// A request for the running copy needs no display: it is handed over before any window system is
// touched, so that it works from a shell without one. Returns the exit status when it is done,
// or nothing when no copy runs and this start has to become it.
std::optional<int> hand_over_first(const Request& request) {
  QString error;
  if (SingleInstance::channel_path(&error).isEmpty()) return std::nullopt;  // said later
  QByteArray answer;
  switch (SingleInstance::hand_over(QByteArray::fromStdString(request_line(request)), &answer,
                                    &error)) {
    case SingleInstance::Delivery::taken:
      print_answer(answer, request);
      return 0;
    case SingleInstance::Delivery::unanswered:
      qCWarning(log_instance, "kelvora: Kelvora is running, but did not take the request: %s",
                qUtf8Printable(error));
      return 1;
    case SingleInstance::Delivery::gone:
      break;
  }
  if (request.action == Action::quit) {
    print_line("kelvora: Kelvora is not running");
    return 0;
  }
  if (request.action == Action::status) {
    print_line("not running");
    return 0;
  }
  return std::nullopt;
}

// The History window is a program of its own beside this one, so that only it loads the charts.
int start_history_window() {
  const QString folder = QFileInfo(own_executable()).absolutePath();
  const QString program = QDir(folder).filePath(QStringLiteral(HISTORY_WINDOW_PROGRAM));
  try {
    _spawn(program, {});
  } catch (const std::exception& e) {
    qCWarning(log_app, "kelvora: could not open the History window: %s", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int run(int argc, char** argv) {
  use_message_pattern();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine line = parse_command_line(args);
  // A bad break length is refused before any display is needed.
  if (!line.error.empty()) {
    qCWarning(log_app, "kelvora: %s", line.error.c_str());
    return 2;
  }
  // The toolkit sees the program's name only: it acts on options such as -platform wherever they
  // stand, and a buddy or any other value of ours must never become one.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  if (line.role == Role::help) {
    // Translations need an application object; this one needs no display.
    QCoreApplication core(qt_argc, qt_argv);
    install_user_language(core);
    std::fputs(help_text().c_str(), stdout);
    return 0;
  }
  if (line.role == Role::version) {
    print_line(std::string(APP_NAME) + " " + APP_VERSION);
    return 0;
  }
  if (line.role == Role::export_history || line.role == Role::record) {
    // Neither needs a display, nor the running copy.
    const ScreensApi* screens = screens_module();
    if (!screens) return line.role == Role::record ? park_standard_input() : 1;
    return line.role == Role::record ? screens->record_rows() : screens->export_history();
  }

  // The break screen interrupts the user: let the font set-up run beside the toolkit's start-up.
  if (line.role == Role::overlay || line.role == Role::eye_break) {
    const ScreensApi* screens = screens_module();
    if (!screens) return 1;
    screens->begin_font_warm_up();
  }
  if (line.role == Role::history_window) {
    const QCoreApplication core(qt_argc, qt_argv);
    return start_history_window();
  }
  if (line.role == Role::tray && line.request)
    if (const std::optional<int> status = hand_over_first(*line.request)) return *status;
  GuiApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(APP_NAME);
  install_user_language(app);
  // The Wayland app id and the X11 class point the shell at the launcher: its name and icon.
  QGuiApplication::setDesktopFileName(APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);

  switch (line.role) {
    case Role::overlay:
      return screens_module()->break_screen(
          line.buddy, line.seconds,
          [&app](std::function<void()> close) { on_end_request(app, std::move(close)); });
    case Role::eye_break:
      return screens_module()->eye_break_screen(
          line.buddy, line.seconds,
          [&app](std::function<void()> close) { on_end_request(app, std::move(close)); });
    case Role::settings: {
      // One settings window at a time, however many starts ask for it. A lock left by a window
      // that crashed is broken at once, since its process is gone.
      QLockFile open_window(settings_lock_path());
      open_window.setStaleLockTime(0);
      if (!open_window.tryLock(0)) {
        print_line("kelvora: the settings window is already open");
        return 0;
      }
      const ScreensApi* screens = screens_module();
      if (!screens) return 1;
      screens->settings_window();
      return 0;
    }
    default:
      break;
  }
  // One running copy per session: a later start hands its request over and ends.
  SingleInstance instance;
  if (const int status = start_or_hand_over(instance, line.request); status >= 0) return status;
  if (line.request && line.request->action == Action::quit) {
    print_line("kelvora: Kelvora is not running");
    return 0;
  }
  if (line.request && line.request->action == Action::status) {
    print_line("not running");
    return 0;
  }
  // Worked out here, on the main thread, before the timer's thread can ask for it.
  const Spawner spawn = spawner_for(own_executable());
  const Json cfg = load_config();
  std::vector<Request> first;
  if (line.request) first.push_back(*line.request);
  if (is_empty_value(cfg[BUDDY])) {
    // The picker is the one window of the tray process, shown once: only then is the module loaded.
    if (const ModuleCheck check = check_screens_module(); !check.ok()) {
      tell_trouble_now(ScreensUse::picker, {check, {}});
      return 1;
    }
    const ScreensApi* screens = screens_module();
    if (!screens) return 1;
    // The picker's own loop serves the channel: "Quit" closes the picker and ends the start;
    // any other request waits for the front-end.
    bool quit = false;
    instance.serve([&](const QByteArray& text) -> QByteArray {
      const std::optional<Request> request = parse_request(text.toStdString());
      if (!request) return ignore_unknown_request(text);
      if (request->action == Action::quit) {
        quit = true;
        QApplication::closeAllWindows();
        return {};
      }
      if (request->action == Action::status) return "waiting for a buddy to be chosen";
      first.push_back(*request);
      return "Kelvora does this once a buddy is chosen";
    });
    return screens->onboarding([&](const Json& picked) {
      if (quit) return 0;
      return after_first_pick(picked,
                              [&](const Json& c) { return launch(c, spawn, first, &instance); });
    });
  }
  return launch(cfg, spawn, first, &instance);
}

}  // namespace kelvora
