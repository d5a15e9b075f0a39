#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the History window's screenshots from the real program over a fixture of 14 days, on a
# private 1366x768 Xvfb: the window alone (history.png) and the whole screen around it
# (history-1366x768.png), into docs/screenshots/.
# Usage: history_screenshot.sh <path to kelvora-history> [output folder]
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath "${2:-$here/../../docs/screenshots}")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin history-shot
mkdir -p "$out" "$scratch/home/.local/share/kelvora"
x_start_display 1366x768 "$scratch"
python3 "$here/history_fixture.py" "$scratch/home/.local/share/kelvora/history.sqlite3"

env -u DBUS_SESSION_BUS_ADDRESS -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=xcb "$exe" \
  >"$scratch/history.log" 2>&1 &
pid=$!
x_track "$pid"
x_wait_for 30 xdotool search --onlyvisible --name '^Kelvora — History$' >/dev/null || {
  cat "$scratch/history.log" >&2
  exit 1
}
id=$(xdotool search --onlyvisible --name '^Kelvora — History$' | head -n1)
xdotool windowmove "$id" 0 0
sleep 1.5  # let the first paint settle
import -window "$id" "$out/history.png"
import -window root "$out/history-1366x768.png"
xwininfo -id "$id" | grep -E 'Width|Height'
echo "saved $out/history.png and $out/history-1366x768.png"
