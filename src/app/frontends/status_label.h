// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu-bar item's label: the buddy's emoji, drawn into the status icon.
#pragma once

#include <QImage>
#include <QString>

#include "settings/config.h"

namespace kelvora {

// The emoji of a stored `buddy` value; an empty value or one that is none of the three buddies
// gets the cat's.
QString status_label(const Json& buddy);

// The label drawn centred into a transparent square image.
QImage draw_status_label(const QString& label);

}  // namespace kelvora
