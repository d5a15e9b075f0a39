// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which tip a break screen shows: one of the user's own or, when they want them too, one of the
// program's built-in list, each equally likely.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

struct Tip {
  std::string text;  // a built-in tip in English, to be translated; an own tip as written
  bool own = false;  // the user's own: shown as written, never translated
  bool operator==(const Tip&) const = default;
};

// A whole number from 0 to `count` - 1, each equally likely; `count` is at least 1.
using RandomIndex = std::function<std::size_t(std::size_t count)>;
std::size_t random_index(std::size_t count);

// One tip from the user's `own` tips and, when `with_builtin`, the `builtin` ones, each of them
// equally likely. With none to pick from (no own tips and the built-in ones turned off) the
// built-in ones are used after all. `builtin` must not be empty.
Tip pick_tip(std::span<const std::string_view> builtin, const std::vector<std::string>& own,
             bool with_builtin, const RandomIndex& random = random_index);

}  // namespace kelvora
