#include "screens/widgets/press_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace kelvora {

PressLabel::PressLabel(const QString& text, std::function<void()> on_press, QWidget* parent)
    : QLabel(text, parent), on_press_(std::move(on_press)) {
  setFocusPolicy(Qt::TabFocus);
}

void PressLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    on_press_();
    return;
  }
  QLabel::mousePressEvent(event);
}

void PressLabel::keyPressEvent(QKeyEvent* event) {
  // A held Space repeats; only the first press acts.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    on_press_();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace kelvora
