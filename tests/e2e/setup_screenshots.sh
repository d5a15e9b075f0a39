#!/usr/bin/env bash
# Takes the screenshots of the settings window (standard, pomodoro, with work hours) and of the first-run
# picker from the real program on a private 1920x1080 Xvfb, into docs/screenshots/.
# Usage: setup_screenshots.sh <path to the kelvora executable> [output folder]
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath "${2:-$here/../../docs/screenshots}")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin shots
mkdir -p "$out"
x_start_display 1920x1080 "$scratch"

# Runs kelvora with a fresh home holding `config` (none when empty) and the given arguments,
# waits for its window titled `title`, and saves a picture of `what` (a window id or "root").
shoot() {
  local config=$1 title=$2 what=$3 file=$4
  shift 4
  local home="$scratch/home-$file"
  mkdir -p "$home"
  [ -z "$config" ] || printf '%s' "$config" >"$home/.kelvora_config.json"
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=xcb "$exe" "$@" \
    >"$scratch/kelvora.log" 2>&1 &
  local pid=$!
  x_track "$pid"
  x_wait_for 30 xdotool search --onlyvisible --name "$title" >/dev/null || {
    cat "$scratch/kelvora.log" >&2
    return 1
  }
  sleep 1.5  # let the first paint settle
  local id
  id=$(xdotool search --onlyvisible --name "$title" | head -n1)
  if [ "$what" = root ]; then import -window root "$out/$file"; else import -window "$id" "$out/$file"; fi
  x_stop "$pid"
  x_untrack "$pid"
  echo "saved $out/$file"
}

shoot '{"buddy": "puppy", "mode": "standard", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-standard.png --settings
shoot '{"buddy": "cat", "mode": "pomodoro", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-pomodoro.png --settings
shoot '{"buddy": "banana", "mode": "standard", "interval": 50, "break_duration": 5, "work_hours": {"days": ["mon", "tue", "wed", "thu"], "from": "08:30", "to": "16:00"}}' \
  '^Kelvora — Settings$' window settings-work-hours.png --settings
shoot '' '^Kelvora$' root picker.png
