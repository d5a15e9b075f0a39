// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's side of screens_link.h: each entry is the whole of one role's work.
#include <QtGlobal>

#include "history/loader/load_history.h"
#include "history/recorder/history_path.h"
#include "history/recorder/park_input.h"
#include "history/recorder/pending_rows.h"
#include "history/recorder/recorder.h"
#include "module_loader/module_build.h"
#include "modules/screens_build.h"
#include "screens/break_choices.h"
#include "screens/break_overlay.h"
#include "screens/module/screens_link.h"
#include "screens/onboarding.h"
#include "screens/settings_window.h"
#include "screens/widgets/font_warm_up.h"
#include "settings/config.h"

namespace kelvora {
namespace {

int show_break(ScreenKind kind, const std::string& buddy, std::int64_t seconds,
               const std::function<void(std::function<void()>)>& on_end_request) {
  BreakOverlay overlay(buddy, seconds);
  overlay.show_as(kind);
  // The one read of the settings before the first frame: the tip and whether the break is strict.
  overlay.choose(read_break_choices(load_config(), kind));
  // Ended from outside, the screen closes as a window manager would close it.
  on_end_request([&overlay] {
    if (QWidget* window = overlay.window()) window->close();
  });
  const Stamp shown = stamp_now();
  overlay.show();
  // Written after the screen is gone: the recorder waits a few seconds at most, unseen. Only now
  // is the database's module loaded.
  HistoryRecorder history(history_module_writer(), pending_writer(history_path()));
  const HistoryKind row =
      kind == ScreenKind::eye_break ? HistoryKind::eye_break : HistoryKind::break_screen;
  history.record(break_event(overlay.ended_by(), shown, stamp_now(), seconds, buddy, row));
  return 0;
}

int break_screen(const std::string& buddy, std::int64_t seconds,
                 const std::function<void(std::function<void()>)>& on_end_request) {
  return show_break(ScreenKind::long_break, buddy, seconds, on_end_request);
}

int eye_break_screen(const std::string& buddy, std::int64_t seconds,
                     const std::function<void(std::function<void()>)>& on_end_request) {
  return show_break(ScreenKind::eye_break, buddy, seconds, on_end_request);
}

void settings_window() {
  run_settings_window();
}

// Without the database's module the rows wait beside the file for the next writer that has it;
// the loader has said why on stderr, and the tray passes that line on.
int record_rows() {
  if (const HistoryApi* history = history_module()) return history->record_rows();
  return park_standard_input();
}

// It only reads the file, so it needs neither the running copy nor a display.
int export_history() {
  if (const HistoryApi* history = history_module()) return history->export_history();
  return 1;
}

constexpr ScreensApi API = {
    .begin_font_warm_up = begin_font_warm_up,
    .break_screen = break_screen,
    .settings_window = settings_window,
    .onboarding = show_onboarding,
    .record_rows = record_rows,
    .export_history = export_history,
    .eye_break_screen = eye_break_screen,
};

}  // namespace
}  // namespace kelvora

KELVORA_MODULE_BUILD(KELVORA_SCREENS_BUILD);

extern "C" Q_DECL_EXPORT const kelvora::ScreensApi* kelvora_screens_api() {
  return &kelvora::API;
}
