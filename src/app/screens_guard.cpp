// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screens_guard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <array>
#include <mutex>
#include <optional>

#include "app/command_line.h"
#include "app/identity.h"
#include "desktop/notifications/notifications.h"
#include "log/categories.h"

namespace kelvora {

bool ScreensTrouble::operator==(const ScreensTrouble& other) const {
  return check.problem == other.check.problem && check.path == other.check.path &&
         check.detail == other.check.detail && error == other.error;
}

QString trouble_summary(ScreensUse use) {
  switch (use) {
    case ScreensUse::settings:
      return QCoreApplication::translate("ScreensTrouble", "Kelvora cannot open its settings");
    case ScreensUse::picker:
      return QCoreApplication::translate("ScreensTrouble", "Kelvora cannot start");
    case ScreensUse::break_screen:
      break;
  }
  return QCoreApplication::translate("ScreensTrouble", "Kelvora cannot show its break screen");
}

QString trouble_body(const ScreensTrouble& trouble) {
  const QString path = QString::fromStdString(trouble.check.path);
  switch (trouble.check.problem) {
    case ModuleCheck::Problem::missing:
      return QCoreApplication::translate("ScreensTrouble",
                                         "A file of Kelvora is missing: %1. Reinstall Kelvora.")
          .arg(path);
    case ModuleCheck::Problem::unreadable:
      return QCoreApplication::translate("ScreensTrouble",
                                         "A file of Kelvora cannot be read: %1. Reinstall Kelvora.")
          .arg(path);
    case ModuleCheck::Problem::other_build:
      return QCoreApplication::translate(
                 "ScreensTrouble",
                 "A file of Kelvora is from another version: %1. Reinstall Kelvora.")
          .arg(path);
    case ModuleCheck::Problem::none:
      break;
  }
  // The system's own words for why the child did not start.
  return QCoreApplication::translate("ScreensTrouble", "The window could not be opened: %1")
      .arg(QString::fromStdString(trouble.error));
}

std::string trouble_line(ScreensUse use, const ScreensTrouble& trouble) {
  std::string what = "show the break screen";
  if (use == ScreensUse::settings) what = "open the settings";
  if (use == ScreensUse::picker) what = "show the buddy picker, so it does not start";
  if (trouble.check.ok()) return "kelvora: cannot " + what + ": " + trouble.error;
  return "kelvora: cannot " + what + ": " + describe(trouble.check) + "; reinstall Kelvora";
}

void tell_trouble_now(ScreensUse use, const ScreensTrouble& trouble) {
  qCWarning(log_screens, "%s", trouble_line(use, trouble).c_str());
  Notifications notifications(QString::fromUtf8(APP_NAME), QString::fromUtf8(APP_ID));
  QEventLoop loop;
  notifications.show(trouble_summary(use), trouble_body(trouble), {},
                     [&loop](std::optional<uint>) { loop.quit(); });
  // The server answers or is given up on within POST_TIMEOUT_MS; this is only a backstop.
  QTimer::singleShot(Notifications::POST_TIMEOUT_MS + 1000, &loop, &QEventLoop::quit);
  loop.exec();
}

// What the timer's thread and the menu share with the guard: the check, the last trouble told
// for each use, and the guard itself while it lives.
struct ScreensGuard::Shared {
  std::mutex mutex;
  ScreensGuard* guard = nullptr;
  Check check;
  std::array<std::optional<ScreensTrouble>, 3> told;

  // Whether `trouble` is news for `use`, remembered as told if so. A window the user asked for
  // from the menu is answered each time: they have just asked.
  bool news(ScreensUse use, const ScreensTrouble& trouble, bool asked) {
    std::lock_guard lock(mutex);
    auto& last = told[static_cast<std::size_t>(use)];
    if (!asked && last == trouble) return false;
    last = trouble;
    return true;
  }
  // A start went through: the same trouble coming back later is news again.
  void cleared(ScreensUse use) {
    std::lock_guard lock(mutex);
    told[static_cast<std::size_t>(use)].reset();
  }
  void post(ScreensUse use, const ScreensTrouble& trouble, bool asked = false) {
    if (!news(use, trouble, asked)) return;
    qCWarning(log_screens, "%s", trouble_line(use, trouble).c_str());
    std::lock_guard lock(mutex);
    if (guard)
      QMetaObject::invokeMethod(
          guard, [guard = guard, use, trouble] { guard->_tell(use, trouble); },
          Qt::QueuedConnection);
  }
  bool ready(ScreensUse use, bool asked = false) {
    const ModuleCheck check_now = check();
    if (check_now.ok()) return true;
    post(use, {check_now, {}}, asked || use == ScreensUse::settings);
    return false;
  }
};

ScreensGuard::ScreensGuard(Notifications& notifications, Check check)
    : _notifications(notifications), _shared(std::make_shared<Shared>()) {
  _shared->guard = this;
  _shared->check = std::move(check);
}

ScreensGuard::~ScreensGuard() {
  std::lock_guard lock(_shared->mutex);
  _shared->guard = nullptr;
}

bool ScreensGuard::ready(ScreensUse use) {
  return _shared->ready(use);
}

void ScreensGuard::_tell(ScreensUse use, const ScreensTrouble& trouble) {
  // Where no server answers, the stderr line already said it.
  _notifications.show(trouble_summary(use), trouble_body(trouble), {}, [](std::optional<uint>) {});
}

BreakTimer::StartBreak ScreensGuard::start_break_hook(Spawner spawn) {
  return [shared = _shared, spawn = std::move(spawn)](const BreakRequest& request) {
    if (!shared->ready(ScreensUse::break_screen)) return false;
    try {
      spawn(overlay_command(request));
    } catch (const std::exception& e) {
      shared->post(ScreensUse::break_screen, {{}, e.what()});
      return false;
    }
    shared->cleared(ScreensUse::break_screen);
    return true;
  };
}

Spawner ScreensGuard::menu_spawner(Spawner spawn) {
  return [shared = _shared, spawn = std::move(spawn)](const std::vector<std::string>& args) {
    if (args == settings_command() && !shared->ready(ScreensUse::settings)) return;
    // "Test break now": the user is told at every ask, as for the settings.
    if (!args.empty() && args.front() == "--overlay" &&
        !shared->ready(ScreensUse::break_screen, /*asked=*/true))
      return;
    spawn(args);
  };
}

}  // namespace kelvora
