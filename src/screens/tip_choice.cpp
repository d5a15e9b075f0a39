// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/tip_choice.h"

#include <QRandomGenerator>

namespace kelvora {

std::size_t random_index(std::size_t count) {
  return static_cast<std::size_t>(QRandomGenerator::global()->bounded(static_cast<quint64>(count)));
}

Tip pick_tip(std::span<const std::string_view> builtin, const std::vector<std::string>& own,
             bool with_builtin, const RandomIndex& random) {
  // One draw over the joined list, own tips first, so every tip has the same chance whichever
  // list it is in.
  const bool use_builtin = with_builtin || own.empty();
  const std::size_t count = own.size() + (use_builtin ? builtin.size() : 0);
  const std::size_t index = random(count);
  if (index < own.size()) return {own[index], true};
  return {std::string(builtin[index - own.size()]), false};
}

}  // namespace kelvora
