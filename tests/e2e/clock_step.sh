#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The wall clock set forward under the running tray process (libfaketime, reading its offset from
# a file the script changes; the session clock is left alone): the stretch of work is closed at
# the step and a new one opened, so neither row holds the two hours that never passed. The
# machine's own clock is never touched. About 20 seconds.
# Usage: clock_step.sh <path to the kelvora executable>
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

fail() {
  echo "FAIL: $*" >&2
  cat "$scratch/kelvora.log" >&2
  exit 1
}

library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketimeMT\.so\.1$' | head -n1 || true)
x_begin clock-step
[ -n "$library" ] || fail "libfaketime is missing; scripts/install-deps installs it (faketime)"
x_start_display 1024x768 "$scratch"
export HOME="$scratch/home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
printf '%s' '{"buddy": "cat", "interval": 60}' >"$HOME/.kelvora_config.json"

echo "+0" >"$scratch/offset"
LD_PRELOAD="$library" FAKETIME_TIMESTAMP_FILE="$scratch/offset" FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 "$exe" >"$scratch/kelvora.log" 2>&1 &
tray=$!
began=$SECONDS
x_track "$tray"
sleep 6
echo "+2h" >"$scratch/offset"
sleep 6
"$exe" --quit >>"$scratch/kelvora.log" 2>&1 || fail "--quit did not end with status 0"
x_wait_for 15 bash -c "! kill -0 $tray 2>/dev/null" || fail "the tray process did not end"
x_untrack "$tray"
ran=$((SECONDS - began))

"$exe" --export-history >"$scratch/history.csv"
cat "$scratch/history.csv"
# Two rows of work, each about as long as it lasted, together no longer than the tray ran; the
# second starts two hours after the first ends.
rows=$(awk -F, '$3 == "work"' "$scratch/history.csv" | wc -l)
[ "$rows" -eq 2 ] || fail "$rows rows of work, not 2"
longest=$(awk -F, '$3 == "work" && $6 > m { m = $6 } END { print m + 0 }' "$scratch/history.csv")
total=$(awk -F, '$3 == "work" { t += $6 } END { print t + 0 }' "$scratch/history.csv")
[ "$longest" -lt "$ran" ] || fail "a row of work is $longest s long; the tray ran $ran s in all"
[ "$total" -ge $((ran - 5)) ] && [ "$total" -le $((ran + 1)) ] ||
  fail "$total s of work, while the tray ran $ran s"
seconds_of() { date -d "$1" +%s; }
first_end=$(awk -F, '$3 == "work" { print $2; exit }' "$scratch/history.csv")
second_start=$(awk -F, '$3 == "work" { n++; if (n == 2) print $1 }' "$scratch/history.csv")
jump=$(($(seconds_of "$second_start") - $(seconds_of "$first_end")))
[ "$jump" -ge 7190 ] && [ "$jump" -le 7210 ] || fail "the second row starts $jump s after the first"
echo "clock_step: two rows of work, $total s of the $ran s the tray ran; the clock's two hours lie between them"
