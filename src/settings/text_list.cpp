// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/text_list.h"

#include <algorithm>

#include "settings/setting_keys.h"

namespace kelvora {
namespace {

// An empty text is blank too, since all_of holds for an empty range. Only these four characters
// count as white space.
bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

std::vector<std::string> read_text_list(const Json& record, const char* key, std::string* warning) {
  const SettingKey& declared = setting(key);
  const auto found = record.find(key);
  if (found == record.end() || found->is_null()) return {};
  // One entry that is not text rejects the whole list: ["a", 3] gives nothing, not ["a"]. An empty
  // array passes and gives an empty list without a warning.
  const bool texts = found->is_array() && std::all_of(found->begin(), found->end(),
                                                      [](const Json& e) { return e.is_string(); });
  if (!texts) {
    if (warning) *warning = bad_value_warning(declared, *found);
    return {};
  }
  std::vector<std::string> list;
  for (const Json& entry : *found) {
    std::string text = entry.get<std::string>();
    // Blankness only decides whether an entry stays; " hi " keeps its spaces.
    if (!blank(text)) list.push_back(std::move(text));
  }
  return list;
}

}  // namespace kelvora
