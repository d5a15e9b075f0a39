// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame is painted by an event filter after the control's own painting, so the control keeps
// its look, its size and its style sheet.
#include "screens/widgets/focus_mark.h"

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "screens/theme/theme.h"

namespace kelvora {
namespace {

constexpr int MARK_WIDTH = 2;

class FocusMark : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::Paint || !control->hasFocus()) return false;
    // The control paints itself first, inside the same paint event.
    static_cast<QObject*>(control)->event(event);
    QPainter painter(control);
    painter.setPen(QPen(QColor(theme::SUN), MARK_WIDTH));
    painter.drawRect(
        QRectF(control->rect())
            .adjusted(MARK_WIDTH / 2.0, MARK_WIDTH / 2.0, -MARK_WIDTH / 2.0, -MARK_WIDTH / 2.0));
    return true;
  }
};

}  // namespace

void focus_from_keyboard(QWidget& control) {
  control.setFocusPolicy(Qt::TabFocus);
  control.installEventFilter(new FocusMark(&control));
}

}  // namespace kelvora
