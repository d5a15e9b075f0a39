// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The break screen's parts as a test finds and works them, by their object names, shared by the
// overlay's tests.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QString>

#include "screens/break_overlay.h"
#include "screens/buddies/canvas.h"
#include "screens/screen_covers.h"

namespace kelvora::test {

// Runs the deletions that the window's own event loop would run once control returns to it.
inline void flush_deferred_deletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The part of the screen named `name`, or null.
template <typename T = QWidget>
T* part(BreakOverlay& overlay, const char* name) {
  if (!overlay.window()) return nullptr;
  return dynamic_cast<T*>(overlay.window()->findChild<QWidget*>(QLatin1String(name)));
}

inline Canvas* figure(BreakOverlay& overlay) {
  return part<Canvas>(overlay, "figure");
}
// The frame that shows the figure's canvas: on a short screen, without its empty top rows.
inline QWidget* figure_frame(BreakOverlay& overlay) {
  return part(overlay, "figure_frame");
}
inline Canvas* ring(BreakOverlay& overlay) {
  return part<Canvas>(overlay, "ring");
}
inline QLabel* timer(BreakOverlay& overlay) {
  return part<QLabel>(overlay, "timer");
}
inline QString timer_text(BreakOverlay& overlay) {
  return timer(overlay)->text();
}
inline QPushButton* done_button(BreakOverlay& overlay) {
  return part<QPushButton>(overlay, "done");
}

// The label reading `text` ("skip", "snooze 30 min"), or null.
inline QLabel* link(BreakOverlay& overlay, const QString& text) {
  for (QLabel* label : overlay.window()->findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

inline ScreenCovers& covers(BreakOverlay& overlay) {
  return *overlay.window()->findChild<ScreenCovers*>(QStringLiteral("screen_covers"));
}

// The cover window on `screen`, or null.
inline QWidget* cover_on(QScreen* screen) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("screen_cover") && window->screen() == screen)
      return window;
  return nullptr;
}

}  // namespace kelvora::test
