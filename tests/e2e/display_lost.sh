#!/usr/bin/env bash
# Logout by losing the display: the X server ends under the running tray process, before any
# signal, and the toolkit ends the process itself. The stretch of work open until then must be in
# the history, as after Quit. About 15 seconds.
# Usage: display_lost.sh <path to the kelvora executable>
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin display-lost
x_start_display 1024x768 "$scratch"
xvfb=${x_pids[0]}
export HOME="$scratch/home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
printf '%s' '{"buddy": "cat", "interval": 60}' >"$HOME/.kelvora_config.json"

fail() {
  echo "FAIL: $*" >&2
  cat "$scratch/kelvora.log" >&2
  exit 1
}

"$exe" >"$scratch/kelvora.log" 2>&1 &
tray=$!
x_track "$tray"
sleep 8
kill -0 "$tray" 2>/dev/null || fail "the tray process ended before the display did"
x_stop "$xvfb"
x_untrack "$xvfb"
x_wait_for 15 bash -c "! kill -0 $tray 2>/dev/null" || fail "the tray process outlived its display"
status=0
wait "$tray" || status=$?
x_untrack "$tray"
echo "display_lost: the tray process ended with status $status"

QT_QPA_PLATFORM=offscreen "$exe" --export-history >"$scratch/history.csv"
cat "$scratch/history.csv"
# One stretch of work from the first pass to the display's end: about 7 of the 8 seconds.
seconds=$(awk -F, '$3 == "work" { total += $6 } END { print total + 0 }' "$scratch/history.csv")
[ "$seconds" -ge 5 ] && [ "$seconds" -le 12 ] ||
  fail "the history holds $seconds s of work, not the 5 to 12 s the tray ran"
echo "display_lost: $seconds s of work written after the display went away"
