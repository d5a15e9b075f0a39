// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work hours against a fixed clock in real zones: the stored form, the bad values, and which
// moments lie inside, across midnight, a day off, both clock changes and a change of zone.
#include "settings/work_hours.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kelvora {
namespace {

// Runs each test in a named zone through TZ, as the session's local time would be.
class WorkHoursTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) _saved = tz;
    _use_zone("Europe/Berlin");
  }
  void TearDown() override {
    if (_saved.empty())
      unsetenv("TZ");
    else
      setenv("TZ", _saved.c_str(), 1);
    tzset();
  }
  static void _use_zone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  static WorkHours _hours(const char* json) { return *read_work_hours(Json::parse(json)); }
  // A local wall-clock moment; for the hour the autumn change shows twice use `utc`.
  static QDateTime _local(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
  }
  static QDateTime _utc(const char* text) {
    QDateTime t = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    t.setTimeSpec(Qt::UTC);
    return QDateTime::fromSecsSinceEpoch(t.toSecsSinceEpoch());  // read in local time
  }

 private:
  std::string _saved;
};

TEST_F(WorkHoursTest, StoredFormReadsBackAndBadValuesMeanAnyTimeWithOneWarning) {
  const Json stored = Json::parse(
      R"({"work_hours": {"days": ["mon", "tue", "wed", "thu", "fri"], "from": "09:00", "to": "17:30"}})");
  const std::optional<WorkHours> read = read_work_hours(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(work_hours_json(*read), stored["work_hours"]);
  EXPECT_TRUE(read->on);
  WorkHours off = *read;
  off.on = false;
  EXPECT_EQ(work_hours_json(off)["on"], false);
  EXPECT_EQ(read_work_hours(Json{{"work_hours", work_hours_json(off)}}), off);

  struct Case {
    const char* record;
    bool warns;
  };
  const Case cases[] = {
      {R"({})", false},
      {R"({"work_hours": null})", false},
      {R"({"work_hours": {}})", true},
      {R"({"work_hours": "9-5"})", true},
      {R"({"work_hours": {"days": [], "from": "09:00", "to": "17:00"}})", true},
      {R"({"work_hours": {"days": ["monday"], "from": "09:00", "to": "17:00"}})", true},
      {R"({"work_hours": {"days": ["mon"], "from": "9:00", "to": "17:00"}})", true},
      {R"({"work_hours": {"days": ["mon"], "from": "09:00", "to": "24:00"}})", true},
      {R"({"work_hours": {"days": ["mon"], "from": "09:00"}})", true},
      {R"({"work_hours": {"days": ["mon"], "from": "09:00", "to": "17:00", "on": "no"}})", true},
  };
  for (const Case& c : cases) {
    std::string warning;
    EXPECT_FALSE(read_work_hours(Json::parse(c.record), &warning)) << c.record;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
    EXPECT_EQ(!warning.empty(), c.warns) << c.record;
  }
}

TEST_F(WorkHoursTest, InsideOutsideAcrossMidnightAndWholeDays) {
  struct Case {
    const char* hours;
    const char* now;  // 2026-12-14 is a Monday
    bool inside;
  };
  const char* office = R"({"work_hours": {"days": ["mon","tue","wed","thu","fri"],
                           "from": "09:00", "to": "17:30"}})";
  const char* friday_night = R"({"work_hours": {"days": ["fri"], "from": "22:00", "to": "06:00"}})";
  const char* sunday = R"({"work_hours": {"days": ["sun"], "from": "00:00", "to": "00:00"}})";
  const Case cases[] = {
      {office, "2026-12-16T08:59:59", false},
      {office, "2026-12-16T09:00:00", true},
      {office, "2026-12-16T17:29:59", true},
      {office, "2026-12-16T17:30:00", false},
      {office, "2026-12-19T10:00:00", false},  // Saturday: a day off
      {friday_night, "2026-12-18T23:00:00", true},
      {friday_night, "2026-12-19T05:59:00", true},  // Friday's night, on Saturday
      {friday_night, "2026-12-19T06:00:00", false},
      {friday_night, "2026-12-18T05:00:00", false},  // Thursday's night: not chosen
      {friday_night, "2026-12-19T22:30:00", false},
      {sunday, "2026-12-20T00:00:00", true},
      {sunday, "2026-12-20T23:59:59", true},
      {sunday, "2026-12-21T00:00:00", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(within_work_hours(_hours(c.hours), _local(c.now)), c.inside) << c.hours << c.now;

  EXPECT_EQ(next_work_start(_hours(office), _local("2026-12-18T18:00:00")),
            _local("2026-12-21T09:00:00"));
  EXPECT_EQ(next_work_start(_hours(office), _local("2026-12-16T09:00:00")),
            _local("2026-12-17T09:00:00"));
}

// Which minutes of a run in UTC lie inside, as [first, end) offsets in minutes from `from`.
std::pair<int, int> inside_run(const WorkHours& hours, const QDateTime& from, int minutes) {
  int first = -1, end = -1;
  for (int m = 0; m < minutes; ++m) {
    const bool inside = within_work_hours(hours, from.addSecs(m * 60));
    if (inside && first < 0) first = m;
    if (inside && end >= 0) return {-1, -1};  // inside again after it ended: not one run
    if (!inside && first >= 0 && end < 0) end = m;
  }
  return {first, end};
}

TEST_F(WorkHoursTest, ClockChangesFollowLocalTimeWithoutStoppingAStretch) {
  // Spring, Sunday 2026-03-29: 02:00 CET jumps to 03:00 CEST at 01:00 UTC. A 02:30 start does not
  // exist; it begins at 03:00, the first minute that does.
  const WorkHours spring =
      _hours(R"({"work_hours": {"days": ["sun"], "from": "02:30", "to": "05:00"}})");
  const QDateTime midnight_utc = _utc("2026-03-29T00:00:00");
  EXPECT_EQ(inside_run(spring, midnight_utc, 6 * 60), (std::pair{60, 180}));
  EXPECT_EQ(next_work_start(spring, _local("2026-03-29T01:00:00")), _local("2026-03-29T03:00:00"));

  // Autumn, Sunday 2026-10-25: 03:00 CEST goes back to 02:00 CET at 01:00 UTC. The stretch
  // starts at the first 02:30 and runs on through the repeated hour to 04:00 CET.
  const WorkHours autumn =
      _hours(R"({"work_hours": {"days": ["sun"], "from": "02:30", "to": "04:00"}})");
  EXPECT_EQ(inside_run(autumn, _utc("2026-10-24T23:00:00"), 6 * 60), (std::pair{90, 240}));

  // A night over the autumn change lasts an hour longer, by local time.
  const WorkHours night =
      _hours(R"({"work_hours": {"days": ["sat"], "from": "22:00", "to": "06:00"}})");
  EXPECT_EQ(inside_run(night, _utc("2026-10-24T19:00:00"), 14 * 60), (std::pair{60, 60 + 9 * 60}));
}

TEST_F(WorkHoursTest, ANewTimeZoneMovesTheHoursWithTheWallClock) {
  const WorkHours office = _hours(
      R"({"work_hours": {"days": ["mon","tue","wed","thu","fri"], "from": "09:00", "to": "17:30"}})");
  struct Case {
    const char* zone;
    const char* instant_utc;
    bool inside;
  };
  const Case cases[] = {
      {"Europe/Berlin", "2026-12-16T07:30:00", false},     // 08:30 there
      {"Asia/Tokyo", "2026-12-16T07:30:00", true},         // 16:30 there
      {"Europe/Berlin", "2026-12-16T17:00:00", false},     // 18:00 there
      {"America/New_York", "2026-12-16T17:00:00", true},   // 12:00 there
      {"Pacific/Auckland", "2026-12-18T20:00:00", false},  // Saturday 09:00 there
  };
  for (const Case& c : cases) {
    _use_zone(c.zone);
    EXPECT_EQ(within_work_hours(office, _utc(c.instant_utc)), c.inside)
        << c.zone << " " << c.instant_utc;
  }
}

}  // namespace
}  // namespace kelvora
