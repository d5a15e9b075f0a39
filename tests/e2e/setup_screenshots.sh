#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the screenshots of the settings window (standard, pomodoro, with work hours) and of the first-run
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
shoot '' '^Kelvora$' root picker.png
