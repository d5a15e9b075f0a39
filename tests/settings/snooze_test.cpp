// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The snooze deadline against a fake clock: what is written, what counts as snoozed, what clears.
#include <gtest/gtest.h>

#include "settings/config.h"
#include "settings/snooze.h"
#include "support/temp_home.h"

namespace kelvora {
namespace {

// Runs snooze and is_snoozed against a clock stopped at one moment and checks the result through
// the settings file itself. Each test starts without a file, puts a record in place where it needs
// one, makes the call, then compares the stored value, or the raw bytes where nothing may be
// written. The 120 microseconds make a lost fraction show up as a wrong text.
constexpr LocalDateTime NOW{2026, 12, 15, 14, 5, 9, 120};
LocalDateTime fake_now() {
  return NOW;
}

class SnoozeTest : public testing::Test {
 protected:
  void SetUp() override { test::remove_config(); }
};

TEST_F(SnoozeTest, SnoozeStoresTheLocalDeadlineText) {
  snooze(30, fake_now);
  // 14:05:09.000120 plus 30 minutes; the microseconds are padded to six digits.
  EXPECT_EQ(get("snooze_until"), "2026-12-15T14:35:09.000120");
  snooze(30, [] { return LocalDateTime{2026, 12, 15, 23, 50, 0, 0}; });
  // With zero microseconds the text has no fraction, and 23:50 plus 30 minutes carries into the
  // next day.
  EXPECT_EQ(get("snooze_until"), "2026-12-16T00:20:00");
}

TEST_F(SnoozeTest, ANewSnoozeReplacesTheOldOneAndKeepsOtherKeys) {
  set_config("buddy", "banana");
  snooze(120, fake_now);
  snooze(30, fake_now);
  // Counted from now, not added to the earlier deadline, which would give 16:35:09.
  EXPECT_EQ(get("snooze_until"), "2026-12-15T14:35:09.000120");
  EXPECT_EQ(get("buddy"), "banana");
}

TEST_F(SnoozeTest, SnoozeOverAnUnreadableFileWritesDefaultsPlusDeadline) {
  // Valid JSON, but an array has no keys to keep.
  test::write_config_bytes("[]");
  snooze(30, fake_now);
  Json expected = DEFAULTS();
  expected["snooze_until"] = "2026-12-15T14:35:09.000120";
  EXPECT_EQ(load_config(), expected);
}

TEST_F(SnoozeTest, StoredValuesTable) {
  struct Case {
    const char* name;
    Json stored;
    bool snoozed;
    Json after;  // what the file holds after the test
  };
  // A deadline must lie strictly after now: .000121 still snoozes, .000120 does not. Only a
  // readable deadline that has been reached turns into null; other values count as not snoozed and
  // stay as stored.
  const Case cases[] = {
      {"running, with fraction", "2026-12-15T14:05:09.000121", true, "2026-12-15T14:05:09.000121"},
      {"running, no fraction", "2026-12-15T15:00:00", true, "2026-12-15T15:00:00"},
      {"equal to now", "2026-12-15T14:05:09.000120", false, nullptr},
      {"passed", "2026-12-15T14:05:09", false, nullptr},
      {"date alone, tomorrow", "2026-12-16", true, "2026-12-16"},
      {"date alone, today (midnight passed)", "2026-12-15", false, nullptr},
      {"not a date", "later", false, "later"},
      {"utc designator", "2026-12-15T18:00:00Z", false, "2026-12-15T18:00:00Z"},
      {"utc offset", "2026-12-15T18:00:00+01:00", false, "2026-12-15T18:00:00+01:00"},
      {"number", 5, false, 5},
      {"true", true, false, true},
      {"object", Json::object({{"a", 1}}), false, Json::object({{"a", 1}})},
      {"empty text", "", false, ""},
      {"false", false, false, false},
      {"null", nullptr, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json record = DEFAULTS();
    record["snooze_until"] = c.stored;
    save_config(record);
    const std::string before = test::read_config_bytes();
    EXPECT_EQ(is_snoozed(fake_now), c.snoozed);
    EXPECT_EQ(get("snooze_until"), c.after);
    // Comparing bytes also catches a rewrite that leaves the value the same.
    if (c.after == c.stored) {
      EXPECT_EQ(test::read_config_bytes(), before) << "file was rewritten";
    }
  }
}

TEST_F(SnoozeTest, ClearingDoesNotWipeADeadlineStoredMeanwhile) {
  set_config("snooze_until", "2026-12-15T14:00:00");
  // The clock is read after the file: a newer deadline lands between the two.
  const bool snoozed = is_snoozed([] {
    // The 14:00 deadline has already been read when this runs, so the answer is false for that
    // one; clearing without looking at the file again would erase 16:00.
    set_config("snooze_until", "2026-12-15T16:00:00");
    return NOW;
  });
  EXPECT_FALSE(snoozed);
  EXPECT_EQ(get("snooze_until"), "2026-12-15T16:00:00");
}

TEST_F(SnoozeTest, IsSnoozedWithoutAFileWritesNothing) {
  EXPECT_FALSE(is_snoozed(fake_now));
  // Starts as true so that only read_config_bytes can make the check below pass.
  bool exists = true;
  test::read_config_bytes(&exists);
  EXPECT_FALSE(exists);
}

}  // namespace
}  // namespace kelvora
