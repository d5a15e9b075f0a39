#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Full screen under a real EWMH window manager: openbox on a private Xvfb, xterm windows made full
# screen and back by wmctrl, read by busy_probe as the timer would. Stops what it started.
# Usage: busy_x11_test.sh <busy_probe executable> <kelvora executable>
set -uo pipefail

probe=$(realpath "$1")
kelvora=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/../e2e/x_session.sh"

for tool in Xvfb openbox wmctrl xterm; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps installs it" >&2; exit 1; }
done

x_begin busy
x_start_display 1024x768 "$scratch" || exit 1
# No session bus and no desktop name: the X11 signal is the only one asked.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP SWAYSOCK
export XDG_SESSION_TYPE=x11 QT_QPA_PLATFORM=xcb

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
x_track $!
x_wait_for 20 wmctrl -m >/dev/null 2>&1 || { echo "FAIL: openbox did not start" >&2; exit 1; }

# xterm with the title given (and more arguments); waits until the window manager manages it.
start_xterm() {
  local title=$1
  shift
  xterm -title "$title" "$@" -e sleep 600 &
  x_track $!
  x_wait_for 20 eval "wmctrl -l | grep -q ' $title\$'" || { echo "FAIL: no window '$title'" >&2; exit 1; }
}

# The focused window is the one titled $1, and its full-screen state is $2 (add or remove).
focus() {
  wmctrl -a "$1"
  x_wait_for 10 eval "[ \"\$(xdotool getactivewindow getwindowname 2>/dev/null)\" = '$1' ]" ||
    fail "'$1' did not get the focus"
}
fullscreen() { wmctrl -r "$1" -b "$2,fullscreen"; }

# expect WHAT EXPECTED [probe args]: one reading (after the window manager has caught up).
expect() {
  local what=$1 expected=$2 got
  shift 2
  sleep 0.3
  got=$("$probe" "$@" 2>>"$scratch/probe.err" | sed -n 's/^busy: //p' | tail -n1)
  if [ "$got" = "$expected" ]; then
    echo "ok: $what: $got"
  else
    fail "$what: read '$got', not '$expected'"
  fi
}

start_xterm work
start_xterm other

focus work
expect "a focused plain window" none
fullscreen work add
expect "the focused window full screen" fullscreen
focus other
expect "a full-screen window without the focus" none
focus work
expect "the full-screen window focused again" fullscreen
fullscreen work remove
expect "the window out of full screen" none

# Our own windows: one told by its class, one by its process (the probe's own window).
start_xterm ours -class Kelvora
focus ours
fullscreen ours add
expect "a full-screen window of class Kelvora" none
# The probe's window must take the focus from a full-screen window that holds.
focus work
fullscreen work add
expect "(before the probe's window) a full-screen work window" fullscreen
expect "the probe's own full-screen window" none 1 --window
x_wait_for 10 eval "! wmctrl -l | grep -q \"busy probe window\"" || fail "the probe's window stayed"

# The real break screen over the full-screen work window: it takes the focus, full screen.
HOME="$scratch" "$kelvora" --overlay cat 20 >"$scratch/overlay.log" 2>&1 &
x_track $!
overlay_focused() {
  local props
  props=$(xprop -id "$(xdotool getactivewindow 2>/dev/null)" WM_CLASS _NET_WM_STATE 2>/dev/null)
  grep -qi '"kelvora"' <<<"$props" && grep -q _NET_WM_STATE_FULLSCREEN <<<"$props"
}
if x_wait_for 15 overlay_focused; then
  expect "Kelvora's break screen, focused and full screen" none
else
  fail "the break screen did not take the focus full screen"
fi

if [ $failed -ne 0 ]; then
  echo "--- probe stderr"; cat "$scratch/probe.err"
  exit 1
fi
