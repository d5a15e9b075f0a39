// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record that a killed writer and its test agree on: "n" counts the writes, and "pad" makes
// each write long enough that a kill often lands inside it, and differs from one n to the next,
// so an old file and a new one never look alike.
#pragma once

#include <cstdint>
#include <string>

#include "settings/config.h"

namespace kelvora::test {

inline std::string pad_for(std::int64_t n) {
  constexpr std::size_t PAD_BYTES = 64 * 1024;
  const std::string word = std::to_string(n) + ' ';
  std::string pad;
  pad.reserve(PAD_BYTES + word.size());
  while (pad.size() < PAD_BYTES) pad += word;
  pad.resize(PAD_BYTES);
  return pad;
}

// The record holding count `n`, given the record it was read from.
inline Json with_count(Json record, std::int64_t n) {
  record["n"] = n;
  record["pad"] = pad_for(n);
  return record;
}

}  // namespace kelvora::test
