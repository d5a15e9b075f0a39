// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray icon's picture: a disc in the colour of the user's buddy.
#pragma once

#include <QColor>
#include <QImage>

#include "settings/config.h"

namespace kelvora {

// The disc colour for a stored `buddy` value: cat (or an empty value), puppy and banana have
// their figure's body colour; any other value, compared exactly, gets Pink.
QColor icon_colour(const Json& buddy);

// 64 × 64 RGBA, transparent black, with a filled disc in the box (4, 4)-(60, 60) in the stored
// buddy's colour at full opacity. Reads `buddy` from the settings file once.
QImage make_icon();

}  // namespace kelvora
