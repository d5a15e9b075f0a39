// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's side of screens_link.h: each entry is the whole of one role's work.
#include <QtGlobal>
#include <iostream>

#include "history/csv.h"
#include "history/event_line.h"
#include "history/history_path.h"
#include "history/pending_rows.h"
#include "history/recorder.h"
#include "history/store.h"
#include "modules/module_build.h"
#include "modules/screens_build.h"
#include "screens/break_overlay.h"
#include "screens/onboarding.h"
#include "screens/screens_link.h"
#include "screens/settings_window.h"
#include "screens/widgets/font_warm_up.h"

namespace kelvora {
namespace {

int show_break(ScreenKind kind, const std::string& buddy, std::int64_t seconds,
               const std::function<void(std::function<void()>)>& on_end_request) {
  BreakOverlay overlay(buddy, seconds);
  overlay.show_as(kind);
  // Ended from outside, the screen closes as a window manager would close it.
  on_end_request([&overlay] {
    if (QWidget* window = overlay.window()) window->close();
  });
  const Stamp shown = stamp_now();
  overlay.show();
  // Written after the screen is gone: the recorder waits a few seconds at most, unseen.
  HistoryRecorder history(store_writer(), pending_writer(history_path()));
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

int record_rows(std::istream& in, std::ostream& err) {
  std::string error;
  const auto rows = read_event_lines(in, &error);
  if (!rows) {
    err << error << std::endl;
    return 1;
  }
  const WriteResult result = store_writer()(*rows, &error);
  // Written or parked, a line (a damaged file kept aside, rows parked) is still the tray's to tell.
  if (!error.empty()) err << error << std::endl;
  switch (result) {
    case WriteResult::written:
    case WriteResult::parked:
      return 0;
    case WriteResult::busy:
      return RECORD_BUSY_STATUS;
    case WriteResult::failed:
      break;
  }
  return 1;
}

// It only reads the file, so it needs neither the running copy nor a display.
int export_history(std::ostream& out, std::ostream& err) {
  std::string error;
  const auto rows = HistoryStore(history_path()).read(&error);
  if (!rows) {
    err << error << std::endl;
    return 1;
  }
  write_csv(out, *rows);
  out.flush();
  return out ? 0 : 1;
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
