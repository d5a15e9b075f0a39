// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared menu actions and the guard that keeps their failures inside the action.
#include "app/frontends/menu_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <exception>

#include "app/command_line.h"
#include "log/categories.h"
#include "settings/snooze.h"

namespace kelvora {

// Turns menu choices into calls on the timer, the snooze setting and the spawner, and wires them
// to entries. `add_entry` puts `run_guarded` between an entry's signal and its action, so an
// exception ends as a warning. The timer is held by reference and must outlive this object.
MenuActions::MenuActions(BreakTimer& timer, Spawner spawn)
    : _timer(timer), _spawn(std::move(spawn)) {}

void MenuActions::test_now() {
  _timer._trigger_break();
}
void MenuActions::reset_timer() {
  _timer.reset();
}
void MenuActions::snooze_for(int minutes) {
  snooze(minutes);
}
void MenuActions::open_settings() {
  _spawn(settings_command());
}
void MenuActions::open_history() {
  _spawn(history_command());
}
void MenuActions::stop_timer() {
  _timer.stop();
}
void MenuActions::finish_timer() {
  // A timeout only costs a warning: after 1500 ms quitting goes on even if the pass has not ended.
  if (!_timer.stop_and_wait(QUIT_WAIT))
    qCWarning(log_tray,
              "kelvora: the timer's last pass did not end within %lld ms; quitting without waiting "
              "for it",
              static_cast<long long>(QUIT_WAIT.count()));
}

void run_guarded(const QString& what, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    qCWarning(log_tray, "kelvora: \"%s\" failed: %s", qUtf8Printable(what), e.what());
  } catch (...) {
    qCWarning(log_tray, "kelvora: \"%s\" failed", qUtf8Printable(what));
  }
}

QAction* add_entry(QMenu& menu, const QString& text, std::function<void()> action) {
  QAction* entry = menu.addAction(text);
  // With the menu as context, the connection ends when the menu is destroyed.
  QObject::connect(entry, &QAction::triggered, &menu,
                   [text, action = std::move(action)] { run_guarded(text, action); });
  return entry;
}

QMenu* add_snooze_menu(QMenu& menu, MenuActions& actions) {
  QMenu* submenu = menu.addMenu(QCoreApplication::translate("TrayMenu", "Snooze"));
  for (const SnoozeChoice& choice : SNOOZE_CHOICES) {
    const int minutes = choice.minutes;
    add_entry(*submenu, QCoreApplication::translate("TrayMenu", choice.text),
              [&actions, minutes] { actions.snooze_for(minutes); });
  }
  return submenu;
}

}  // namespace kelvora
