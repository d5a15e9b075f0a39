#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a history database of 14 days ending today, for the History window's screenshot.
Usage: history_fixture.py <database path>. Rows follow the schema of src/history/schema.h."""
import datetime
import random
import sqlite3
import sys

path = sys.argv[1]
db = sqlite3.connect(path)
db.executescript("""
CREATE TABLE events (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, outcome TEXT NOT NULL,
 started_utc INTEGER NOT NULL, started_offset INTEGER NOT NULL, ended_utc INTEGER NOT NULL,
 ended_offset INTEGER NOT NULL, day TEXT NOT NULL, planned_seconds INTEGER,
 taken_seconds INTEGER NOT NULL, buddy TEXT NOT NULL DEFAULT '');
CREATE INDEX events_by_day ON events(day, started_utc);
PRAGMA user_version = 1;
""")
random.seed(14)
today = datetime.date.today()


def add(kind, outcome, start, end, planned=None):
    offset = int(start.astimezone().utcoffset().total_seconds())
    db.execute("INSERT INTO events (kind, outcome, started_utc, started_offset, ended_utc,"
               " ended_offset, day, planned_seconds, taken_seconds, buddy)"
               " VALUES (?,?,?,?,?,?,?,?,?,?)",
               (kind, outcome, int(start.timestamp()), offset, int(end.timestamp()), offset,
                start.date().isoformat(), planned,
                0 if kind == "not_shown" else int((end - start).total_seconds()),
                "cat" if kind == "break" else ""))


for back in range(13, -1, -1):
    day = today - datetime.timedelta(days=back)
    if day.weekday() >= 5 and back != 0:
        continue  # weekends off
    t = datetime.datetime.combine(day, datetime.time(8, random.randint(0, 59))).astimezone()
    end_of_day = t + datetime.timedelta(hours=random.uniform(5, 8.5))
    while t < end_of_day:
        work = datetime.timedelta(minutes=random.choice([45, 60, 60, 60, 75]))
        add("work", "", t, t + work)
        t += work
        outcome = random.choices(["completed", "done", "skipped", "snoozed"], [5, 3, 2, 1])[0]
        spent = {"completed": 120, "done": random.randint(40, 110), "skipped": 3,
                 "snoozed": 5}[outcome]
        add("break", outcome, t, t + datetime.timedelta(seconds=spent), 120)
        t += datetime.timedelta(seconds=spent)
        if random.random() < 0.2:
            away = datetime.timedelta(minutes=random.randint(10, 50))
            add("time_away", random.choice(["idle", "locked"]), t, t + away)
            t += away
        if random.random() < 0.1:
            add("not_shown", "meeting", t, t, 120)
db.commit()
