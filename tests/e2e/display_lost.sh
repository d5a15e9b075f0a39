#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Logout by losing the display: the display server (Xvfb, or a headless weston for Wayland) ends
# under the running tray process, before any signal, and the toolkit ends the process itself. The
# stretch of work open until then must be in the history, as after Quit. About 15 seconds.
# Usage: display_lost.sh <path to the kelvora executable> [x11|wayland]
set -euo pipefail

exe=$(realpath "$1")
session=${2:-x11}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin display-lost
export HOME="$scratch/home"
unset XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
printf '%s' '{"buddy": "cat", "interval": 60}' >"$HOME/.kelvora_config.json"

fail() {
  echo "FAIL: $*" >&2
  cat "$scratch/kelvora.log" >&2
  exit 1
}

if [ "$session" = wayland ]; then
  command -v weston >/dev/null || fail "weston is missing; scripts/install-deps installs it"
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset DISPLAY
  weston --backend=headless-backend.so --socket=wayland-kelvora --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
  server=$!
  x_track "$server"
  x_wait_for 20 test -S "$XDG_RUNTIME_DIR/wayland-kelvora" || fail "weston did not start"
  export WAYLAND_DISPLAY=wayland-kelvora QT_QPA_PLATFORM=wayland
else
  x_start_display 1024x768 "$scratch"
  server=${x_pids[0]}
  export QT_QPA_PLATFORM=xcb
fi

"$exe" >"$scratch/kelvora.log" 2>&1 &
tray=$!
x_track "$tray"
sleep 8
kill -0 "$tray" 2>/dev/null || fail "the tray process ended before the display did"
x_stop "$server"
x_untrack "$server"
x_wait_for 15 bash -c "! kill -0 $tray 2>/dev/null" || fail "the tray process outlived its display"
status=0
wait "$tray" || status=$?
x_untrack "$tray"
echo "display_lost ($session): the tray process ended with status $status"

QT_QPA_PLATFORM=offscreen "$exe" --export-history >"$scratch/history.csv"
cat "$scratch/history.csv"
# One stretch of work from the first pass to the display's end: about 7 of the 8 seconds.
seconds=$(awk -F, '$3 == "work" { total += $6 } END { print total + 0 }' "$scratch/history.csv")
[ "$seconds" -ge 5 ] && [ "$seconds" -le 12 ] ||
  fail "the history holds $seconds s of work, not the 5 to 12 s the tray ran"
echo "display_lost ($session): $seconds s of work written after the display went away"
