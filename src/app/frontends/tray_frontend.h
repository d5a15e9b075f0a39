// The system-tray front-end used everywhere but macOS.
#pragma once

#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>
#include <chrono>

#include "app/frontends/menu_actions.h"
#include "scheduling/break_timer.h"

namespace kelvora {

// The tray icon, its menu and the loop that runs until "Quit". Building it shows nothing;
// `exec` shows the icon.
class TrayFrontend {
 public:
  TrayFrontend(BreakTimer& timer, Spawner spawn);

  QMenu& menu() { return _menu; }
  QSystemTrayIcon& icon() { return _icon; }

  // Shows the icon and runs the tray loop until `quit_app`; returns 0.
  int exec();
  // Stops the timer, then the tray loop.
  void quit_app();

 private:
  MenuActions _actions;
  QMenu _menu;
  QSystemTrayIcon _icon;
  QEventLoop _loop;
};

// Shows the tray icon and runs the tray loop until "Quit". Returns the exit status: 0 after
// "Quit", 1 when no system tray appeared within TRAY_WAIT (after one line on stdout).
int run_windows(BreakTimer& timer);

// The same with the spawner and the wait given, for tests.
int run_windows(BreakTimer& timer, Spawner spawn, std::chrono::milliseconds tray_wait);

}  // namespace kelvora
