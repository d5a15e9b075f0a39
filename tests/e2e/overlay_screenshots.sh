#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the break screen with each buddy on a private 1920x1080 Xvfb (overlay-<buddy>.png), with a
# tip of the user's own (overlay-own-tip.png), a strict break before and after its half-way point
# (break-strict-start.png, break-strict-half.png), an eye break (eye-break.png), and the cat at
# 1366x768 (overlay-1366x768.png), from the real program, into docs/screenshots/.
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
  shoot '{"buddy": "puppy", "builtin_tips": false, "own_tips": ["Stand up, walk to the window and find the farthest thing you can see: a roof, a tree, a cloud. Roll your shoulders back five times, shake out your hands, then drink a whole glass of water before you sit down again."]}' \
    '^Kelvora$' root overlay-own-tip.png --overlay puppy 120
  shoot '{"buddy": "banana", "strict_breaks": true}' '^Kelvora$' root break-strict-start.png \
    --overlay banana 120
  # Ten seconds, pictured after six: past half-way, with "Done" back.
  shot_wait=6
  shoot '{"buddy": "banana", "strict_breaks": true}' '^Kelvora$' root break-strict-half.png \
    --overlay banana 10
  shot_wait=1.5
  shoot "$settings" '^Kelvora$' root eye-break.png --eye-break cat 20
)
(
  source "$here/shoot.sh"
  shots_begin overlays-small 1366x768 "$@"
  shoot "$settings" '^Kelvora$' root overlay-1366x768.png --overlay cat 120
)
