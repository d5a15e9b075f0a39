#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the screenshots of the settings window (standard, pomodoro, with work hours, the Tips page) and of the first-run
# picker from the real program on a private 1920x1080 Xvfb, into docs/screenshots/.
# Usage: setup_screenshots.sh <path to the kelvora executable> [output folder]
set -euo pipefail

# shellcheck source=tests/e2e/shoot.sh
source "$(dirname "$0")/shoot.sh"
shots_begin shots 1920x1080 "$@"

shoot '{"buddy": "puppy", "mode": "standard", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-standard.png --settings
shoot '{"buddy": "cat", "mode": "pomodoro", "interval": 45, "break_duration": 3}' \
  '^Kelvora — Settings$' window settings-pomodoro.png --settings
shoot '{"buddy": "banana", "mode": "standard", "interval": 50, "break_duration": 5, "work_hours": {"days": ["mon", "tue", "wed", "thu"], "from": "08:30", "to": "16:00"}}' \
  '^Kelvora — Settings$' window settings-work-hours.png --settings
# The Tips page, opened by its button at the window's bottom left.
shot_click="60 34"
shoot '{"buddy": "cat", "own_tips": ["Stand up and walk to the window, then roll your shoulders back five times and drink a glass of water", "Ten squats, slowly"], "own_eye_tips": ["Find the farthest roof you can see"], "strict_breaks": true}' \
  '^Kelvora — Settings$' window settings-tips.png --settings
shot_click=""
shoot '' '^Kelvora$' root picker.png
