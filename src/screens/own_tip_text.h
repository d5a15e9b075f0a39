// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tip of the user's own as the break screen shows it: as written, in lines no wider than the
// tip's column, and never taller than a few lines, whatever the user typed.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>

namespace kelvora {

// The lines of one paragraph (no line break inside) wrapped to `width` pixels in `font`.
QStringList wrapped_lines(const QString& paragraph, const QFont& font, int width,
                          QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere);

// The most lines an own tip takes on the break screen.
inline constexpr int OWN_TIP_LINES = 3;

// `text` broken into lines no wider than `width` pixels in `font`: at the user's own line breaks,
// at word boundaries, and inside a word too long for a line. Past `max_lines` lines the last one
// shown ends in an ellipsis "…". The lines are joined with '\n'.
QString own_tip_text(const QString& text, const QFont& font, int width,
                     int max_lines = OWN_TIP_LINES);

}  // namespace kelvora
