// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-run buddy picker.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "settings/config.h"

namespace kelvora {

// The full-screen picker window with its three buddy columns. Building it neither shows it nor
// runs a loop, so a caller can drive and inspect it; `run` does both.
class BuddyPicker {
 public:
  BuddyPicker();
  ~BuddyPicker();
  BuddyPicker(const BuddyPicker&) = delete;
  BuddyPicker& operator=(const BuddyPicker&) = delete;

  // The window; null once `run` has destroyed it.
  QWidget* window() const { return _window.get(); }

  // Shows the window full screen and runs its event loop until it is closed, then destroys it.
  void run();

  // Stores `b` as the buddy (read, change, write under the settings lock), remembers the record
  // written and closes the window. A failed write is told in the window, which stays open.
  void pick(std::string_view b);

  // The record that `pick` wrote; empty while nothing has been picked.
  const std::optional<Json>& choice() const { return _choice; }

 private:
  QWidget* _build_column(std::string_view b);

  std::unique_ptr<QWidget> _window;
  QLabel* _error = nullptr;
  std::optional<Json> _choice;
};

// Shows the full-screen picker and runs its event loop. When a buddy was picked, calls
// `on_complete` with the record that was written and returns its result; returns 0 when the
// picker was closed without a choice.
int show_onboarding(const std::function<int(const Json&)>& on_complete);

}  // namespace kelvora
