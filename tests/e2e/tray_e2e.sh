#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end, as a person sees it: the real program under its own Xvfb with a real XEmbed tray
# host (trayer). Without a tray it keeps running, says once where to find it, and a second start
# hands over; a tray that comes late gets the icon, and "Quit" clicked in the real menu ends it
# with status 0.
# Usage: tray_e2e.sh <path of the kelvora executable>
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin e2e

fail() {
  echo "FAIL: $*" >&2
  for f in "$scratch"/*.out "$scratch"/*.err; do
    [ -s "$f" ] && { echo "--- ${f##*/}"; cat "$f"; } >&2
  done
  exit 1
}

for tool in Xvfb trayer xdotool xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs it"
done

# A fresh home holding a chosen buddy, so no first-run picker shows.
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '{\n  "buddy": "banana"\n}' >"$scratch/home/.kelvora_config.json"

# kelvora in this test's session. No session bus: Qt then uses the XEmbed tray protocol that
# trayer speaks.
kelvora=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$scratch/home"
  XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb "$exe")

start_kelvora() {  # $1: name for its output files; sets kpid to kelvora's own pid
  "${kelvora[@]}" >"$scratch/$1.out" 2>"$scratch/$1.err" &
  kpid=$!
  x_track "$kpid"
}

not_running() { ! kill -0 "$1" 2>/dev/null; }

wait_exit() {  # $1: pid, $2: seconds; sets status, fails when the process is still running
  x_wait_for "$2" not_running "$1" || fail "kelvora (pid $1) did not end within $2 s"
  wait "$1"
  status=$?
  x_untrack "$1"
}

x_start_display 1024x768 "$scratch" || fail "Xvfb did not start"

# 1. No tray anywhere: it keeps running and, with no notification server either, says once on
# stderr that it runs and how to reach it. A second start hands over and ends at once; --quit
# ends the running copy.
start_kelvora no_tray
first=$kpid
said_running() { grep -q "Kelvora is running" "$scratch/no_tray.err"; }
x_wait_for 25 said_running || fail "without a tray nothing said that Kelvora is running"
sleep 2
kill -0 "$first" 2>/dev/null || fail "without a tray kelvora ended"
[ "$(grep -c "Kelvora is running" "$scratch/no_tray.err")" -eq 1 ] ||
  fail "without a tray the note on stderr was said more than once"
"${kelvora[@]}" --reset-timer >"$scratch/second.out" 2>"$scratch/second.err" ||
  fail "a second start did not end with status 0"
kill -0 "$first" 2>/dev/null || fail "the second start stopped the first"
# The reset ended a stretch of work: its row reaches the history through a writer process, and
# the tray process itself maps neither SQLite nor the windows' module.
history_written() { [ -s "$scratch/home/.local/share/kelvora/history.sqlite3" ]; }
x_wait_for 10 history_written || fail "the reset's row did not reach the history file"
if grep -E 'libsqlite3|libkelvora-screens' "/proc/$first/maps" >"$scratch/maps.err"; then
  fail "the tray process maps what only its children need"
fi
"${kelvora[@]}" --quit >"$scratch/quit.out" 2>"$scratch/quit.err" || fail "--quit did not end with status 0"
wait_exit "$first" 10
[ "$status" -eq 0 ] || fail "after --quit the status was $status, not 0"

# 2. The tray host starts a moment after the program, as a desktop's autostart often does.
start_kelvora tray
sleep 1
x_start_tray_host || fail "the tray host did not start"

# The window of kelvora that sits inside the tray host's panel, if any.
embedded_icon() {
  local win
  for win in $(xdotool search --pid "$kpid" 2>/dev/null); do
    if xwininfo -tree -id "$(x_panel_id)" 2>/dev/null | grep -q "$(printf '0x%x' "$win") "; then
      printf '0x%x\n' "$win"
      return 0
    fi
  done
  return 1
}

icon=""
for _ in $(seq 100); do
  icon=$(embedded_icon) && break
  kill -0 "$kpid" 2>/dev/null || fail "kelvora ended before its icon was embedded"
  sleep 0.1
done
[ -n "$icon" ] || fail "kelvora's icon was not embedded in the tray"
xwininfo -id "$icon" | grep -q "IsViewable" || fail "the tray icon is not shown"

sleep 2
kill -0 "$kpid" 2>/dev/null || fail "kelvora did not stay up"

# Opens the menu with a right click on the icon and waits for the popup.
geometry() {  # $1: window; prints x y width height on screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
read -r ix iy iw ih < <(geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
menu=""
for _ in $(seq 50); do
  for win in $(xdotool search --onlyvisible --pid "$kpid" 2>/dev/null); do
    read -r mx my mw mh < <(geometry "$win")
    if [ "$mh" -gt 60 ]; then
      menu=$win
      break 2
    fi
  done
  sleep 0.1
done
[ -n "$menu" ] || fail "the tray menu did not open"

# Five entries of equal height, no separators: "Quit" is the last fifth.
xdotool mousemove $((mx + mw / 2)) $((my + mh * 9 / 10))
sleep 0.3
xdotool click 1
wait_exit "$kpid" 10
[ "$status" -eq 0 ] || fail "after Quit the status was $status, not 0"
[ ! -s "$scratch/tray.out" ] || fail "kelvora wrote to stdout in the tray"
echo "tray e2e: passed (display $DISPLAY)"
