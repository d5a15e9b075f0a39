#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A real session on a private Xvfb, recorded in the history: a break that runs out, one ended
# with "Done — back to work", one skipped, and over five minutes without input while the tray
# process runs; then Quit. `kelvora --export-history` must show each as its row. About 6 minutes.
# Usage: history_session.sh <path to the kelvora executable>
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin history-session
x_start_display 1366x768 "$scratch"
export HOME="$scratch/home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
printf '%s' '{"buddy": "cat", "mode": "standard", "interval": 60, "break_duration": 2}' \
  >"$HOME/.kelvora_config.json"

# A break screen that the user ends by clicking at ($1, $2), a point of the 1366x768 screen.
break_ended_by_click() {
  "$exe" --overlay "$1" 120 >>"$scratch/kelvora.log" 2>&1 &
  local pid=$!
  x_track "$pid"
  x_wait_for 30 xdotool search --onlyvisible --name '^Kelvora$' >/dev/null
  sleep 1
  xdotool mousemove "$2" "$3" click 1
  x_wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
  x_untrack "$pid"
}

"$exe" --overlay cat 3 >>"$scratch/kelvora.log" 2>&1
break_ended_by_click puppy 683 652  # "Done — back to work", as this screen size places it
break_ended_by_click banana 617 722 # "skip", the left word of the links below it

"$exe" >>"$scratch/kelvora.log" 2>&1 &
tray=$!
x_track "$tray"
sleep 330  # no input: time away from 300 seconds
xdotool mousemove 10 10
sleep 3
"$exe" --quit >>"$scratch/kelvora.log" 2>&1
x_wait_for 15 bash -c "! kill -0 $tray 2>/dev/null"

"$exe" --export-history | tee "$scratch/history.csv"
fail=0
for row in ',break,completed,3,' ',break,done,120,' ',break,skipped,120,' ',time_away,idle,,' ',work,,,'; do
  grep -q -- "$row" "$scratch/history.csv" || { echo "missing a row with $row" >&2; fail=1; }
done
[ "$fail" = 0 ] || { cat "$scratch/kelvora.log" >&2; exit 1; }
echo "history_session: every row is there"
