// Outer padding around one widget, as the setup screens' layouts give it in pixels per side.
#pragma once

#include <QMargins>
#include <QWidget>

namespace kelvora {

// A transparent container that holds `widget` at its natural size with the given margins,
// aligned inside the container by `align`. The container takes ownership of `widget`.
QWidget* padded(QWidget* widget, QMargins margins, Qt::Alignment align = Qt::AlignLeft);

}  // namespace kelvora
