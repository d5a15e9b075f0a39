// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The harness keeps the timer's thread out of the way: tests drive single passes by hand.
#include "frontend_harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/command_line.h"

namespace kelvora::test {

// The parametrised tests use these words as name suffixes, and googletest accepts only letters,
// digits and underscores there.
std::string kind_name(Kind kind) {
  return kind == Kind::tray ? "tray" : "menubar";
}

// The front-end keeps working with `timer`, which is declared before it and so is built first and
// destroyed last. The lambdas hold `this`, so a harness must not be copied or moved.
FrontendHarness::FrontendHarness(Kind kind)
    : timer({.start_break =
                 [this](const BreakRequest& r) {
                   _recording_spawner()(overlay_command(r));
                   return true;
                 },
             .sleep = [] {},
             .in_meeting = [] { return false; }}),
      frontend(std::make_unique<Frontend>(timer, _recording_spawner(),
                                          kind == Kind::tray ? TRAY_LOOK : MENUBAR_LOOK)) {}

Spawner FrontendHarness::_recording_spawner() {
  return [this](const Args& args) {
    // Read at each call, so a test can switch failure on or off after the front-end is built. A
    // failed start records nothing.
    if (spawn_fails) throw std::runtime_error("cannot start /nonexistent/kelvora");
    spawned.push_back(args);
  };
}

// Walks the path one part at a time: for "Snooze/2 hours" it finds "Snooze" first and then
// searches that entry's submenu. A part that follows an entry without a submenu counts as missing.
QAction* FrontendHarness::entry(const QString& path) {
  QMenu* menu = &this->menu();
  const QStringList parts = path.split('/');
  QAction* found = nullptr;
  for (const QString& part : parts) {
    found = nullptr;
    if (!menu) break;
    for (QAction* action : menu->actions())
      if (action->text() == part) found = action;
    menu = found ? found->menu() : nullptr;
  }
  EXPECT_NE(found, nullptr) << "no entry " << path.toStdString();
  // The failed expectation alone would let the test go on, and callers such as `choose` use the
  // result at once.
  if (!found) throw std::runtime_error("missing entry");
  return found;
}

std::int64_t FrontendHarness::pass_from(std::int64_t count) {
  timer.pass(count);
  return count;
}

std::vector<QString> entry_texts(const QMenu& menu) {
  std::vector<QString> texts;
  for (const QAction* action : menu.actions())
    texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

}  // namespace kelvora::test
