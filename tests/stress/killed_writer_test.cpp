// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers killed with SIGKILL at random moments: the file is always a whole old or whole new
// file, and the lock a dead writer leaves behind does not hold up the next one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "settings/config.h"
#include "stress/child_process.h"
#include "stress/counted_record.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

using namespace std::chrono;

// The lock's stale time in settings/config.cpp, plus a second for the write itself: a lock whose
// owner died before writing its pid into it can only be broken by its age.
constexpr milliseconds STALE_LOCK_BOUND{10'000 + 1'000};

std::int64_t count_in(const std::string& bytes) {
  const Json parsed = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  return parsed.is_object() && parsed.contains("n") ? parsed["n"].get<std::int64_t>() : -1;
}

// Files in the home folder besides the settings file and its lock: what killed writers left.
QStringList stray_files() {
  QStringList names = QDir(QDir::homePath()).entryList(QDir::Files | QDir::Hidden);
  names.removeAll(".kelvora_config.json");
  names.removeAll(".kelvora_config.json.lock");
  return names;
}

TEST(KilledWriter, ALockLeftEmptyIsBrokenAtItsStaleTime) {
  // What a writer killed between creating its lock file and writing its pid leaves behind.
  QFile lock(QString::fromStdString(CONFIG_FILE() + ".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  const auto start = steady_clock::now();
  set_config("buddy", "cat");
  EXPECT_LT(steady_clock::now() - start, STALE_LOCK_BOUND);
  EXPECT_EQ(get("buddy"), "cat");
  EXPECT_FALSE(lock.exists());
}

TEST(KilledWriter, FileIsAlwaysWholeAndTheNextWriterIsNotHeldUp) {
  constexpr int KILLS = 300;
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  SCOPED_TRACE("seed " + std::to_string(seed));

  Json base = DEFAULTS();
  base["buddy"] = "puppy";
  base["interval"] = 25;
  save_config(test::with_count(base, 0));
  std::int64_t known = 0;  // the last count known to be in the file

  int new_file = 0, old_file = 0, locks_left = 0, empty_locks = 0;
  milliseconds slowest_next_write{0};
  for (int kill = 0; kill < KILLS; ++kill) {
    test::ChildProcess writer({KELVORA_SETTINGS_WRITER, "count"});
    std::string line;
    ASSERT_TRUE(writer.read_line(line)) << "the writer ended before its first write";
    std::this_thread::sleep_for(microseconds(delay_us(rng)));
    writer.kill_now();
    std::int64_t reported = std::stoll(line);
    for (const std::string& more : writer.read_remaining_lines()) reported = std::stoll(more);
    ASSERT_GT(reported, known);

    // The write the kill interrupted is either not there at all or there whole.
    const std::string bytes = test::read_config_bytes();
    const std::int64_t n = count_in(bytes);
    ASSERT_TRUE(n == reported || n == reported + 1)
        << "kill " << kill << ": reported " << reported << ", file holds " << n << ", "
        << bytes.size() << " bytes";
    EXPECT_EQ(bytes, dump_config(test::with_count(base, n))) << "kill " << kill;
    EXPECT_EQ(load_config(), test::with_count(base, n));
    (n == reported ? old_file : new_file) += 1;
    // A lock that names its dead owner must be broken at once by the next writer. One left empty
    // (killed between creating it and writing the pid) yields only to age, which the test above
    // times once; here it is counted and cleared, so that a few of them do not cost minutes.
    QFile lock(QString::fromStdString(CONFIG_FILE() + ".lock"));
    if (lock.exists() && lock.size() == 0) {
      ++empty_locks;
      lock.remove();
    } else if (lock.exists()) {
      ++locks_left;
    }

    const auto start = steady_clock::now();
    update_config([&](Json& record) {
      record = test::with_count(record, record.at("n").get<std::int64_t>() + 1);
      return true;
    });
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
    slowest_next_write = std::max(slowest_next_write, took);
    ASSERT_LT(took, STALE_LOCK_BOUND) << "kill " << kill;
    known = n + 1;
    ASSERT_EQ(count_in(test::read_config_bytes()), known);
  }
  // Kills that never landed inside a write would prove nothing.
  EXPECT_GT(new_file + locks_left, 0);
  std::printf(
      "%d kills: %d left the previous file, %d the new one; %d left a lock naming the dead "
      "writer, %d an empty lock; slowest next write %lld ms; left in the home folder: %s\n",
      KILLS, old_file, new_file, locks_left, empty_locks,
      static_cast<long long>(slowest_next_write.count()), qPrintable(stray_files().join(' ')));
}

}  // namespace
}  // namespace kelvora
