#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the break screen's start goes, counted in instructions rather than milliseconds, so the
# machine's load does not blur it: each program runs once under callgrind in a private Xvfb at
# 1920x1080, and everything it executes until it reports its first frame (its first printf) is
# summed, the font warm-up thread's share included, and listed by the functions that take most.
#
#   bench/overlay_instructions.sh [build-dir] [lines]   (defaults: build, 25)
#
# Beside overlay_startup.sh, whose wall-clock ratio is the target, this shows what the ratio is
# made of. LANG and QT_LINUX_ACCESSIBILITY_ALWAYS_ON pass through, to price a language or a
# screen reader.
set -euo pipefail

build=${1:-build}
lines=${2:-25}
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/install-deps" >&2; exit 1; }
# shellcheck source=bench/overlay_display.sh
source "$(dirname "$0")/overlay_display.sh"

# One program: its instructions up to the first frame, then the top functions by inclusive cost.
# Under callgrind a start is many times slower, so each program gets a long run and is ended once
# its first frame is counted: a short one could count down before its window is ever exposed.
count() {
  local name=$1 part="" pid
  shift
  valgrind --tool=callgrind --dump-before=printf --callgrind-out-file="$work/$name.%p" "$@" \
    >"$work/$name.stdout" 2>"$work/$name.log" &
  pid=$!
  for _ in $(seq 1200); do
    part=$(find "$work" -name "$name.*.1" -print -quit)
    [ -n "$part" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.25
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  part=$(find "$work" -name "$name.*.1" -print -quit)
  if [ -z "$part" ]; then
    echo "$name: no first frame under callgrind" >&2
    tail -5 "$work/$name.log" >&2
    exit 1
  fi
  awk '/^summary:/{print $2}' "$part" >"$work/$name.total"
  callgrind_annotate --inclusive=yes "$part" 2>/dev/null |
    awk -v n="$lines" '/file:function/{on=1; next} on && NF && shown++ < n' >"$work/$name.top"
}

count overlay "$kelvora" --overlay cat 120
count minimal "$minimal" 120
count text "$minimal" --text 120
count picture "$picture" 120
o=$(cat "$work/overlay.total"); m=$(cat "$work/minimal.total"); t=$(cat "$work/text.total")
p=$(cat "$work/picture.total")
printf "%-24s %14s\n" "" "instructions to first frame"
printf "%-24s %14d\n" "kelvora --overlay cat" "$o" "minimal_fullscreen" "$m" "minimal + one text line" "$t" \
  "break_picture" "$p"
awk -v o="$o" -v m="$m" -v t="$t" -v p="$p" 'BEGIN {
  printf "%-24s %13.3fx\n%-24s %13.3fx\n", "overlay / minimal", o / m, "overlay / text line", o / t
  printf "%-24s %13.3fx\n", "overlay / break picture", o / p }'
echo
echo "kelvora --overlay cat, inclusive, all threads:"
cut -c1-160 "$work/overlay.top"
echo
echo "break_picture, inclusive, all threads:"
cut -c1-160 "$work/picture.top"
