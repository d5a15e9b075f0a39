// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one front-end: an icon in the system tray (the menu bar on macOS) with the menu, and the
// requests a second start hands over. The icon exists only while a tray is there; without one
// the timer, the breaks and the requests go on as usual.
#pragma once

#include <QImage>
#include <QMenu>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>

#include "app/command_line.h"
#include "app/frontends/menu_actions.h"
#include "scheduling/break_timer.h"

namespace kelvora {

// What differs between the tray icon and the macOS menu-bar item.
struct FrontendLook {
  QString (*name)();                       // the icon's object name, read once
  QImage (*picture)(const QString& name);  // the icon's image
  bool tooltip;                            // shows the app's name as its tooltip
  bool separators;                         // separators between the groups of entries
  const char* quit_text;                   // the last entry, in English
  const char* reset_note;                  // posted after "Reset timer"; null for none
};

// The tray icon everywhere but macOS: the buddy's disc, five entries.
extern const FrontendLook TRAY_LOOK;
// The macOS menu-bar item: the buddy's emoji, grouped entries, a note after a reset.
extern const FrontendLook MENUBAR_LOOK;

class Frontend {
 public:
  Frontend(BreakTimer& timer, Spawner spawn, const FrontendLook& look);
  ~Frontend();

  QMenu& menu() { return _menu; }
  // The icon, or null while no tray is there.
  QSystemTrayIcon* icon() { return _icon.get(); }

  // Clears the menu and sets its entries from the look.
  void _rebuild_menu();

  // The tray has come (the icon is made and shown) or gone (the icon is dropped). The toolkit
  // decides once per icon whether a tray exists, so each coming makes a fresh one.
  void set_tray_available(bool available);

  void test_now();
  // Resets the timer, then posts the look's note; a note that cannot be posted is ignored.
  void reset_timer();
  void open_settings();
  void open_history();
  void snooze_for(int minutes);
  // Stops the timer, then ends `exec`.
  void quit_app();
  // Carries out a request handed over by a second start.
  void carry_out(const Request& request);

  // Runs the application until `quit_app`, then lets the timer's pass under way end (see
  // MenuActions::finish_timer); returns the application's status.
  int exec();

 private:
  MenuActions _actions;
  const FrontendLook& _look;
  QString _name;
  QImage _picture;
  QMenu _menu;
  std::unique_ptr<QSystemTrayIcon> _icon;
};

// The macOS menu-bar application, as the front-end with the menu-bar look.
class App : public Frontend {
 public:
  App(BreakTimer& timer, Spawner spawn) : Frontend(timer, std::move(spawn), MENUBAR_LOOK) {}
};

// Runs the front-end with the tray look (run_windows) or the menu-bar look (run_mac) until
// "Quit"; `ready` (if given) is called with the front-end before its loop starts, to connect it
// to the session. Returns the exit status, 0 after quitting.
int run_windows(BreakTimer& timer, Spawner spawn, const std::function<void(Frontend&)>& ready = {});
int run_mac(BreakTimer& timer, Spawner spawn, const std::function<void(Frontend&)>& ready = {});

}  // namespace kelvora
