// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Covering a screen where the window manager's full-screen state does it (Linux, Windows): the
// state keeps the window over panels and docks and follows the screen's size.
#include <QScreen>
#include <QWidget>

#include "screens/widgets/cover_window.h"

namespace kelvora {

void cover_screen(QWidget& window, QScreen& screen) {
  const Qt::WindowStates state = window.windowState();
  // The full-screen state fills the screen a window belongs to, wherever its geometry lies.
  window.setScreen(&screen);
  // A window manager may hold a full-screen window in place, so it leaves that state to move.
  if (state & Qt::WindowFullScreen) window.setWindowState(state & ~Qt::WindowFullScreen);
  window.setGeometry(screen.geometry());
  window.setWindowState(state | Qt::WindowFullScreen);
}

void show_covering(QWidget& window, QScreen& screen) {
  cover_screen(window, screen);
  window.show();
}

}  // namespace kelvora
