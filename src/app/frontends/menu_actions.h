// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the menu entries do, shared by the tray icon and the menu-bar item so both behave alike.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <chrono>
#include <functional>

#include "app/frontends/spawner.h"
#include "scheduling/break_timer.h"

class QAction;
class QMenu;

namespace kelvora {

// The actions behind the entries. None waits for a child; each may throw, so they are wired to
// the menu through `add_entry`, which catches.
// Long enough for a pass that was asleep at "Quit" to wake and start its break.
inline constexpr std::chrono::milliseconds QUIT_WAIT{1500};

class MenuActions {
 public:
  MenuActions(BreakTimer& timer, Spawner spawn);

  // Starts a break screen with the current buddy and break length, the way the timer does; the
  // work count goes on.
  void test_now();
  // The work count restarts from zero at the timer's next step.
  void reset_timer();
  // Writes a snooze deadline `minutes` from now, replacing any earlier one.
  void snooze_for(int minutes);
  // Starts a settings window; every choice starts a new one.
  void open_settings();
  // Starts the History window, a process of its own so this one never loads the charts.
  void open_history();
  // The first half of quitting: the timer ends before its next pass.
  void stop_timer();
  // The last step before the program ends: stops the timer and waits, at most
  // QUIT_WAIT, for the pass under way, which may still start its break.
  void finish_timer();

 private:
  BreakTimer& _timer;
  Spawner _spawn;
};

struct SnoozeChoice {
  const char* text;  // English; shown through the user's translation
  int minutes;
};
inline constexpr std::array<SnoozeChoice, 3> SNOOZE_CHOICES = {{
    {QT_TRANSLATE_NOOP("TrayMenu", "30 minutes"), 30},
    {QT_TRANSLATE_NOOP("TrayMenu", "1 hour"), 60},
    {QT_TRANSLATE_NOOP("TrayMenu", "2 hours"), 120},
}};

// Runs `action`. A failure must never cross the event loop: it is reported as one line on
// stderr, naming `what`, and the menu goes on working.
void run_guarded(const QString& what, const std::function<void()>& action);

// Appends an entry whose choice runs `action` through `run_guarded`.
QAction* add_entry(QMenu& menu, const QString& text, std::function<void()> action);

// Appends the "Snooze" submenu with one entry per SNOOZE_CHOICES row.
QMenu* add_snooze_menu(QMenu& menu, MenuActions& actions);

}  // namespace kelvora
