// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One implementation for the tray icon and the menu-bar item; the look table holds what differs.
#include "app/frontends/frontend.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/frontends/status_label.h"
#include "app/frontends/tray_icon.h"
#include "app/identity.h"
#include "settings/setting_keys.h"

namespace kelvora {

// Builds one menu and one icon from a look and runs the application's loop around them. Menu
// entries and the requests given to `carry_out` end in the same methods, which pass the work to
// `_actions` and add what concerns the icon or the loop. `run_windows` and `run_mac` differ only
// in the look: `run_with` builds the front-end on the stack, calls `ready`, and then blocks in
// `exec`. `quit_app` stops the timer and ends that loop, after which `exec` drops the icon and
// waits for the timer.
const FrontendLook TRAY_LOOK = {
    [] { return QString::fromUtf8(APP_NAME); },
    [](const QString&) { return make_icon(); },
    true,
    false,
    QT_TRANSLATE_NOOP("TrayMenu", "Quit"),
    nullptr,
};

const FrontendLook MENUBAR_LOOK = {
    [] { return status_label(get(BUDDY)); },
    [](const QString& label) { return draw_status_label(label); },
    false,
    true,
    QT_TRANSLATE_NOOP("TrayMenu", "Quit Kelvora"),
    QT_TRANSLATE_NOOP("TrayMenu", "Timer reset. See you soon."),
};

// The look is kept by reference, so it must outlive the front-end. `_picture` is made from
// `_name`, which relies on `_name` being declared first. Both are kept, so a buddy changed later
// does not alter the icon of this run.
Frontend::Frontend(BreakTimer& timer, Spawner spawn, const FrontendLook& look)
    : _actions(timer, std::move(spawn)),
      _look(look),
      _name(look.name()),
      _picture(look.picture(_name)) {
  _rebuild_menu();
}

Frontend::~Frontend() = default;

void Frontend::_rebuild_menu() {
  _menu.clear();
  const auto separator = [this] {
    if (_look.separators) _menu.addSeparator();
  };
  add_entry(_menu, QCoreApplication::translate("TrayMenu", "Test break now"),
            [this] { test_now(); });
  add_entry(_menu, QCoreApplication::translate("TrayMenu", "Reset timer"),
            [this] { reset_timer(); });
  separator();
  add_snooze_menu(_menu, _actions);
  separator();
  add_entry(_menu, QCoreApplication::translate("TrayMenu", "History…"), [this] { open_history(); });
  add_entry(_menu, QCoreApplication::translate("TrayMenu", "Settings…"),
            [this] { open_settings(); });
  separator();
  // `quit_text` was only marked for translation in the look; the lookup happens here and needs the
  // same "TrayMenu" context.
  add_entry(_menu, QCoreApplication::translate("TrayMenu", _look.quit_text),
            [this] { quit_app(); });
}

void Frontend::set_tray_available(bool available) {
  if (!available) {
    _icon.reset();
    return;
  }
  // A repeated "available" keeps the icon that is already up.
  if (_icon) return;
  _icon = std::make_unique<QSystemTrayIcon>();
  _icon->setObjectName(_name);
  _icon->setIcon(QIcon(QPixmap::fromImage(_picture)));
  if (_look.tooltip) _icon->setToolTip(QString::fromUtf8(APP_NAME));
  // The icon does not own the menu, so the same menu serves each new icon.
  _icon->setContextMenu(&_menu);
  _icon->show();
}

void Frontend::test_now() {
  _actions.test_now();
}

void Frontend::reset_timer() {
  _actions.reset_timer();
  if (!_look.reset_note || !_icon) return;
  try {
    _icon->showMessage(QString::fromUtf8(APP_NAME),
                       QCoreApplication::translate("TrayMenu", _look.reset_note),
                       QSystemTrayIcon::NoIcon);
  } catch (...) {
    // The reset is made; a notification that cannot be posted is not worth a word.
  }
}

void Frontend::open_settings() {
  _actions.open_settings();
}

void Frontend::open_history() {
  _actions.open_history();
}

void Frontend::snooze_for(int minutes) {
  _actions.snooze_for(minutes);
}

void Frontend::quit_app() {
  _actions.stop_timer();
  QCoreApplication::exit(0);
}

void Frontend::carry_out(const Request& request) {
  const ActionFlag* flag = action_flag(request);
  // The lambda may capture by reference because `run_guarded` calls it before returning. A request
  // without a flag is named "request" in the warning.
  run_guarded(QString::fromUtf8(flag ? flag->text : "request"), [&] {
    switch (request.action) {
      case Action::show_settings:
        open_settings();
        break;
      case Action::show_history:
        open_history();
        break;
      case Action::test_break:
        test_now();
        break;
      case Action::reset_timer:
        reset_timer();
        break;
      case Action::snooze:
        snooze_for(request.minutes);
        break;
      case Action::quit:
        quit_app();
        break;
      case Action::status:  // answered by the running copy's channel, not by the menu
        break;
    }
  });
}

int Frontend::exec() {
  const int status = QApplication::exec();
  // The icon goes before the wait, so none stays on screen, unresponsive, for up to QUIT_WAIT.
  _icon.reset();
  // The timer's pass may be inside the settings file or starting a child: the program must not
  // tear down what it uses while it does.
  _actions.finish_timer();
  return status;
}

namespace {
int run_with(BreakTimer& timer, Spawner spawn, const FrontendLook& look,
             const std::function<void(Frontend&)>& ready) {
  Frontend frontend(timer, std::move(spawn), look);
  // Calling an empty `std::function` would throw, and `ready` is empty by default.
  if (ready) ready(frontend);
  return frontend.exec();
}
}  // namespace

int run_windows(BreakTimer& timer, Spawner spawn, const std::function<void(Frontend&)>& ready) {
  return run_with(timer, std::move(spawn), TRAY_LOOK, ready);
}

int run_mac(BreakTimer& timer, Spawner spawn, const std::function<void(Frontend&)>& ready) {
  return run_with(timer, std::move(spawn), MENUBAR_LOOK, ready);
}

}  // namespace kelvora
