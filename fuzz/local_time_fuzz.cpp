// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The snooze deadline text: any text the parser accepts is a zone-less local date-time in range
// that formats and parses back to itself, and any date-time formats to text that parses back.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "settings/local_time.h"

namespace {

using kelvora::LocalDateTime;

int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

bool in_range(const LocalDateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= days_in_month(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.microsecond >= 0 &&
         t.microsecond <= 999'999;
}

void check_accepted_text(std::string_view text, const LocalDateTime& t) {
  FUZZ_CHECK(in_range(t));
  // No zone designator and no UTC offset: after the date only time digits and separators.
  FUZZ_CHECK(text.size() >= 10);
  for (std::size_t i = 10; i < text.size(); ++i)
    FUZZ_CHECK(std::strchr("0123456789:., T", text[i]) != nullptr && text[i] != '\0');
  const std::string formatted = kelvora::format_local(t);
  FUZZ_CHECK(formatted.compare(0, 10, text.substr(0, 10)) == 0);
  FUZZ_CHECK(kelvora::parse_local(formatted) == t);
}

std::uint32_t bytes_at(const std::uint8_t* data, std::size_t i, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < n; ++k) v = v << 8 | data[i + k];
  return v;
}

// Any date-time in range, and the snooze arithmetic on it, survive formatting and parsing.
void check_fields(const std::uint8_t* data) {
  LocalDateTime t;
  t.year = 1 + static_cast<int>(bytes_at(data, 0, 2) % 9999);
  t.month = 1 + data[2] % 12;
  t.day = 1 + data[3] % days_in_month(t.year, t.month);
  t.hour = data[4] % 24;
  t.minute = data[5] % 60;
  t.second = data[6] % 60;
  t.microsecond = static_cast<int>(bytes_at(data, 7, 3) % 1'000'000);
  FUZZ_CHECK(kelvora::parse_local(kelvora::format_local(t)) == t);

  const auto minutes = static_cast<std::int16_t>(bytes_at(data, 10, 2));
  const LocalDateTime later = kelvora::add_minutes(t, minutes);
  FUZZ_CHECK(kelvora::add_minutes(later, -minutes) == t);
  FUZZ_CHECK(minutes > 0 ? t < later : minutes < 0 ? later < t : later == t);
  FUZZ_CHECK(later.second == t.second && later.microsecond == t.microsecond);
  if (later.year >= 1 && later.year <= 9999) {
    FUZZ_CHECK(in_range(later));
    FUZZ_CHECK(kelvora::parse_local(kelvora::format_local(later)) == later);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto parsed = kelvora::parse_local(text)) check_accepted_text(text, *parsed);
  if (size >= 12) check_fields(data);
  return 0;
}
