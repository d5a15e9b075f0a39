#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the break screen with each buddy on a private 1920x1080 Xvfb (overlay-<buddy>.png), and
# with the cat at 1366x768 (overlay-1366x768.png), from the real program, into docs/screenshots/.
# Usage: overlay_screenshots.sh <path to the kelvora executable> [output folder]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
settings='{"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3}'
# One display each, in a subshell of its own, which stops it on leaving.
(
  # shellcheck source=tests/e2e/shoot.sh
  source "$here/shoot.sh"
  shots_begin overlays 1920x1080 "$@"
  for buddy in cat puppy banana; do
    shoot "$settings" '^Kelvora$' root "overlay-$buddy.png" --overlay "$buddy" 120
  done
)
(
  source "$here/shoot.sh"
  shots_begin overlays-small 1366x768 "$@"
  shoot "$settings" '^Kelvora$' root overlay-1366x768.png --overlay cat 120
)
