#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Busy signals on headless sway: a foot terminal and an XWayland xterm made full screen by
# swaymsg, an idle inhibitor, and full-screen windows of our own, read through sway's IPC by
# busy_probe as the timer reads them.
#
#   sway_busy_checks.sh BUSY_PROBE
# Exit status 0 passed, 1 failed, 77 skipped (sway or a tool it needs is not installed).
set -u
PROBE=$(realpath "${1:?usage: sway_busy_checks.sh BUSY_PROBE}")
. "$(dirname "$0")/sway_session.sh"
desk_needs
command -v xterm >/dev/null 2>&1 || { echo "skipped: xterm is not installed"; exit 77; }

# The session copies the program it is given; here that is the probe.
desk_start "$PROBE" 1 no '{}'
desk_work_window
export XDG_CURRENT_DESKTOP=sway

on() { sw "[title=\"$1\"]" "${@:2}" >/dev/null; }

busy_expect "a focused foot window" none
grep -q "signals: sway IPC" "$W/probe.out" || fail "sway's IPC is not among the signals: $(head -1 "$W/probe.out")"
echo "$(head -1 "$W/probe.out")"
on "work window" fullscreen enable
busy_expect "foot full screen (swaymsg fullscreen)" fullscreen
on "work window" fullscreen disable
busy_expect "foot out of full screen" none
on "work window" inhibit_idle open
busy_expect "foot with an idle inhibitor, as a music player holds" none
on "work window" inhibit_idle none

# An X client under XWayland.
setsid "${AS[@]}" xterm -title xwork -e sleep 600 >/dev/null 2>&1 &
SESSIONS+=("$!")
wait_for 10 eval "desk_windows | grep -q \"'xwork' .*focused=True\"" || fail "the xterm did not get the focus"
on xwork fullscreen enable
busy_expect "an XWayland xterm full screen" fullscreen
# own_window QPA: the probe's own window, seen focused and full screen in sway's tree while it reads.
own_window() {
  local got
  busy_reading "$1" 4 --window > "$W/own.reading" &
  wait_for 5 eval "desk_windows | grep -q \"'busy probe window' .*fullscreen=True focused=True\"" ||
    { fail "the probe's own window ($1) was not focused full screen"; desk_windows; }
  wait $!
  got=$(cat "$W/own.reading")
  if [ "$got" = none ]; then
    echo "ok: our own full-screen window ($1) over it: $got"
  else
    fail "our own full-screen window ($1) over it: read '$got', not 'none'"
  fi
}
own_window wayland
own_window xcb
on xwork fullscreen disable
busy_expect "the xterm out of full screen" none

echo "--- windows at $(now) s ---"
desk_windows
# What the signals that gave no answer said, once each.
echo "--- probe stderr ---"
sort -u "$W/probe.err" 2>/dev/null | tail -20
echo "busy: $([ "$FAILED" = 0 ] && echo passed || echo failed) in $(now) s"
exit "$FAILED"
