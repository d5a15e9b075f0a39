// The few looks that the settings window and the buddy picker share, built from the palette.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

namespace kelvora {

// Helvetica at `points`, bold or not.
QFont setup_font(int points, bool bold = false);

// Text colour `color` on the window's own Navy: the label draws no background of its own.
QString text_style(const char* color);

// Flat Pink with white bold text, DeepPink while hovered or pressed, 20 px by 10 px inside,
// and the pointing-hand cursor.
void make_primary_button(QPushButton& button, int points);

}  // namespace kelvora
