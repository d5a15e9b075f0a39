// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Covering a screen on macOS. Its full-screen state would give the window a Space of its own,
// slid in with an animation, and the user could swipe back to work beside it. Instead the window
// is borderless, as large as the screen, at the screen saver's level and on every Space.
#import <AppKit/AppKit.h>

#include <QScreen>
#include <QWidget>

#include "screens/widgets/cover_window.h"

namespace kelvora {
namespace {

void raise_above_all_spaces(QWidget& window) {
  // A widget's native id on macOS is its NSView; the NSWindow holds it.
  NSView* view = reinterpret_cast<NSView*>(window.winId());
  NSWindow* native = [view window];
  if (native == nil) return;
  [native setLevel:NSScreenSaverWindowLevel];
  [native setCollectionBehavior:NSWindowCollectionBehaviorCanJoinAllSpaces |
                                NSWindowCollectionBehaviorFullScreenAuxiliary];
}

}  // namespace

void cover_screen(QWidget& window, QScreen& screen) {
  // Set before the native window exists where possible: changing flags later re-creates it.
  if (!(window.windowFlags() & Qt::FramelessWindowHint))
    window.setWindowFlag(Qt::FramelessWindowHint);
  window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
  window.setScreen(&screen);
  window.setGeometry(screen.geometry());
  if (window.isVisible()) raise_above_all_spaces(window);
}

void show_covering(QWidget& window, QScreen& screen) {
  cover_screen(window, screen);
  window.show();
  // After show: the toolkit sets the level of its own when it shows a window.
  raise_above_all_spaces(window);
}

}  // namespace kelvora
