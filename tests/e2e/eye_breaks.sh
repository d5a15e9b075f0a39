#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Eye breaks every minute in a real session on a private Xvfb with a tray host, the pointer
# moving now and then as someone at work moves it: the eye break's screen comes at about 60 s,
# closes by itself 20 s later, --status counts to the next one, and after Quit
# `kelvora --export-history` holds its row. About a minute and a half.
# Usage: eye_breaks.sh <path to the kelvora executable>
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin eye-breaks
fail() {
  echo "FAIL: $*" >&2
  cat "$scratch/kelvora.log" >&2 2>/dev/null
  exit 1
}
for tool in Xvfb xdotool trayer; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
x_start_display 1366x768 "$scratch" || fail "Xvfb did not start"
x_start_tray_host || fail "the tray host did not start"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
printf '%s' '{"buddy": "puppy", "mode": "standard", "interval": 60, "break_duration": 2,
  "eye_breaks": {"every": 1, "seconds": 20}}' >"$HOME/.kelvora_config.json"

"$exe" >>"$scratch/kelvora.log" 2>&1 &
tray=$!
x_track "$tray"
start=$SECONDS

# The eye break's screen: a visible window called Kelvora, from a child started as an eye break.
eye_screen() {
  xdotool search --onlyvisible --name '^Kelvora$' >/dev/null 2>&1 &&
    pgrep -f -- "--eye-break puppy 20" >/dev/null
}
# The pointer moves every second or so, away from the screen's buttons: no time away.
shown="" closed=""
while ((SECONDS - start < 120)); do
  xdotool mousemove $((RANDOM % 40 + 10)) $((RANDOM % 40 + 10))
  if [ -z "$shown" ] && eye_screen; then shown=$((SECONDS - start)); fi
  if [ -n "$shown" ] && ! eye_screen; then
    closed=$((SECONDS - start))
    break
  fi
  sleep 1
done
[ -n "$shown" ] || fail "no eye break's screen within 120 s"
((shown >= 55 && shown <= 70)) || fail "the eye break's screen came at ${shown} s, not at about 60 s"
[ -n "$closed" ] || fail "the eye break's screen did not close by itself"
((closed - shown >= 17 && closed - shown <= 25)) ||
  fail "the eye break's screen was open $((closed - shown)) s, not 20 s"
status=$("$exe" --status)
[[ "$status" == "next break in "*"; eye break in "* ]] || fail "--status said \"$status\""

"$exe" --quit >>"$scratch/kelvora.log" 2>&1
x_wait_for 15 bash -c "! kill -0 $tray 2>/dev/null" || fail "the tray process did not quit"
x_untrack "$tray"
"$exe" --export-history >"$scratch/history.csv" || fail "--export-history failed"
cat "$scratch/history.csv"
grep -q ',eye_break,completed,20,' "$scratch/history.csv" || fail "no row of the eye break"
# The eye break ended no stretch of work: one work row from the start to the Quit.
[ "$(grep -c ',work,,' "$scratch/history.csv")" = 1 ] || fail "the eye break ended a work stretch"
echo "eye_breaks: screen at ${shown} s, closed at ${closed} s; status \"$status\"; row written"
