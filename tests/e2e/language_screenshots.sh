#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the break screen and the settings window in German, Arabic and Japanese from the real
# program on a private 1366x768 Xvfb, into docs/screenshots/ (break-<lang>.png,
# settings-<lang>.png).
# Usage: language_screenshots.sh <path to the kelvora executable> [output folder]
set -euo pipefail

# shellcheck source=tests/e2e/shoot.sh
source "$(dirname "$0")/shoot.sh"
shots_begin languages 1366x768 "$@"

settings='{"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3}'
# The settings window is the one whose title goes on after the name: xdotool matches the title's
# legacy encoding, in which the translated words do not survive.
for row in "de de_DE.UTF-8" "ar ar_EG.UTF-8" "ja ja_JP.UTF-8"; do
  read -r language locale <<<"$row"
  shot_env=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE "LANG=$locale")
  shoot "$settings" '^Kelvora$' root "break-$language.png" --overlay cat 120
  shoot "$settings" '^Kelvora .' window "settings-$language.png" --settings
done
