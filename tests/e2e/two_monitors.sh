#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A break on a desktop of two monitors side by side, read from the screen's pixels: the break
# screen on the primary (left) one, plain Navy on the right one; the right monitor removed and
# plugged in again mid-break is followed; "skip" closes every window and the process ends with
# status 0. On one monitor, the break screen is the only window.
# Usage: two_monitors.sh <path to the kelvora executable> [--screenshot <png file>]
#   --screenshot also saves the whole 2560x1024 desktop during the break into that file.
set -uo pipefail

exe=$(realpath "$1")
shot_file=""
if [ "${2:-}" = --screenshot ]; then shot_file=$(realpath -m "${3:?--screenshot needs a file}"); fi
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin monitors

fail() {
  echo "FAIL: $*" >&2
  for f in "$scratch"/kelvora-*.log; do
    [ -s "$f" ] && { echo "--- ${f##*/}"; cat "$f"; } >&2
  done
  exit 1
}

for tool in Xorg xrandr xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs it"
done

x_start_two_monitor_display "$scratch"
case $? in
  0) ;;
  2) if [ "$(id -u)" -ne 0 ]; then
       echo "SKIP: Xorg with the dummy driver did not start; it needs root here"
       exit 77
     fi
     fail "Xorg with the dummy driver did not start" ;;
  *) fail "the two monitors could not be set up with xrandr" ;;
esac

mkdir -p "$scratch/home"
printf '{\n  "buddy": "cat"\n}' >"$scratch/home/.kelvora_config.json"

start_break() {  # $1: seconds; sets kpid
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" QT_QPA_PLATFORM=xcb "$exe" \
    --overlay cat "$1" >"$scratch/kelvora-$1.log" 2>&1 &
  kpid=$!
  x_track "$kpid"
}

not_running() { ! kill -0 "$1" 2>/dev/null; }

wait_exit() {  # $1: seconds; sets status
  x_wait_for "$1" not_running "$kpid" || fail "kelvora did not end within $1 s"
  wait "$kpid"
  status=$?
  x_untrack "$kpid"
}

windows() { xdotool search --onlyvisible --pid "$kpid" 2>/dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }

LEFT=1280x1024+0+0
RIGHT=1280x1024+1280+0
NAVY='#19293E'
CAT_ORANGE='#F97316'

snap() { import -window root "$scratch/root.png"; }
# The distinct colours in a part ("WxH+X+Y") of the last picture, one per line.
colours_in() {
  convert "$scratch/root.png" -crop "$1" +repage -unique-colors txt:- |
    awk 'NR > 1 { print toupper($3) }'
}
only_navy() { [ "$(colours_in "$1")" = "$NAVY" ]; }
# Not grep -q: under pipefail, a reader that stops early fails the pipe it reads.
shows_cat() { colours_in "$1" | grep -cx "$CAT_ORANGE" >/dev/null; }

# The break screen with its cat on the left monitor, nothing but Navy on the right one.
both_covered() { snap && shows_cat "$LEFT" && only_navy "$RIGHT"; }
# The break screen on the left monitor, the bare desktop on the right one.
right_bare() { snap && shows_cat "$LEFT" && ! only_navy "$RIGHT" && ! shows_cat "$RIGHT"; }

# 1. A break: the break screen on the primary monitor, a Navy cover on the other.
start_break 120
x_wait_for 20 has_windows 2 || fail "not two windows for two monitors, but $(windows)"
x_wait_for 10 both_covered || fail "the two monitors do not show the break and Navy"
if [ -n "$shot_file" ]; then
  sleep 1  # the first countdown step after the opening frame, as a person sees it
  mkdir -p "$(dirname "$shot_file")"
  import -window root "$shot_file" || fail "could not save $shot_file"
  echo "saved $shot_file"
fi

# 2. The right monitor is unplugged: its cover closes, the break goes on.
x_remove_right_monitor || fail "xrandr could not remove the right monitor"
x_wait_for 10 has_windows 1 || fail "the cover stayed after its monitor left: $(windows) windows"
x_wait_for 10 right_bare || fail "the right half still shows a cover or the break"

# 3. Plugged in again: covered again.
x_add_right_monitor || fail "xrandr could not add the right monitor back"
x_wait_for 10 has_windows 2 || fail "the monitor plugged in again got no cover"
x_wait_for 10 both_covered || fail "the monitor plugged in again is not Navy"

# 4. "skip", pressed where it sits under the button on the primary: every window closes.
snap
# The box of whatever is not Navy in the band of the links, below the button (centred at
# 0.89 of the height): its left edge is where "skip" starts.
read -r sx sy sw sh < <(convert "$scratch/root.png" -crop 1280x60+0+880 +repage \
  -fill black -opaque "$NAVY" -trim -format '%[fx:page.x] %[fx:page.y] %w %h\n' info:)
[ "${sw:-0}" -gt 100 ] || fail "the links were not found under the button ($sx $sy $sw $sh)"
xdotool mousemove $((sx + 6)) $((880 + sy + sh / 2)) click 1
wait_exit 10
[ "$status" -eq 0 ] || fail "after skip the status was $status, not 0"
! grep -q snooze_until "$scratch/home/.kelvora_config.json" || fail "snooze was pressed, not skip"
snap
if shows_cat "$LEFT" || only_navy "$RIGHT"; then fail "a window is left on screen after skip"; fi

# 5. One monitor: the break screen alone, all the way to the end of a 2-second break.
x_remove_right_monitor || fail "xrandr could not remove the right monitor"
start_break 2
x_wait_for 20 has_windows 1 || fail "the break screen did not open on one monitor"
while kill -0 "$kpid" 2>/dev/null; do
  [ "$(windows)" -le 1 ] || fail "$(windows) windows on one monitor"
  sleep 0.1
done
wait_exit 5
[ "$status" -eq 0 ] || fail "after the countdown the status was $status, not 0"

echo "two monitors: passed (display $DISPLAY)"
