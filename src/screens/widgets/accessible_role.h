// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader takes a widget for, where its class says something else.
#pragma once

#include <QAccessible>

class QWidget;

namespace kelvora {

// Screen readers take `widget` for a `role`: a text link for a push button, a drawing canvas for
// a picture. A push button gets the press action, which does what a left click does. The name is
// the widget's accessible name, else a label's text.
void set_accessible_role(QWidget& widget, QAccessible::Role role);

}  // namespace kelvora
