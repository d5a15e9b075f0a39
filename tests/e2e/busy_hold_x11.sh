#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program holds a due break while the focused window is full screen: openbox on a
# private Xvfb, an xterm made full screen by wmctrl, a one-minute interval. At 75 s no break screen
# has opened; once the xterm leaves full screen the break screen opens within a few seconds.
# Stops exactly what it started.
# Usage: busy_hold_x11.sh <path of the kelvora executable>
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

for tool in Xvfb openbox wmctrl xterm xdotool pgrep; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps installs it" >&2; exit 1; }
done

x_begin busy-hold

fail() {
  echo "FAIL: $*"
  for f in "$scratch"/*.out "$scratch"/*.err; do
    [ -s "$f" ] && { echo "--- ${f##*/}"; tail -n 20 "$f"; }
  done
  exit 1
}

# 1. A private home: a one-minute interval, no warning before the break.
mkdir -p "$scratch/home"
cat >"$scratch/home/.kelvora_config.json" <<'JSON'
{"buddy": "cat", "mode": "standard", "interval": 1, "break_duration": 1, "warn_before_break": false, "count_time_away": false}
JSON
x_start_display 1024x768 "$scratch" || fail "Xvfb did not start"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP SWAYSOCK XDG_CONFIG_HOME
export XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb
echo "ok: private home and runtime folder ($XDG_RUNTIME_DIR), display $DISPLAY"

# 2. openbox, a focused full-screen xterm, then kelvora.
openbox --sm-disable >"$scratch/openbox.out" 2>&1 &
x_track $!
x_wait_for 20 eval 'wmctrl -m >/dev/null 2>&1' || fail "openbox did not start"
xterm -title work -e sleep 600 &
x_track $!
x_wait_for 20 eval "wmctrl -l | grep -q ' work\$'" || fail "no xterm window"
wmctrl -a work
x_wait_for 10 eval '[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = work ]' ||
  fail "the xterm did not get the focus"
wmctrl -r work -b add,fullscreen
x_wait_for 10 eval 'xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q FULLSCREEN' ||
  fail "the xterm did not go full screen"
echo "ok: openbox runs; the xterm is focused and full screen"

HOME="$scratch/home" "$exe" >"$scratch/kelvora.out" 2>"$scratch/kelvora.err" &
kpid=$!
x_track "$kpid"
started=$SECONDS
echo "ok: kelvora started (pid $kpid)"

# The break screen: a process started as `kelvora --overlay ...` with this check's home (kelvora
# starts it detached, so it is not kelvora's child), or any window on this private display.
overlay_pid() {
  local p found=1
  for p in $(pgrep -f -- '--overlay'); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "HOME=$scratch/home"; then
      echo "$p"
      found=0
    fi
  done
  return $found
}
kelvora_window() { xdotool search --onlyvisible --class kelvora 2>/dev/null | head -n1 | grep .; }

# 3. The break falls due at 60 s; it is held while the xterm stays full screen.
while [ $((SECONDS - started)) -lt 75 ]; do
  kill -0 "$kpid" 2>/dev/null || fail "kelvora ended"
  opid=$(overlay_pid) && { x_track "$opid"; fail "a break screen (pid $opid) opened after $((SECONDS - started)) s over the full-screen xterm"; }
  win=$(kelvora_window) && fail "a Kelvora window ($win) opened after $((SECONDS - started)) s over the full-screen xterm"
  sleep 1
done
[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = work ] || fail "the xterm lost the focus"
echo "ok: at $((SECONDS - started)) s no break screen over the full-screen xterm"

# 4. Out of full screen: the held break opens within 5 s.
wmctrl -r work -b remove,fullscreen
left=$SECONDS
x_wait_for 5 overlay_pid >/dev/null || fail "no break screen within 5 s of leaving full screen"
opid=$(overlay_pid | head -n1)
x_track "$opid"
x_wait_for 5 kelvora_window >/dev/null || fail "the break screen process (pid $opid) shows no window"
echo "ok: the break screen (pid $opid) opened $((SECONDS - left)) s after the xterm left full screen"

# 5. Clean-up by the EXIT trap: every started pid, newest first.
echo "ok: stopping what this check started"
