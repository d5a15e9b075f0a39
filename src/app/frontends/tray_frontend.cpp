// The tray icon: a coloured disc with a flat five-entry menu; quitting ends its own loop so
// that run_windows, launch and main return normally.
#include "app/frontends/tray_frontend.h"

#include <iostream>

#include "app/frontends/system_tray.h"
#include "app/frontends/tray_icon.h"
#include "app/spawn.h"
#include "app/identity.h"
#include "screens/theme.h"

namespace kelvora {

// Fills the menu and the icon once, then shows the icon only while `exec` runs its loop.
// `run_windows` waits for a tray before it builds the front-end, and `quit_app` makes the loop,
// and so the program's run, return 0. The entries capture `this`, so the object must stay in place
// while the menu can be used.
TrayFrontend::TrayFrontend(BreakTimer& timer, Spawner spawn) : _actions(timer, std::move(spawn)) {
  add_entry(_menu, QStringLiteral("Test break now"), [this] { _actions.test_now(); });
  add_entry(_menu, QStringLiteral("Reset timer"), [this] { _actions.reset_timer(); });
  add_snooze_menu(_menu, _actions);
  add_entry(_menu, QStringLiteral("Settings\u2026"), [this] { _actions.open_settings(); });
  add_entry(_menu, QStringLiteral("Quit"), [this] { quit_app(); });

  _icon.setObjectName(APP_NAME);
  _icon.setIcon(QIcon(QPixmap::fromImage(make_icon())));
  _icon.setToolTip(APP_NAME);
  _icon.setContextMenu(&_menu);
}

int TrayFrontend::exec() {
  _icon.show();
  const int status = _loop.exec();
  _icon.hide();
  return status;
}

void TrayFrontend::quit_app() {
  // The timer is told to stop first, while the loop is still running.
  _actions.stop_timer();
  _loop.exit(0);
}

int run_windows(BreakTimer& timer) {
  // Supplies the usual spawner and a wait of at most ten seconds.
  return run_windows(timer, _spawn, TRAY_WAIT);
}

int run_windows(BreakTimer& timer, Spawner spawn, std::chrono::milliseconds tray_wait) {
  if (!wait_for_system_tray(tray_wait)) {
    std::cout << "kelvora: no system tray is running; start a desktop that has one, or install "
                 "and start a tray host such as trayer or stalonetray (sudo apt install trayer; "
                 "trayer &), then start Kelvora again"
              << std::endl;
    // Nothing has been built or shown at this point; 1 sets this apart from the 0 of "Quit".
    return 1;
  }
  TrayFrontend frontend(timer, std::move(spawn));
  return frontend.exec();
}

}  // namespace kelvora
