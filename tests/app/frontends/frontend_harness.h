// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds either look of the front-end around a timer that never runs on its own and a spawner
// that records.
#pragma once

#include <QAction>
#include <QMenu>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/frontends/frontend.h"
#include "scheduling/break_timer.h"

namespace kelvora::test {

using Args = std::vector<std::string>;

enum class Kind { tray, menubar };
std::string kind_name(Kind kind);
inline void PrintTo(Kind kind, std::ostream* os) {
  *os << kind_name(kind);
}

class FrontendHarness {
 public:
  explicit FrontendHarness(Kind kind);

  QMenu& menu() { return frontend->menu(); }
  // The entry with this text, looked up in the menu or, given "Snooze/<text>", in the submenu.
  // Fails the test when it is missing.
  QAction* entry(const QString& path);
  // Chooses an entry as a click would.
  void choose(const QString& path) { entry(path)->trigger(); }
  // One pass of the timer from `count`; returns the count afterwards.
  std::int64_t pass_from(std::int64_t count);

  std::vector<Args> spawned;
  bool spawn_fails = false;
  // Breaks the timer starts go through the same recording spawner, as in the program.
  BreakTimer timer;
  std::unique_ptr<Frontend> frontend;

 private:
  // What the front-end starts children with: records them, or throws when `spawn_fails`.
  Spawner _recording_spawner();
};

// The entries' texts top to bottom, "-" for a separator.
std::vector<QString> entry_texts(const QMenu& menu);

}  // namespace kelvora::test
