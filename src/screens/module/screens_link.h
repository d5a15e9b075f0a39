// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows and the history file as a module of their own. The tray process spends its day
// waiting, and loads the module only for the first-run picker: the break screen, the settings
// window and the history writer are child processes that load it, so the tray never maps their
// code, their fonts' set-up or SQLite.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "settings/config.h"

namespace kelvora {

struct ScreensApi {
  // The font set-up, begun before the application object exists (see widgets/font_warm_up.h).
  void (*begin_font_warm_up)();
  // Shows one break screen until it closes and records how it ended. `on_end_request` is given
  // the function that closes the screen from outside, for the process's end requests.
  int (*break_screen)(const std::string& buddy, std::int64_t seconds,
                      const std::function<void(std::function<void()>)>& on_end_request);
  // Shows the settings window until it is closed.
  void (*settings_window)();
  // The first-run picker (see onboarding.h).
  int (*onboarding)(const std::function<int(const Json&)>& on_complete);
  // Writes the history rows given as lines (history/event_line.h) on standard input in one go;
  // 0 when written, RECORD_BUSY_STATUS when another writer kept the file locked, 1 with one line
  // on standard error otherwise. The streams are the module's to set up, not the caller's.
  int (*record_rows)();
  // Every row of the history as CSV on standard output; 0, or 1 with one line on standard error.
  int (*export_history)();
  // Shows one eye break's screen until it closes and records how it ended, as `break_screen`.
  int (*eye_break_screen)(const std::string& buddy, std::int64_t seconds,
                          const std::function<void(std::function<void()>)>& on_end_request);
};

}  // namespace kelvora

// The module's one exported function.
#define KELVORA_SCREENS_ENTRY "kelvora_screens_api"
extern "C" const kelvora::ScreensApi* kelvora_screens_api();
