// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A separate process that writes the settings file as the program's processes do, for the tests
// that kill writers mid-write and that run several writers at once. HOME comes from the parent.
//   settings_writer count              adds one to "n" with update_config, forever, printing each n
//   settings_writer own <key> <times>  sets <key> to 1, 2, ... <times> with set_config
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/config.h"
#include "stress/counted_record.h"

namespace {

// One write(2) per line: a pipe never splits it, so the parent reads whole numbers only.
void report(long long n) {
  const std::string line = std::to_string(n) + '\n';
  if (write(STDOUT_FILENO, line.data(), line.size()) < 0) std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  using kelvora::Json;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "count" && argc == 2) {
    for (;;) {
      const Json record = kelvora::update_config([](Json& r) {
        r = kelvora::test::with_count(r, r.value("n", std::int64_t{0}) + 1);
        return true;
      });
      report(record.at("n").get<long long>());
    }
  }
  if (mode == "own" && argc == 4) {
    const long long times = std::atoll(argv[3]);
    for (long long i = 1; i <= times; ++i) kelvora::set_config(argv[2], i);
    report(times);
    return 0;
  }
  std::fprintf(stderr, "usage: settings_writer count | own <key> <times>\n");
  return 2;
}
