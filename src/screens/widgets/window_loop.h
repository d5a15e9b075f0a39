// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one window's own event loop: the setup screens return to their caller only once their
// window has been closed, by the program or by the window manager.
#pragma once

#include <QWidget>

namespace kelvora {

// Shows nothing itself: call after the window is shown. Returns when the window has closed.
void run_until_closed(QWidget& window);

}  // namespace kelvora
