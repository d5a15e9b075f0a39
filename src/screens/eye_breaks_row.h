// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's row for eye breaks: "Eye breaks: [20] seconds every [20] minutes", a
// check box with two number boxes, whatever order the user's language puts them in.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <optional>

#include "screens/widgets/step_box.h"
#include "settings/config.h"
#include "settings/eye_breaks.h"

namespace kelvora {

class EyeBreaksRow : public QWidget {
 public:
  // Shows the stored eye breaks (the defaults, off, when none or a bad value is stored), in the
  // settings window's looks for check boxes and number boxes.
  EyeBreaksRow(const Json& cfg, const QString& check_style, const QString& box_style,
               QWidget* parent = nullptr);

  // The eye breaks as the row shows them; nullopt, with the row saying why, when a box holds no
  // whole number of at least 1 while the check box is ticked.
  std::optional<EyeBreaks> shown();

  QCheckBox* check_box() const { return _on; }
  StepBox* seconds_box() const { return _seconds; }
  StepBox* every_box() const { return _every; }

 private:
  void _on_toggled();

  QCheckBox* _on = nullptr;
  StepBox* _seconds = nullptr;
  StepBox* _every = nullptr;
  QLabel* _error = nullptr;
};

}  // namespace kelvora
