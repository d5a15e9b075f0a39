#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tray process reads the buddies' names, emoji and colours but draws no figure: its
# executable must hold none of the figures' code, which only the screens' module carries. The
# module is checked too, so a build without symbols cannot pass unseen.
# Usage: tray_links_no_figure.sh <kelvora> <screens' module>
set -uo pipefail

figures() { nm -C "$1" 2>/dev/null | grep -cE '\bkelvora::draw_(cat|puppy|banana)\('; }

module=$(figures "$2")
if [ "$module" -eq 0 ]; then
  echo "FAIL: no figure found in $2: the check cannot see one" >&2
  exit 1
fi
tray=$(figures "$1")
if [ "$tray" -ne 0 ]; then
  echo "FAIL: $1 holds the figures' code:" >&2
  nm -C "$1" | grep -E '\bkelvora::draw_(cat|puppy|banana)\(' >&2
  exit 1
fi
echo "ok: $2 holds $module figure symbols, $1 none"
