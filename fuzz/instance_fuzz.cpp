// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand-over channel's reading of a client's bytes and of the running copy's answer: a line
// is taken exactly when it is whole, printable and short, an action flag read from it gives the
// same line back, and an answer line survives its own reading.
#include <algorithm>
#include <cstdint>
#include <string>

#include <QByteArray>

#include "app/command_line.h"
#include "desktop/instance/session_channel.h"
#include "desktop/instance/single_instance.h"
#include "fuzz/fuzz_check.h"

namespace {

using kelvora::SingleInstance;
namespace platform = kelvora::session_channel;

bool printable(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

void check_request(const QByteArray& seen) {
  const platform::Reading reading = platform::read_request(seen);
  const qsizetype end = seen.indexOf('\n');
  const QByteArray line = end >= 0 ? seen.left(end) : seen;
  switch (reading.step) {
    case platform::Reading::Step::take:
      FUZZ_CHECK(end >= 0 && reading.line == line && SingleInstance::is_well_formed(line));
      if (const auto request = kelvora::parse_request(line.toStdString()))
        FUZZ_CHECK(kelvora::request_line(*request) == line.toStdString());
      break;
    case platform::Reading::Step::drop:
      FUZZ_CHECK(reading.why != nullptr);
      FUZZ_CHECK(!printable(line) || (end >= 0 && line.isEmpty()) ||
                 (end < 0 && seen.size() > SingleInstance::MAX_REQUEST_BYTES));
      break;
    case platform::Reading::Step::wait:
      FUZZ_CHECK(end < 0 && printable(seen) && seen.size() <= SingleInstance::MAX_REQUEST_BYTES);
      break;
  }
}

void check_answer(const QByteArray& bytes) {
  // What the running copy sends for any text: one line that reads back as its printable part.
  const QByteArray line = platform::answer_line(bytes);
  FUZZ_CHECK(line.size() <= platform::longest_answer() && line.count('\n') == 1);
  QByteArray text;
  FUZZ_CHECK(platform::read_answer(line, &text));
  QByteArray kept;
  for (const char c : bytes)
    if (c >= 0x20 && c <= 0x7e) kept += c;
  FUZZ_CHECK(text == kept.left(SingleInstance::MAX_ANSWER_BYTES));
  // Whatever a client reads is taken as an answer only when the copy could have sent it.
  if (platform::read_answer(bytes, &text)) FUZZ_CHECK(platform::answer_line(text) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // The server reads at most one request and one byte.
  check_request(bytes.left(SingleInstance::MAX_REQUEST_BYTES + 1));
  check_answer(bytes);
  return 0;
}
