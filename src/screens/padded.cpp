/*
 * Pads a widget by nesting it in a one-item layout with margins.
 */
#include "screens/padded.h"

#include <QHBoxLayout>

namespace kelvora {

QWidget* padded(QWidget* widget, QMargins margins, Qt::Alignment align) {
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(margins);
  layout->setSpacing(0);
  // Reparents `widget` to `cell`, which then deletes it.
  layout->addWidget(widget, 0, align);
  return cell;
}

}  // namespace kelvora
