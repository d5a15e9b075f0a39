// The break screen's controls as a test finds and works them, shared by the overlay's tests.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "screens/break_overlay.h"

namespace kelvora::test {

// Runs the deletions that the window's own event loop would run once control returns to it.
inline void flush_deferred_deletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The label reading `text` ("skip", "snooze 30 min"), or null.
inline QLabel* link(BreakOverlay& overlay, const QString& text) {
  for (QLabel* label : overlay.root->findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

inline QPushButton* done_button(BreakOverlay& overlay) {
  return overlay.root->findChild<QPushButton*>();
}

}  // namespace kelvora::test
