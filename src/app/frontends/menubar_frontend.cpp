// The menu-bar item uses the same toolkit facility as the tray icon, so it builds and is tested
// on every system; only launch decides that macOS gets it.
#include "app/frontends/menubar_frontend.h"

#include <QApplication>
#include <iostream>

#include "app/frontends/status_label.h"
#include "app/frontends/system_tray.h"
#include "app/spawn.h"
#include "app/identity.h"
#include "screens/theme.h"

namespace kelvora {

App::App(BreakTimer& timer, Spawner spawn)
    : _actions(timer, std::move(spawn)), _label(status_label(get("buddy"))) {
  _item.setObjectName(_label);
  _item.setIcon(QIcon(QPixmap::fromImage(draw_status_label(_label))));
  _item.setContextMenu(&_menu);
  _rebuild_menu();
}

void App::_rebuild_menu() {
  _menu.clear();
  add_entry(_menu, QStringLiteral("Test break now"), [this] { test_now(); });
  add_entry(_menu, QStringLiteral("Reset timer"), [this] { reset_timer(); });
  _menu.addSeparator();
  add_snooze_menu(_menu, _actions);
  _menu.addSeparator();
  add_entry(_menu, QStringLiteral("Settings\u2026"), [this] { open_settings(); });
  _menu.addSeparator();
  add_entry(_menu, QStringLiteral("Quit Kelvora"), [this] { quit_app(); });
}

void App::test_now() {
  _actions.test_now();
}

void App::reset_timer() {
  _actions.reset_timer();
  try {
    _item.showMessage(APP_NAME, QStringLiteral("Timer reset. See you soon."),
                      QSystemTrayIcon::NoIcon);
  } catch (...) {
    // The reset is made; a notification that cannot be posted is not worth a word.
  }
}

void App::open_settings() {
  _actions.open_settings();
}

void App::quit_app() {
  _actions.stop_timer();
  QCoreApplication::exit(0);
}

int App::exec() {
  _item.show();
  const int status = QApplication::exec();
  _item.hide();
  return status;
}

int run_mac(BreakTimer& timer) {
  return run_mac(timer, _spawn, TRAY_WAIT);
}

int run_mac(BreakTimer& timer, Spawner spawn, std::chrono::milliseconds bar_wait) {
  if (!wait_for_system_tray(bar_wait)) {
    std::cout << "kelvora: the menu bar is not available to this program; log in to a "
                 "graphical session and start Kelvora again"
              << std::endl;
    return 1;
  }
  App app(timer, std::move(spawn));
  return app.exec();
}

}  // namespace kelvora
