// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time and memory of whole days of the timer's passes (no sleep) against a real settings file
// that keeps changing under it, in a private temporary home.
//   day_of_ticking [days]
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "scheduling/break_timer.h"
#include "settings/config.h"
#include "settings/local_time.h"
#include "settings/snooze.h"

namespace {

using namespace kelvora;

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a passing spike
// stays in it.
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Skips the six characters of "VmRSS:"; atol then passes over the padding and stops at the unit.
// Returns -1 when the file can't be opened or has no such line.
long current_rss_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Goes round set_config so the file can hold broken or mistyped JSON. If the open fails, nothing
// is written and the run goes on.
void write_bytes(const std::string& bytes) {
  QFile file(QString::fromStdString(CONFIG_FILE()));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string deadline_from_now(int minutes) {
  return format_local(add_minutes(local_now(), minutes));
}

}  // namespace

int main(int argc, char** argv) {
  const int days = argc > 1 ? std::atoi(argv[1]) : 1;
  QTemporaryDir home;
  // Must come before the timer and every settings call, so that they work in the temporary folder.
  qputenv("HOME", home.path().toLocal8Bit());

  int spawns = 0;
  bool meeting = false;
  BreakTimer timer({.start_break =
                        [&](const BreakRequest&) {
                          ++spawns;
                          return true;
                        },
                    .sleep = [] {},
                    .in_meeting = [&] { return meeting; }});
  // One change every ten minutes of passes, round and round: what a day of use and abuse does.
  const std::vector<std::function<void()>> changes = {
      [] { set_config("interval", 5); },
      [] { snooze(24 * 60); },
      [&] { meeting = true; },
      [] { set_config("snooze_until", deadline_from_now(-1)); },
      [&] { meeting = false; },
      [] { QFile::remove(QString::fromStdString(CONFIG_FILE())); },
      [] { write_bytes("{\"interval\": 3, \"buddy\": \"puppy\""); },
      [] { set_config("interval", 1.5); },
      [] { write_bytes("\xff\xfe garbage"); },
      [] { write_bytes(R"({"buddy":"banana","interval":2,"break_duration":"x"})"); },
      [&] { timer.reset(); },
      [] { set_config("break_duration", 5); },
  };

  // The baseline is taken with the timer and the table of changes already built, so later growth
  // comes from the passes.
  std::printf("before:        current RSS %6ld KB, peak RSS %6ld KB\n", current_rss_kb(),
              peak_rss_kb());
  std::int64_t count = 0;
  // Carries on across days: 86,400 / 600 = 144 changes a day, which is 12 full rounds of the 12
  // entries.
  std::size_t next = 0;
  for (int day = 1; day <= days; ++day) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 1; pass <= 86'400; ++pass) {
      // The change goes first, so the pass with the same number already runs against it.
      if (pass % 600 == 0) changes[next++ % changes.size()]();
      timer.pass(count);
    }
    // Includes the changes' own file writes but not the memory readings or printing below; 0.864 s
    // would print as 10.0 us per pass.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "after day %d: current RSS %6ld KB, peak RSS %6ld KB; %.2f s, %.1f us per pass, "
        "%d breaks so far\n",
        day, current_rss_kb(), peak_rss_kb(), took.count(), took.count() * 1e6 / 86'400, spawns);
  }
  return 0;
}
