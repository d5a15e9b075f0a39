// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a buddy is, in words, for those who cannot see the figure.
#pragma once

#include <QString>
#include <string_view>

namespace kelvora {

// "a cartoon cat", "a cartoon puppy", "a cartoon banana", in the user's language. An unknown
// identifier is described as the cat, which is what the screens draw for it.
QString buddy_description(std::string_view id);

}  // namespace kelvora
