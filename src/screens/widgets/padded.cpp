// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Padding around one widget, for the setup screens' grid and column layouts.
#include "screens/widgets/padded.h"

#include <QHBoxLayout>

namespace kelvora {

QWidget* padded(QWidget* widget, QMargins margins, Qt::Alignment align) {
  auto* cell = new QWidget;
  auto* layout = tight_layout<QHBoxLayout>(cell, margins);
  layout->addWidget(widget, 0, align);
  return cell;
}

}  // namespace kelvora
