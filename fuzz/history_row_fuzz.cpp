// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history writer's reading of a row line from the tray process: any bytes are refused or
// taken, never a crash, and a row taken is written back as a line that reads as the same row.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "history/event/event_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto row = kelvora::parse_event_line(line);
  if (!row) return 0;
  FUZZ_CHECK(line.size() <= kelvora::EVENT_LINE_LIMIT);
  const std::string again = kelvora::event_line(*row);
  FUZZ_CHECK(again.find('\n') == std::string::npos);
  const auto reread = kelvora::parse_event_line(again);
  // The reader takes only valid UTF-8, so nothing is replaced on the way out.
  FUZZ_CHECK(reread && *reread == *row);
  return 0;
}
