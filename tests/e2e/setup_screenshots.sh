#!/usr/bin/env bash
# Takes the screenshots of the settings window (standard and pomodoro) and of the first-run
# picker from the real program on a private 1920x1080 Xvfb, into docs/screenshots/.
# Usage: setup_screenshots.sh <path to the kelvora executable> [output folder]
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath "${2:-$here/../../docs/screenshots}")
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/e2e/shoot.sh
source "$here/shoot.sh"

x_begin shots
mkdir -p "$out"
x_start_display 1920x1080 "$scratch"

shoot '{"buddy": "puppy", "mode": "standard", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-standard.png --settings
shoot '{"buddy": "cat", "mode": "pomodoro", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-pomodoro.png --settings
shoot '' '^Kelvora$' root picker.png
