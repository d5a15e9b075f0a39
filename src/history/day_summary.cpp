// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/day_summary.h"

#include <QDate>
#include <algorithm>

namespace kelvora {

// Adds up history rows into one set of numbers per local day. summarize_days works out the dates
// and calls summarize_day for each, which goes through the whole event list again and keeps the
// rows that started on that day. A row therefore counts wholly towards the day of its start. The
// longest stretch depends on the order of the rows.
DaySummary summarize_day(const std::string& day, const std::vector<HistoryEvent>& events) {
  DaySummary summary{day};
  std::int64_t stretch = 0;  // work since the last break taken or time away
  for (const HistoryEvent& event : events) {
    if (local_day(event.started) != day) continue;
    const bool taken = event.kind == HistoryKind::break_screen &&
                       (event.outcome == Outcome::completed || event.outcome == Outcome::done);
    if (taken) ++summary.taken;
    if (event.kind == HistoryKind::break_screen && event.outcome == Outcome::skipped)
      ++summary.skipped;
    if (event.outcome == Outcome::snoozed) ++summary.snoozed;
    // Eye breaks are counted apart: they end no stretch of work.
    if (event.kind == HistoryKind::eye_break) {
      const bool eye_taken = event.outcome == Outcome::completed || event.outcome == Outcome::done;
      summary.eye_taken += eye_taken ? 1 : 0;
      summary.eye_skipped += event.outcome == Outcome::skipped ? 1 : 0;
    }
    if (event.kind == HistoryKind::time_away) summary.away_seconds += event.taken_seconds;
    if (event.kind == HistoryKind::work) {
      summary.work_seconds += event.taken_seconds;
      stretch += event.taken_seconds;
      // Work of 3000 s, a skipped break and work of 1200 s make one stretch of 4200 s, since a
      // skipped break resets nothing.
      summary.longest_seconds = std::max(summary.longest_seconds, stretch);
    }
    if (taken || event.kind == HistoryKind::time_away) stretch = 0;
  }
  return summary;
}

std::vector<DaySummary> summarize_days(const std::string& last_day, int count,
                                       const std::vector<HistoryEvent>& events) {
  const QDate last = QDate::fromString(QString::fromStdString(last_day), Qt::ISODate);
  std::vector<DaySummary> days;
  // Counting down gives the oldest day first: count 3 up to 2026-05-10 starts at 2026-05-08. A
  // count of 0 gives an empty list.
  for (int back = count - 1; back >= 0; --back)
    days.push_back(summarize_day(last.addDays(-back).toString(Qt::ISODate).toStdString(), events));
  return days;
}

}  // namespace kelvora
