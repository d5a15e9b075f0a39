// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Outer padding around one widget, as the setup screens' layouts give it in pixels per side, and
// the layouts without spacing that hold such padded cells.
#pragma once

#include <QMargins>
#include <QWidget>

namespace kelvora {

// A transparent container that holds `widget` at its natural size with the given margins,
// aligned inside the container by `align`. The container takes ownership of `widget`.
QWidget* padded(QWidget* widget, QMargins margins, Qt::Alignment align = Qt::AlignLeft);

// A new `Layout` (box or grid) on `owner` with the given margins and no spacing: the setup
// screens give every gap as padding, never as the style's own spacing.
template <typename Layout>
Layout* tight_layout(QWidget* owner, QMargins margins = {}) {
  auto* layout = new Layout(owner);
  layout->setContentsMargins(margins);
  layout->setSpacing(0);
  return layout;
}

}  // namespace kelvora
