// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens' text label, colour and font set once for all of them.
#include "screens/widgets/label.h"

#include "screens/theme/theme.h"

namespace kelvora {

QLabel* make_label(const QString& text, const QFont& font, const char* color, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  theme::set_colors(*label, color, theme::NAVY);
  return label;
}

}  // namespace kelvora
