// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows land on the local day they happened, whatever the clock did that night; work stretches add
// up to the day's time at the computer.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <ctime>
#include <numeric>

#include "history/csv.h"
#include "history/day_summary.h"
#include "history/event/event.h"

namespace kelvora {
namespace {

// The local time zone becomes Europe/Berlin, with its clock changes, for this test process.
void live_in_berlin() {
  qputenv("TZ", "Europe/Berlin");
  // Setting the variable alone is not enough: tzset makes the C library read it again, so local
  // times taken from here on use the new zone.
  tzset();
}

// Local wall-clock time in Europe/Berlin as a stamp.
Stamp berlin(const char* text) {
  // The zone has to be set before the text is read, because an ISO time without an offset is taken
  // as local time. Tests that build their stamps here therefore need no zone call of their own.
  live_in_berlin();
  const QDateTime local = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
  return stamp_at(local.toSecsSinceEpoch());
}

TEST(HistoryEvent, StampsKeepTheLocalDayAndTime) {
  struct Case {
    Stamp stamp;
    const char* day;
    const char* iso;
  };
  // 1774735200 is 22:00 UTC on 28 March, so nine hours more gives 07:00 on the 29th. The last case
  // falls before the epoch: 0 - 19800 seconds must round down to the day before, while a division
  // that rounds toward zero would stay on 1970-01-01.
  const Case cases[] = {
      {{1774735200, 3600}, "2026-03-28", "2026-03-28T23:00:00+01:00"},
      // The same moment seen from New York and from Tokyo: a trip abroad changes the day.
      {{1774735200, -4 * 3600}, "2026-03-28", "2026-03-28T18:00:00-04:00"},
      {{1774735200, 9 * 3600}, "2026-03-29", "2026-03-29T07:00:00+09:00"},
      {{0, -(5 * 3600 + 30 * 60)}, "1969-12-31", "1969-12-31T18:30:00-05:30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(local_day(c.stamp), c.day) << c.iso;
    EXPECT_EQ(iso_local(c.stamp), c.iso);
  }
}

TEST(HistoryEvent, BerlinOffsetsFollowDaylightSaving) {
  live_in_berlin();
  // If Qt did not take up the zone, the offsets below would be those of the machine running the
  // test.
  ASSERT_EQ(QTimeZone::systemTimeZoneId(), "Europe/Berlin");
  // The clock jumps from 02:00 to 03:00 on 29 March, so the first two times lie on either side of
  // the gap, one real hour apart. In October the hour from 02:00 to 03:00 comes twice; 04:00 is
  // past it and names just one moment.
  EXPECT_EQ(berlin("2026-03-29T01:30:00").offset, 3600);
  EXPECT_EQ(berlin("2026-03-29T03:30:00").offset, 7200);
  EXPECT_EQ(berlin("2026-10-25T04:00:00").offset, 3600);
}

// Work and time away alike: one row per local day, each of its kind, adding up to the whole.
TEST(HistoryEvent, WorkAndTimeAwayAreSplitAtLocalMidnightAndAddUp) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<std::pair<const char*, std::int64_t>> days;  // day and seconds
  };
  // Seconds are elapsed time, not the difference of the clock readings. From midnight to 04:00 on
  // 29 March is 3 hours; from midnight to 03:30 on 25 October is 4 and a half, as one hour runs
  // twice. A stretch that ends where it starts gives no row at all.
  const Case cases[] = {
      {"2026-05-04T09:00:00", "2026-05-04T10:30:00", {{"2026-05-04", 5400}}},
      {"2026-05-04T23:00:00", "2026-05-05T01:00:00", {{"2026-05-04", 3600}, {"2026-05-05", 3600}}},
      // The spring night has 23 hours, the autumn night 25: the hour lost or gained stays in the
      // day it belongs to.
      {"2026-03-28T22:00:00",
       "2026-03-29T04:00:00",
       {{"2026-03-28", 7200}, {"2026-03-29", 3 * 3600}}},
      {"2026-10-24T23:30:00",
       "2026-10-25T03:30:00",
       {{"2026-10-24", 1800}, {"2026-10-25", 4 * 3600 + 1800}}},
      {"2026-03-28T20:00:00",
       "2026-03-30T01:00:00",
       {{"2026-03-28", 4 * 3600}, {"2026-03-29", 23 * 3600}, {"2026-03-30", 3600}}},
      {"2026-05-04T09:00:00", "2026-05-04T09:00:00", {}},
  };
  for (const Case& c : cases) {
    const Stamp from = berlin(c.from), to = berlin(c.to);
    for (const HistoryKind kind : {HistoryKind::work, HistoryKind::time_away}) {
      const bool work = kind == HistoryKind::work;
      const std::vector<HistoryEvent> pieces =
          work ? work_events(from, to) : time_away_events(Outcome::asleep, from, to);
      // Must stop the test on a mismatch, since the loop below uses the index of a piece to read
      // c.days as well.
      ASSERT_EQ(pieces.size(), c.days.size()) << c.from << " " << word(kind);
      std::int64_t total = 0;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].kind, kind);
        EXPECT_EQ(pieces[i].outcome, work ? Outcome::none : Outcome::asleep);
        EXPECT_EQ(local_day(pieces[i].started), c.days[i].first) << c.from;
        EXPECT_EQ(pieces[i].taken_seconds, c.days[i].second) << c.from;
        // The summary is given the pieces of all days and has to pick out those of the one asked
        // for, so a piece counted on the wrong day shows up here too.
        const DaySummary day = summarize_day(c.days[i].first, pieces);
        EXPECT_EQ(work ? day.work_seconds : day.away_seconds, c.days[i].second);
        // Each row starts on the very stamp the one before ended on, so no second around midnight
        // is lost or counted twice.
        if (i > 0) {
          EXPECT_EQ(pieces[i].started, pieces[i - 1].ended);
        }
        total += pieces[i].taken_seconds;
      }
      // The UTC difference knows nothing of clock changes, which makes it an independent check on
      // the split.
      EXPECT_EQ(total, to.utc - from.utc) << c.from;
      // The case of zero length has no pieces, and front() or back() on an empty vector is
      // undefined.
      if (!pieces.empty()) {
        EXPECT_EQ(pieces.front().started, from);
        EXPECT_EQ(pieces.back().ended, to);
      }
    }
  }
}

// Samoa skipped 2011-12-30 whole: 23:59:59 on the 29th (-10:00) was followed by 00:00 on the 31st
// (+14:00). The skipped day has no midnight; a stretch over it still ends, on the days that were.
TEST(HistoryEvent, ADayTheZoneSkippedIsSteppedOver) {
  // Kept as an optional because a variable that was not set must be removed again at the end,
  // which is not the same as setting it to an empty text.
  const std::optional<QByteArray> old_zone =
      qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
  qputenv("TZ", "Pacific/Apia");
  tzset();
  // berlin() cannot be used here: it would switch the process back to its own zone before reading
  // the text.
  const auto apia = [](const char* text) {
    return stamp_at(
        QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toSecsSinceEpoch());
  };
  struct Case {
    const char* from;
    const char* to;
    std::vector<std::pair<const char*, std::int64_t>> days;
  };
  // Clock readings 22:00 on the 29th and 02:00 on the 31st are only four real hours apart, two on
  // each side of the skipped day. The longest case adds up to 12 + 24 + 24 + 1 = 61 hours.
  const Case cases[] = {
      {"2011-12-29T22:00:00", "2011-12-31T02:00:00", {{"2011-12-29", 7200}, {"2011-12-31", 7200}}},
      {"2011-12-29T23:00:00", "2011-12-29T23:30:00", {{"2011-12-29", 1800}}},
      {"2011-12-28T12:00:00",
       "2012-01-01T01:00:00",
       {{"2011-12-28", 12 * 3600},
        {"2011-12-29", 24 * 3600},
        {"2011-12-31", 24 * 3600},
        {"2012-01-01", 3600}}},
  };
  for (const Case& c : cases) {
    const Stamp from = apia(c.from), to = apia(c.to);
    for (const std::vector<HistoryEvent>& pieces :
         {work_events(from, to), time_away_events(Outcome::idle, from, to)}) {
      // The count also catches an empty row for the 30th, which a split that steps by calendar
      // date could leave behind.
      ASSERT_EQ(pieces.size(), c.days.size()) << c.from;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(local_day(pieces[i].started), c.days[i].first) << c.from;
        EXPECT_EQ(pieces[i].taken_seconds, c.days[i].second) << c.from;
      }
    }
  }
  if (old_zone)
    qputenv("TZ", *old_zone);
  else
    qunsetenv("TZ");
  tzset();
}

TEST(HistoryEvent, DaySummaryCountsBreaksAndLongestStretch) {
  const Stamp t0 = berlin("2026-05-04T08:00:00");
  // Minutes count from 08:00, so at(110) is 09:50.
  const auto at = [&](std::int64_t minutes) { return stamp_at(t0.utc + minutes * 60); };
  std::vector<HistoryEvent> day;
  auto work = [&](int from, int to) {
    for (HistoryEvent& e : work_events(at(from), at(to))) day.push_back(e);
  };
  work(0, 50);
  day.push_back(break_event(Outcome::skipped, at(50), at(50), 120, "cat"));
  work(50, 110);  // a skipped break does not end the stretch: 110 minutes so far
  day.push_back(break_event(Outcome::completed, at(110), at(112), 120, "cat"));
  work(112, 140);
  // The work on either side of this snooze is 28 and 59 minutes, 87 even if joined, so the 110
  // minutes before the completed break stay the longest whichever way a snooze is treated.
  day.push_back(break_event(Outcome::snoozed, at(140), at(141), 120, "cat"));
  day.push_back(not_shown_event(Outcome::snoozed, at(160), 120));
  day.push_back(not_shown_event(Outcome::meeting, at(170), 120));
  work(141, 200);
  day.push_back(time_away_event(Outcome::locked, at(200), at(230)));
  work(230, 240);
  day.push_back(break_event(Outcome::done, at(240), at(241), 120, "cat"));

  const DaySummary summary = summarize_day("2026-05-04", day);
  // Taken are the completed break at 110 and the done one at 240. The two snoozes are one break
  // that was on screen and one that was not shown; the meeting row adds to none of these counts.
  EXPECT_EQ(summary.taken, 2);
  EXPECT_EQ(summary.skipped, 1);
  EXPECT_EQ(summary.snoozed, 2);
  EXPECT_EQ(summary.away_seconds, 30 * 60);
  EXPECT_EQ(summary.work_seconds, (50 + 60 + 28 + 59 + 10) * 60);
  EXPECT_EQ(summary.longest_seconds, 110 * 60);
  // A day without rows equals a summary that holds nothing but its date.
  EXPECT_EQ(summarize_day("2026-05-05", day), DaySummary{"2026-05-05"});

  // Eye breaks are counted beside the long ones, and end no stretch of work.
  std::vector<HistoryEvent> with_eyes = day;
  // All four fall at minute 20, inside the first work stretch, and are appended after later rows,
  // so the list is no longer in time order. Completed and done count as taken, skipped as skipped,
  // and closed as neither.
  for (const Outcome how : {Outcome::completed, Outcome::done, Outcome::skipped, Outcome::closed})
    with_eyes.push_back(break_event(how, at(20), at(20), 20, "cat", HistoryKind::eye_break));
  const DaySummary eyes = summarize_day("2026-05-04", with_eyes);
  EXPECT_EQ(eyes.eye_taken, 2);
  EXPECT_EQ(eyes.eye_skipped, 1);
  EXPECT_EQ(eyes.taken, summary.taken);
  EXPECT_EQ(eyes.skipped, summary.skipped);
  EXPECT_EQ(eyes.longest_seconds, summary.longest_seconds);

  // The date given is the last day and the list runs oldest first: the 3rd, 4th and 5th of May.
  // Days without rows keep their place.
  const std::vector<DaySummary> days = summarize_days("2026-05-05", 3, day);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].day, "2026-05-03");
  EXPECT_EQ(days[1], summary);
}

TEST(HistoryCsv, QuotesOnlyWhatMustBeQuoted) {
  struct Case {
    const char* field;
    const char* line;
  };
  // A comma, a quote or a line break calls for quotes, and a quote inside is doubled. An empty
  // field stays bare, and bytes beyond ASCII pass through unchanged.
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(csv_field(c.field), c.line);
}

TEST(HistoryCsv, OneLinePerRowWithTheIssuesColumns) {
  const Stamp start{1778050800, 7200};  // 2026-05-06T09:00:00+02:00
  const auto later = [&](int seconds) { return Stamp{start.utc + seconds, start.offset}; };
  std::ostringstream out;
  write_csv(out, {break_event(Outcome::done, start, later(95), 120, "cat"),
                  time_away_event(Outcome::asleep, later(100), later(700)),
                  not_shown_event(Outcome::meeting, later(800), 120),
                  work_events(later(900), later(960)).front()});
  // The first break ends 95 seconds after 09:00:00, at 09:01:35. Time away and work have no
  // planned length, so that column stays empty rather than 0, and work has no outcome either. A
  // break not shown starts and ends on the same stamp with 0 taken.
  EXPECT_EQ(out.str(),
            "started_at,ended_at,kind,outcome,planned_seconds,taken_seconds\r\n"
            "2026-05-06T09:00:00+02:00,2026-05-06T09:01:35+02:00,break,done,120,95\r\n"
            "2026-05-06T09:01:40+02:00,2026-05-06T09:11:40+02:00,time_away,asleep,,600\r\n"
            "2026-05-06T09:13:20+02:00,2026-05-06T09:13:20+02:00,not_shown,meeting,120,0\r\n"
            "2026-05-06T09:15:00+02:00,2026-05-06T09:16:00+02:00,work,,,60\r\n");
  std::ostringstream empty;
  // With no rows the header line is still written, with its line ending.
  write_csv(empty, {});
  EXPECT_EQ(empty.str(), std::string(CSV_HEADER) + "\r\n");
}

TEST(HistoryEvent, WordsRoundTripOnlyWithTheirKind) {
  // The cast holds only while the values of HistoryKind count up from 0 in the order of
  // KIND_WORDS; a kind added to one must be added at the same place in the other.
  for (std::size_t k = 0; k < KIND_WORDS.size(); ++k) {
    const auto kind = static_cast<HistoryKind>(k);
    EXPECT_EQ(kind_from_word(word(kind)), kind);
  }
  EXPECT_EQ(outcome_from_word(HistoryKind::break_screen, "slept"), Outcome::slept);
  EXPECT_EQ(outcome_from_word(HistoryKind::not_shown, "held"), Outcome::held);
  EXPECT_EQ(outcome_from_word(HistoryKind::not_shown, "snoozed"), Outcome::snoozed);
  // The same word can be good for one kind and refused for another: done belongs to a break, not
  // to time away.
  EXPECT_EQ(outcome_from_word(HistoryKind::time_away, "done"), std::nullopt);
  // An empty word is a valid answer for work and gives Outcome::none, which differs from the
  // nullopt of a refused word.
  EXPECT_EQ(outcome_from_word(HistoryKind::work, ""), Outcome::none);
  EXPECT_EQ(outcome_from_word(HistoryKind::eye_break, "skipped"), Outcome::skipped);
  EXPECT_EQ(outcome_from_word(HistoryKind::eye_break, "held"), std::nullopt);
  EXPECT_EQ(kind_from_word("nap"), std::nullopt);
}

}  // namespace
}  // namespace kelvora
