// The macOS menu-bar front-end: a status item labelled with the buddy's emoji.
#pragma once

#include <QMenu>
#include <QString>
#include <QSystemTrayIcon>
#include <chrono>

#include "app/frontends/menu_actions.h"
#include "scheduling/break_timer.h"

namespace kelvora {

// The menu-bar application: the status item and its menu. The label is read once, here.
class App {
 public:
  App(BreakTimer& timer, Spawner spawn);

  // Clears the menu and sets its eight entries and the "Snooze" submenu.
  void _rebuild_menu();

  void test_now();
  // Resets the timer, then posts "Timer reset. See you soon."; a failed post is ignored.
  void reset_timer();
  void open_settings();
  // Stops the timer, then quits the application.
  void quit_app();

  const QString& label() const { return _label; }
  QMenu& menu() { return _menu; }
  QSystemTrayIcon& item() { return _item; }

  // Shows the status item and runs the application until `quit_app`; returns its status.
  int exec();

 private:
  MenuActions _actions;
  QString _label;
  QMenu _menu;
  QSystemTrayIcon _item;
};

// Shows the menu-bar item and runs its loop until "Quit Kelvora". Returns the exit status: 0
// after quitting, 1 when the menu bar was not available (after one line on stdout).
int run_mac(BreakTimer& timer);

// The same with the spawner and the wait given, for tests.
int run_mac(BreakTimer& timer, Spawner spawn, std::chrono::milliseconds bar_wait);

}  // namespace kelvora
