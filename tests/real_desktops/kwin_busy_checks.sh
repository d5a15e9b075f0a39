#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Busy signals on headless KWin (KDE Plasma): an XWayland xterm made full screen and back (EWMH on
# KWin's Xwayland), and, when Plasma's shell runs, its notification server's `Inhibited` turned on
# by an application's Inhibit call and off when that application lets go.
#
#   kwin_busy_checks.sh BUSY_PROBE
# Exit status 0 passed, 1 failed, 77 skipped (KWin or a tool it needs is not installed).
set -u
PROBE=$(realpath "${1:?usage: kwin_busy_checks.sh BUSY_PROBE}")
. "$(dirname "$0")/kwin_session.sh"
kwin_needs
kwin_start "$PROBE"
echo "Plasma's shell: $PLASMA"

busy_expect "nothing on screen" none
head -n1 "$W/probe.out"
grep -q "EWMH full screen" "$W/probe.out" || fail "the EWMH signal is not asked on KDE's Wayland"

setsid "${AS[@]}" xterm -title xwork -e sleep 600 >/dev/null 2>&1 &
SESSIONS+=("$!")
wait_for 10 eval "\"\${AS[@]}\" wmctrl -l 2>/dev/null | grep -q ' xwork\$'" || fail "the xterm did not appear"
"${AS[@]}" wmctrl -a xwork
busy_expect "a focused XWayland xterm" none
"${AS[@]}" wmctrl -r xwork -b add,fullscreen
busy_expect "the xterm full screen" fullscreen
# A native Wayland window (the probe's own) opened over it: what KWin then says on Xwayland.
echo "note: a native Wayland window over the full-screen xterm: $(busy_reading wayland 1 --window)"
"${AS[@]}" wmctrl -a xwork
"${AS[@]}" wmctrl -r xwork -b remove,fullscreen
busy_expect "the xterm out of full screen" none

if [ "$PLASMA" = yes ]; then
  # An application that asks Plasma to hold notifications back keeps it only while it is connected.
  cat > "$W/inhibit.py" <<'PY'
import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.call_sync("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
              "org.freedesktop.Notifications", "Inhibit",
              GLib.Variant("(ssa{sv})", ("org.kde.konsole", "presenting", {})),
              None, Gio.DBusCallFlags.NONE, 5000, None)
print("inhibited", flush=True)
sys.stdin.read()
PY
  busy_expect "Plasma's notifications, nothing held back" none
  coproc INHIBIT { "${AS[@]}" python3 "$W/inhibit.py" 2>&1; }
  read -r -t 10 line <&"${INHIBIT[0]}"
  [ "${line:-}" = inhibited ] || fail "Plasma's notification server did not take the Inhibit call: ${line:-}"
  busy_expect "Plasma's notifications held back (Inhibited true)" do_not_disturb
  eval "exec ${INHIBIT[1]}>&-"
  wait "$INHIBIT_PID" 2>/dev/null
  busy_expect "the application let go (Inhibited false)" none
else
  echo "note: no Plasma shell, so no notification server with Inhibited here"
fi

# What the signals that gave no answer said, once each.
echo "--- probe stderr ---"
sort -u "$W/probe.err" 2>/dev/null | tail -20
echo "busy: $([ "$FAILED" = 0 ] && echo passed || echo failed) in $(now) s"
exit "$FAILED"
