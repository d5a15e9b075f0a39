#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Time away, as a person meets it, on two private X servers at once (idle time is per server):
# on one nobody touches anything, on the other the pointer moves every few seconds. With a
# six-minute interval and two-minute breaks, five minutes without input start the count again,
# so the untouched session gets no break at six minutes while the busy one gets it on time.
# About seven minutes: run by `make test-desktops`, not `make test`.
# Usage: time_away.sh <path of the kelvora executable>
set -uo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=x_session.sh
source "$here/x_session.sh"
x_begin time-away

fail() {
  echo "FAIL: $*" >&2
  for f in "$scratch"/*/kelvora.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; } >&2; done
  exit 1
}
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is missing"; done

declare -A display
for who in away busy; do
  mkdir -p "$scratch/$who/home"
  printf '{\n  "buddy": "cat",\n  "interval": 6,\n  "break_duration": 2\n}' \
    >"$scratch/$who/home/.kelvora_config.json"
  x_start_display 1024x768 "$scratch/$who" || fail "Xvfb did not start"
  display[$who]=$DISPLAY
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/$who/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$exe" >"$scratch/$who/kelvora.out" \
    2>"$scratch/$who/kelvora.err" &
  x_track $!
done

# A break screen is a visible window called Kelvora (no tray runs, so there is no icon).
break_shown() { DISPLAY=${display[$1]} xdotool search --onlyvisible --name '^Kelvora$' >/dev/null 2>&1; }

start=$SECONDS
busy_break=""
while ((SECONDS - start < 400)); do
  DISPLAY=${display[busy]} xdotool mousemove $((RANDOM % 800 + 100)) $((RANDOM % 600 + 100))
  if [ -z "$busy_break" ] && break_shown busy; then busy_break=$((SECONDS - start)); fi
  break_shown away && fail "a break came after $((SECONDS - start)) s without input"
  sleep 3
done
[ -n "$busy_break" ] || fail "the busy session got no break within 400 s"
((busy_break >= 355 && busy_break <= 375)) || fail "the busy session's break came at ${busy_break} s, not at 360 s"
grep -q "idle" "$scratch/away/kelvora.err" && fail "the X server's idle time was not found"
echo "time away: passed (busy break at ${busy_break} s; none in 400 s without input)"
