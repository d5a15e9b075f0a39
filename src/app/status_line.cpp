// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/status_line.h"

#include <QLocale>

namespace kelvora {
namespace {

std::string clock_text(const QDateTime& t, const QDateTime& now) {
  const QLocale c_locale = QLocale::c();
  // Brought into the time spec of `now` first, since the dates compared below must be read on the
  // same clock.
  const QDateTime local = t.toTimeSpec(now.timeSpec());
  // A time on another day carries the day's name.
  const QString form =
      local.date() == now.date() ? QStringLiteral("HH:mm") : QStringLiteral("ddd HH:mm");
  // The C locale keeps day names in English whatever the user's language, as in "Mon 09:05".
  return c_locale.toString(local, form).toStdString();
}

std::string duration_text(std::int64_t seconds) {
  // Minutes are rounded up, so a wait is never understated: 59 gives "59 s", 60 gives "1 min" and
  // 61 gives "2 min".
  return seconds < 60 ? std::to_string(seconds) + " s"
                      : std::to_string((seconds + 59) / 60) + " min";
}

// The coming eye break, after the long break's line, while eye breaks are on.
std::string eye_break_suffix(const TimerStatus& status) {
  if (!status.seconds_to_eye_break) return {};
  return "; eye break in " + duration_text(*status.seconds_to_eye_break);
}

std::string long_break_line(const TimerStatus& status, const QDateTime& now) {
  switch (status.phase) {
    case TimerStatus::Phase::held:
      return "held: " + status.held_by + " since " + clock_text(status.held_since, now);
    case TimerStatus::Phase::outside_work_hours:
      // Without a valid resume time there is no clock time to print, so the line stops short.
      if (!status.work_resumes.isValid()) return "outside work hours";
      return "outside work hours until " + clock_text(status.work_resumes, now);
    case TimerStatus::Phase::not_shown:
      return "break due, not shown: trying again in " + duration_text(status.seconds_to_retry) +
             " (" + clock_text(now.addSecs(status.seconds_to_retry), now) + ")";
    case TimerStatus::Phase::counting:
      // Leaves the switch for the countdown line below it.
      break;
  }
  const std::int64_t seconds = status.seconds_to_break;
  return "next break in " + duration_text(seconds) + " (" + clock_text(now.addSecs(seconds), now) +
         ")";
}

}  // namespace

// The eye break's part is added in every phase, even while the long break is held: the suffix
// depends only on whether seconds_to_eye_break is set.
std::string status_line(const TimerStatus& status, const QDateTime& now) {
  return long_break_line(status, now) + eye_break_suffix(status);
}

}  // namespace kelvora
