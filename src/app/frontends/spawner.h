// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the front-ends and the timer start child copies of the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvora {

// Starts a child copy of the program with these arguments; throws when it cannot.
using Spawner = std::function<void(const std::vector<std::string>&)>;

}  // namespace kelvora
