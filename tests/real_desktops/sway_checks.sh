#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real Wayland desktop: headless sway with swaybar as the tray, one check a run.
#
#   sway_checks.sh KELVORA CHECK
#     tray_on_time     the tray is there first: kelvora's StatusNotifierItem is registered
#     tray_late        swaybar (the tray) starts 4 s after kelvora: the item comes within 5 s of it
#     no_tray          no tray at all: kelvora keeps running, and the break due after one minute
#                      comes on time, full screen on both outputs
#     second_start     a second start exits 0 and the running copy opens its settings window; two
#                      more starts leave one settings window
#     outputs_wayland  a break over a focused work window on two outputs, native Wayland: the break
#                      screen on one, the Navy cover on the other, both full screen and on top
#     outputs_xcb      the same through XWayland
# Exit status 0 passed, 1 failed, 77 skipped (sway or a tool it needs is not installed).
set -u
KELVORA=$(realpath "${1:?usage: sway_checks.sh KELVORA CHECK}")
CHECK=${2:?usage: sway_checks.sh KELVORA CHECK}
. "$(dirname "$0")/sway_session.sh"
desk_needs

CONFIG='{"buddy": "cat", "mode": "standard", "interval": 60, "break_duration": 1, "snooze_until": null}'
show() {
  echo "--- windows at $(now) s ---"
  desk_windows
}

# wait_for SECONDS COMMAND...: true as soon as COMMAND succeeds, polled every 0.2 s.

# True when a tray item belongs to a process of the kelvora started as NAME.
item_of() {
  local pid sid
  sid=$(eval echo "\$K_$1")
  for pid in $(desk_tray_pids); do
    [ "$(ps -o sid= -p "$pid" | tr -d ' ')" = "$sid" ] && return 0
  done
  return 1
}

running() { kill -0 "$(eval echo "\$K_$1")" 2>/dev/null; }

# An overlay window, full screen and visible, on every output named.
break_on() {
  local windows output
  windows=$(desk_windows)
  for output in "$@"; do
    grep -q "^$output .*fullscreen=True .*visible=True .*role=overlay" <<<"$windows" || return 1
  done
}

settings_windows() { desk_windows | grep -c "'Kelvora — Settings' .*role=settings"; }

case "$CHECK" in
tray_on_time | tray_late)
  bar=yes
  [ "$CHECK" = tray_late ] && bar=late
  desk_start "$KELVORA" 1 "$bar" "$CONFIG"
  T0=$(date +%s.%N)
  desk_kelvora tray
  if [ "$bar" = late ]; then
    sleep 4
    running tray || fail "kelvora ended before the tray came"
    desk_bar_go
    echo "swaybar (the tray) started at $(now) s"
  fi
  if wait_for 5 item_of tray; then
    echo "kelvora's StatusNotifierItem registered at $(now) s"
  else
    fail "no StatusNotifierItem of kelvora 5 s after the tray came"
  fi
  running tray || fail "kelvora is not running at $(now) s"
  ;;
no_tray)
  desk_start "$KELVORA" 2 no "${CONFIG/\"interval\": 60/\"interval\": 1}"
  T0=$(date +%s.%N)
  desk_kelvora tray
  # Before the break falls due nothing is on screen; the check is made every few seconds.
  if POLL=1 wait_for 55 break_on HEADLESS-1; then
    fail "a break at $(now) s, before its minute was up"
  fi
  running tray || fail "kelvora ended by $(now) s with no tray"
  if wait_for 15 break_on HEADLESS-1 HEADLESS-2; then
    echo "break full screen on both outputs at $(now) s"
  else
    fail "no break full screen on both outputs by $(now) s"
  fi
  running tray || fail "kelvora is not running at $(now) s"
  ;;
second_start)
  desk_start "$KELVORA" 1 yes "$CONFIG"
  T0=$(date +%s.%N)
  desk_kelvora first
  wait_for 5 item_of first || echo "note: no tray item of the first copy after 5 s"
  running first || fail "the first copy is not running at $(now) s"
  for n in second third fourth; do
    desk_kelvora "$n"
    pid=$(eval echo "\$K_$n")
    if wait_for 5 eval "! kill -0 $pid 2>/dev/null"; then
      wait "$pid"
      rc=$?
      echo "the $n start exited with $rc at $(now) s"
      [ "$rc" = 0 ] || fail "the $n start exited with $rc: $(cat "$W/$n.err")"
    else
      fail "the $n start still runs 5 s later"
    fi
    if [ "$n" = second ]; then
      wait_for 5 eval '[ "$(settings_windows)" -ge 1 ]' ||
        fail "no settings window 5 s after the second start"
    fi
  done
  sleep 2
  count=$(settings_windows)
  [ "$count" = 1 ] || fail "$count settings windows after four starts, not one"
  running first || fail "the first copy is not running at $(now) s"
  ;;
outputs_wayland | outputs_xcb)
  # Natively both windows are full screen in sway's tree. Through XWayland the cover is a window
  # sway does not manage (it is in no tree), so it is found by the colour it gives its output.
  qpa=${CHECK#outputs_}
  shell=xdg_shell
  outputs=(HEADLESS-1 HEADLESS-2)
  if [ "$qpa" = xcb ]; then
    shell=xwayland
    outputs=(HEADLESS-1)
  fi
  desk_start "$KELVORA" 2 yes "$CONFIG"
  desk_work_window
  export QT_QPA_PLATFORM=$qpa
  T0=$(date +%s.%N)
  desk_kelvora overlay --overlay cat 20
  navy_on_2() { [ "$(desk_colour HEADLESS-2)" = "$NAVY" ]; }
  if wait_for 10 break_on "${outputs[@]}" && wait_for 3 navy_on_2; then
    echo "break on both outputs at $(now) s"
    fp=$(awk '/^first-paint /{print $2; exit}' "$W/overlay.out")
    [ -n "$fp" ] && echo "first frame $(awk "BEGIN{printf \"%.2f\", $fp / 1e6 - $T0}") s after start"
  else
    fail "no break full screen over both outputs 10 s after start"
  fi
  sleep 1
  windows=$(desk_windows)
  grep -q "^HEADLESS-1 'work window' .*visible=False" <<<"$windows" ||
    fail "the work window is still visible on HEADLESS-1"
  grep "role=overlay" <<<"$windows" | grep -q "fullscreen=False" &&
    fail "a break window that is not full screen"
  n=$(grep -c "role=overlay" <<<"$windows")
  [ "$n" = ${#outputs[@]} ] || fail "$n break windows in sway's tree, not ${#outputs[@]}"
  grep "role=overlay" <<<"$windows" | grep -qv "shell=$shell" && fail "a break window is not a $shell one"
  grep -q "^HEADLESS-1 .*focused=True .*role=overlay" <<<"$windows" ||
    fail "the break screen on HEADLESS-1 does not have the focus"
  c1=$(desk_colour HEADLESS-1)
  c2=$(desk_colour HEADLESS-2)
  [ "$c2" = "$NAVY" ] || fail "HEADLESS-2 is #$c2 on average, not the Navy cover #$NAVY"
  echo "mean colours: HEADLESS-1 #$c1, HEADLESS-2 #$c2"
  ;;
*)
  echo "unknown check: $CHECK"
  exit 2
  ;;
esac

show
if [ "$FAILED" != 0 ]; then
  for f in "$W"/*.err; do
    [ -s "$f" ] && { echo "--- $(basename "$f") ---"; tail -20 "$f"; }
  done
fi
echo "$CHECK: $([ "$FAILED" = 0 ] && echo passed || echo failed) in $(now) s"
exit "$FAILED"
