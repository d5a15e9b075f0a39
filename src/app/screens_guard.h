// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a missing or broken screens' module from ending breaks silently: the tray checks the
// module's file (without loading it) before each break screen and settings window, and tells the
// user where they look, a notification in their language, and one line on stderr, once per cause.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/frontends/spawner.h"
#include "module_loader/module_file.h"
#include "scheduling/break_timer.h"

namespace kelvora {

class Notifications;

// What could not be done: the three things that need the screens' module from the tray.
enum class ScreensUse { break_screen, settings, picker };

// Why: the module's file is unfit (`check`), or it was fine and the start failed (`error`).
struct ScreensTrouble {
  ModuleCheck check;
  std::string error;

  bool operator==(const ScreensTrouble& other) const;
};

// The notification's summary and body, in the user's language.
QString trouble_summary(ScreensUse use);
QString trouble_body(const ScreensTrouble& trouble);
// The stderr line, in English: "kelvora: cannot show the break screen: ...; reinstall Kelvora".
std::string trouble_line(ScreensUse use, const ScreensTrouble& trouble);

// Main thread: tells the user at once and waits (a few seconds at most) for the notification
// server to take it, for a process that ends right after.
void tell_trouble_now(ScreensUse use, const ScreensTrouble& trouble);

class ScreensGuard : public QObject {
 public:
  using Check = std::function<ModuleCheck()>;

  // `check` reads the module's file; the tray's is check_screens_module.
  ScreensGuard(Notifications& notifications, Check check);
  ~ScreensGuard() override;

  // Any thread: true when the module is fit; otherwise tells the user, unless this trouble was
  // the last one told for this use, and answers false.
  bool ready(ScreensUse use);

  // The timer's hook, safe on its thread and harmless once this object is gone: starts a break
  // screen through `spawn` when the module is fit; false when it did not start.
  BreakTimer::StartBreak start_break_hook(Spawner spawn);
  // The menu's spawner: a settings window or a test break starts only when the module is fit, and
  // otherwise the user is told why, at every ask; other children start as `spawn` starts them.
  Spawner menu_spawner(Spawner spawn);

 private:
  struct Shared;
  void _tell(ScreensUse use, const ScreensTrouble& trouble);
  Notifications& _notifications;
  std::shared_ptr<Shared> _shared;
};

}  // namespace kelvora
