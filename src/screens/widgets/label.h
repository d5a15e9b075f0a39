// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain text label of every screen: one font, one text colour, on the screens' Navy.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace kelvora {

// A label showing `text` in `font` and `color`, its own box filled with Navy. It neither wraps
// nor aligns its text: callers that need either set it.
QLabel* make_label(const QString& text, const QFont& font, const char* color,
                   QWidget* parent = nullptr);

}  // namespace kelvora
