#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A half-finished install, as a new user meets it: the screens' module is gone from an installed
# copy of the program. The running copy says so where the user looks (one notification, caught
# by a fake notification server on a private session bus), one line on stderr, and --status says
# the break is due and waiting rather than a full interval away; the break is tried again a
# minute later without a second line. Settings… tells the same way, and a first start, which
# needs the module for its picker, says why and ends with status 1.
# Usage: missing_module.sh <cmake> <build folder> <session_peer>
set -uo pipefail

cmake=$1 build=$(realpath "$2") peer=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin missing-module

fail() {
  echo "FAIL: $*" >&2
  for f in "$scratch"/*.out "$scratch"/*.err; do
    [ -s "$f" ] && { echo "--- ${f##*/}"; cat "$f"; } >&2
  done
  exit 1
}

for tool in Xvfb dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs it"
done

# An installed copy, never the build tree itself: the installed program finds its modules beside
# it ($ORIGIN/../lib/.../kelvora), so renaming one there breaks only the copy.
DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >"$scratch/install.out" 2>&1 ||
  fail "cmake --install failed"
exe="$scratch/root/usr/bin/kelvora"
module=$(find "$scratch/root/usr" -name libkelvora-screens.so -print -quit)
[ -x "$exe" ] && [ -n "$module" ] || fail "the installed copy has no program or no screens' module"
mv "$module" "$module.moved" || fail "could not move the copy's module away"

x_start_display 1024x768 "$scratch" || fail "Xvfb did not start"

# A private session bus with a fake notification server that prints each notification.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus" \
  >"$scratch/dbus.out" 2>&1 &
x_track $!
x_wait_for 20 test -s "$scratch/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
# The server ends when its input does: it reads from a pipe this script holds open.
mkfifo "$scratch/peer.in"
exec 4<>"$scratch/peer.in"
"$peer" notifications <&4 >"$scratch/notifications.out" 2>"$scratch/notifications.err" &
x_track $!
x_wait_for 20 grep -q . "$scratch/notifications.out" ||
  fail "the fake notification server did not start"

mkdir -p "$scratch/home"
# A one-minute interval and no notice before the break: the only notifications are the fault's.
printf '%s' '{"buddy": "cat", "interval": 1, "break_duration": 1, "warn_before_break": false}' \
  >"$scratch/home/.kelvora_config.json"
kelvora=(env -u XDG_CONFIG_HOME HOME="$scratch/home" QT_QPA_PLATFORM=xcb "$exe")

notes() {  # $1: a summary; the number of notifications with it
  grep -c "\"summary\":\"$1\"" "$scratch/notifications.out"
}
told_break() { [ "$(notes "Kelvora cannot show its break screen")" -ge 1 ]; }
lines() {  # $1: a file, $2: text; how many lines hold it
  grep -c "$2" "$1"
}

# 1. At start the tray checks the module and tells of it once.
"${kelvora[@]}" >"$scratch/tray.out" 2>"$scratch/tray.err" &
kpid=$!
x_track "$kpid"
x_wait_for 20 told_break || fail "no notification told that the break screen cannot be shown"
grep "cannot show its break screen" "$scratch/notifications.out" | grep -q \
  'libkelvora-screens.so. Reinstall Kelvora.' || fail "the notification does not say what is wrong"
status=$("${kelvora[@]}" --status 2>"$scratch/status.err")
case $status in "next break in "*) ;; *) fail "before the break, --status said \"$status\"" ;; esac

# 2. The break falls due at 60 s and cannot be shown: it stays due, and the user is not told
# again of what they already know.
due=$((SECONDS + 75))
status_due() {
  status=$("${kelvora[@]}" --status 2>>"$scratch/status.err")
  [[ $status == "break due, not shown: trying again in "* ]]
}
x_wait_for 80 status_due || fail "once due, --status said \"$status\", not that the break waits"
echo "at the due break: $status"
# 3. Past the first try again (a minute after the due point): still one of each.
while [ "$SECONDS" -lt "$((due + 60))" ]; do
  kill -0 "$kpid" 2>/dev/null || fail "the tray ended"
  sleep 1
done
status_due || fail "after the second try, --status said \"$status\""
echo "after the second try: $status"
[ "$(notes "Kelvora cannot show its break screen")" -eq 1 ] ||
  fail "the fault was told $(notes "Kelvora cannot show its break screen") times, not once"
[ "$(lines "$scratch/tray.err" "cannot show the break screen")" -eq 1 ] ||
  fail "stderr told the fault $(lines "$scratch/tray.err" "cannot show the break screen") times, not once"
grep -q "libkelvora-screens.so is missing; reinstall Kelvora" "$scratch/tray.err" ||
  fail "the stderr line does not say what is wrong"
grep -q libkelvora-screens "/proc/$kpid/maps" && fail "the tray process mapped the screens' module"

# 4. Settings… asked for (a second start hands the request over) tells the same way.
"${kelvora[@]}" --show-settings >"$scratch/settings.out" 2>"$scratch/settings.err" ||
  fail "the hand-over of Settings… failed"
told_settings() { [ "$(notes "Kelvora cannot open its settings")" -ge 1 ]; }
x_wait_for 10 told_settings || fail "Settings… with the module gone told nothing"
"${kelvora[@]}" --quit >/dev/null 2>&1 || fail "--quit did not end with status 0"
x_wait_for 10 eval '! kill -0 $kpid 2>/dev/null' || fail "the tray did not end"
x_untrack "$kpid"

# 5. A first start, with no buddy chosen: the picker needs the module, so it says why and ends.
rm "$scratch/home/.kelvora_config.json"
"${kelvora[@]}" >"$scratch/first.out" 2>"$scratch/first.err" &
fpid=$!
x_track "$fpid"
x_wait_for 20 eval '! kill -0 $fpid 2>/dev/null' || fail "a first start with the module gone did not end"
wait "$fpid"
first_status=$?
x_untrack "$fpid"
[ "$first_status" -eq 1 ] || fail "a first start with the module gone ended with $first_status, not 1"
[ "$(notes "Kelvora cannot start")" -eq 1 ] || fail "a first start with the module gone told nothing"
[ "$(wc -l <"$scratch/first.err")" -eq 1 ] || fail "a first start did not say why in one line"
grep -q "cannot show the buddy picker" "$scratch/first.err" || fail "a first start's line does not say why"
echo "missing_module: all checks passed"
