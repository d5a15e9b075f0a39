// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's tables by version (`PRAGMA user_version`): each step brings a file from one
// version to the next, so a file of any earlier version comes up to the current one.
#pragma once

#include <array>

namespace kelvora {

// Step i takes a file from version i to version i + 1. Version 0 is a new or empty file.
inline constexpr std::array<const char*, 1> MIGRATIONS = {
    "CREATE TABLE events ("
    " id INTEGER PRIMARY KEY,"
    " kind TEXT NOT NULL,"
    " outcome TEXT NOT NULL,"
    " started_utc INTEGER NOT NULL,"
    " started_offset INTEGER NOT NULL,"
    " ended_utc INTEGER NOT NULL,"
    " ended_offset INTEGER NOT NULL,"
    " day TEXT NOT NULL,"  // the local day of started
    " planned_seconds INTEGER,"
    " taken_seconds INTEGER NOT NULL,"
    " buddy TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX events_by_day ON events(day, started_utc);",
};

inline constexpr int HISTORY_SCHEMA_VERSION = static_cast<int>(MIGRATIONS.size());

}  // namespace kelvora
