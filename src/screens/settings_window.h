// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog: mode, work interval, break length, buddy, the on/off switches and the
// optional work hours, with the break screen's tips and strictness on a page of their own.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "screens/widgets/step_box.h"
#include "settings/config.h"
#include "settings/work_hours.h"

namespace kelvora {

class TipsPage;
class EyeBreaksRow;

// The dialog, built from the settings file but neither shown nor run: `run_settings_window`
// does both, and a test can drive the built window directly.
class SettingsWindow {
 public:
  // `on_save` runs after each successful save, just before the window closes.
  explicit SettingsWindow(std::function<void()> on_save = {});
  ~SettingsWindow();
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  // The dialog itself; null once it has been destroyed.
  QWidget* root() const { return _root.get(); }

  // Pomodoro fixes 25 / 5 and locks the two boxes; any other mode unlocks them as they are.
  void _on_mode_change();
  // Writes mode, interval, break length and buddy, then closes. A box that holds no whole number
  // of at least 1, or a failed write, is told in the window, which then stays open.
  void _save();

 private:
  void _build(const Json& cfg);
  QWidget* _build_mode_frame();
  QWidget* _build_custom_frame(const Json& cfg);
  QWidget* _build_buddy_frame();
  // The switches' boxes, placed by `_build`.
  void _build_switches(const Json& cfg);
  QWidget* _build_work_hours(const Json& cfg);
  // The hours as the controls show them, `on` as the choice is ticked.
  WorkHours _shown_work_hours() const;
  void _on_work_hours_toggled();
  // The box's value, or nullopt after saying in its error label what is wrong.
  std::optional<std::int64_t> _checked_minutes(StepBox& box, QLabel& error);
  void _show_save_error(const QString& message);

  std::function<void()> _on_save;
  std::unique_ptr<QWidget> _root;
  std::string _mode_var;
  std::string _buddy_var;
  QButtonGroup* _mode_group = nullptr;
  QButtonGroup* _buddy_group = nullptr;
  // One box per entry of the switch table, in its order.
  std::array<QCheckBox*, 5> _switch_boxes{};
  QCheckBox* _work_hours_box = nullptr;
  std::array<QPushButton*, 7> _day_buttons{};  // Monday first
  QTimeEdit* _work_from = nullptr;
  QTimeEdit* _work_to = nullptr;
  QLabel* _work_hours_error = nullptr;
  EyeBreaksRow* _eye_breaks_row = nullptr;
  QWidget* _custom_frame = nullptr;
  QLabel* _interval_label = nullptr;
  QLabel* _break_label = nullptr;
  StepBox* _interval_box = nullptr;
  StepBox* _break_box = nullptr;
  QLabel* _interval_error = nullptr;
  QLabel* _break_error = nullptr;
  QLabel* _save_error = nullptr;
  // The settings and the "Tips" page; a button beside "Save settings" switches between them.
  QStackedWidget* _pages = nullptr;
  TipsPage* _tips_page = nullptr;
};

// The settings role: builds the window, shows it and runs its event loop; returns once the
// window has closed, by "Save settings" or by the window manager.
void run_settings_window(std::function<void()> on_save = {});

}  // namespace kelvora
