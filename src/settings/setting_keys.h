// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every key of the settings file, declared once: its kind, its default, the range of its spin box
// and what a bad value is told with. Reading, the settings window and the timer go through it.
#pragma once

#include <string>
#include <string_view>

#include "settings/config.h"

namespace kelvora {

// The keys as code names them.
inline constexpr const char* BUDDY = "buddy";
inline constexpr const char* MODE = "mode";
inline constexpr const char* INTERVAL = "interval";
inline constexpr const char* BREAK_DURATION = "break_duration";
inline constexpr const char* SNOOZE_UNTIL = "snooze_until";
// Whether time without keyboard or pointer input counts as a break.
inline constexpr const char* COUNT_TIME_AWAY = "count_time_away";
// Whether a notice comes shortly before each break.
inline constexpr const char* WARN_BEFORE_BREAK = "warn_before_break";
// Whether breaks, time away and work are recorded in the history.
inline constexpr const char* KEEP_HISTORY = "keep_history";
// Whether a break that falls due waits while a full-screen window or Do Not Disturb is on.
inline constexpr const char* HOLD_WHEN_BUSY = "hold_when_busy";
// Whether the desktop's event sound plays when a break runs out.
inline constexpr const char* SOUND_AT_END = "sound_at_end";
inline constexpr const char* WORK_HOURS = "work_hours";
// The user's own tips for the break screen, shown as written.
inline constexpr const char* OWN_TIPS = "own_tips";
// The user's own tips for an eye break's screen, shown as written.
inline constexpr const char* OWN_EYE_TIPS = "own_eye_tips";
// Whether the break screen picks from Kelvora's tips as well as the user's own.
inline constexpr const char* BUILTIN_TIPS = "builtin_tips";
// Whether the break screen leaves out "skip" and "snooze 30 min" and offers its button only once
// half the break has passed.
inline constexpr const char* STRICT_BREAKS = "strict_breaks";
// Short breaks for the eyes beside the long one.
inline constexpr const char* EYE_BREAKS = "eye_breaks";

enum class SettingKind {
  text,        // free text; no warning, readers pick their own fall-back
  date_time,   // local "YYYY-MM-DDTHH:MM:SS", or null
  minutes,     // a number of at least 1
  on_off,      // true or false; written only once changed from the default
  work_hours,  // {"days": [...], "from": "HH:MM", "to": "HH:MM"}, optionally "on": false
  text_list,   // a list of texts; written only once changed from the default
  eye_breaks,  // {"every": minutes, "seconds": seconds}, optionally "on": false
};

// The spin box's bounds; they bound only what the box offers, never what is read from the file.
struct SpinRange {
  int low = 0;
  int high = 0;
  int step = 0;
  constexpr bool exists() const { return step > 0; }
};

struct SettingKey {
  const char* name;
  SettingKind kind;
  const char* default_json;  // the default as JSON text; "null" when the key is absent
  bool in_new_file;          // part of the record a new file starts with
  SpinRange spin;
  const char* problem;   // why a bad value is bad, after "setting <key> = <value> "
  const char* fallback;  // what is used instead, after the "; "
};

// Why a value is bad and what is used instead, as the warnings say it.
inline constexpr const char* NOT_MINUTES = "is not a number of at least 1";
inline constexpr const char* NOT_ON_OFF = "is not true or false";
inline constexpr const char* NOT_OBJECT = "is not an object";
inline constexpr const char* ANY_TIME = "breaks come at any time";
inline constexpr const char* NOT_TEXT_LIST = "is not a list of texts";

// In the order of a new file: the first ones are the default record, in that order. One key a
// line, so a new one is one line here.
inline constexpr SettingKey SETTING_KEYS[] = {
    {BUDDY, SettingKind::text, "null", true, {}, "", ""},
    {MODE, SettingKind::text, "\"standard\"", true, {}, "", ""},
    {INTERVAL, SettingKind::minutes, "60", true, {10, 120, 5}, NOT_MINUTES, "using 60 minutes"},
    {BREAK_DURATION, SettingKind::minutes, "2", true, {1, 15, 1}, NOT_MINUTES, "using 2 minutes"},
    {SNOOZE_UNTIL, SettingKind::date_time, "null", true, {}, "", ""},
    {COUNT_TIME_AWAY, SettingKind::on_off, "true", false, {}, NOT_ON_OFF, "using true"},
    {WARN_BEFORE_BREAK, SettingKind::on_off, "true", false, {}, NOT_ON_OFF, "using true"},
    {KEEP_HISTORY, SettingKind::on_off, "true", false, {}, NOT_ON_OFF, "using true"},
    {HOLD_WHEN_BUSY, SettingKind::on_off, "true", false, {}, NOT_ON_OFF, "using true"},
    {SOUND_AT_END, SettingKind::on_off, "false", false, {}, NOT_ON_OFF, "using false"},
    {WORK_HOURS, SettingKind::work_hours, "null", false, {}, NOT_OBJECT, ANY_TIME},
    {OWN_TIPS, SettingKind::text_list, "[]", false, {}, NOT_TEXT_LIST, "using none"},
    {OWN_EYE_TIPS, SettingKind::text_list, "[]", false, {}, NOT_TEXT_LIST, "using none"},
    {BUILTIN_TIPS, SettingKind::on_off, "true", false, {}, NOT_ON_OFF, "using true"},
    {STRICT_BREAKS, SettingKind::on_off, "false", false, {}, NOT_ON_OFF, "using false"},
    {EYE_BREAKS, SettingKind::eye_breaks, "null", false, {}, NOT_OBJECT, "no eye breaks"},
};

// The entry for `name`; null for a key the program does not know (one added by hand).
const SettingKey* find_setting(std::string_view name);

// The entry for a key the program declares; a name missing from the table is a programming
// error and stops the program.
const SettingKey& setting(std::string_view name);

// The default of a declared key as a value.
Json setting_default(std::string_view name);

// The one line a bad `value` of `key` gives on stderr; `why` (when given) says more exactly than
// the table what is wrong with it.
std::string bad_value_warning(const SettingKey& key, const Json& value, std::string_view why = {});

}  // namespace kelvora
