#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast the break screen gets its first frame on screen, and how much memory it takes at
# most, against a minimal full-screen Qt program, under a private Xvfb at 1920x1080.
#
#   bench/overlay_startup.sh [build-dir] [runs]      (defaults: build, 20)
#
# Each run starts one process; the time is taken from just before exec to the moment the
# program reports its first painted frame (KELVORA_PRINT_FIRST_PAINT_TIME makes it print a
# wall-clock timestamp once its first frame has been drawn and flushed). Peak memory is the
# maximum resident set size from /usr/bin/time. The two programs run alternately, so machine
# noise falls on both alike, and the medians are compared as ratios. Three more programs are
# measured the same way for reference: the minimal one plus a line of text, which shows what text alone
# costs; the minimal one plus the break screen's own text (the same four fonts and much the same
# words), which shows how much of the break screen's time is the price of its text; and the
# break screen's whole picture (that text, the cat and the ring on the break screen's own canvas)
# on the minimal window, which shows the price of everything the first frame shows, so that what
# the break screen spends beyond it is the cost of its own workings.
set -euo pipefail

build=${1:-build}
runs=${2:-20}
# shellcheck source=bench/overlay_display.sh
source "$(dirname "$0")/overlay_display.sh"

# One run: prints "<ms to first frame> <peak KiB>".
measure() {
  local out start paint rss
  out=$( (
    echo "start $EPOCHREALTIME"
    exec /usr/bin/time -f "maxrss %M" "$@"
  ) 2>&1)
  start=$(awk '/^start /{print $2}' <<<"$out")
  paint=$(awk '/^first-paint /{print $2}' <<<"$out")
  rss=$(awk '/^maxrss /{print $2}' <<<"$out")
  if [ -z "$paint" ] || [ -z "$rss" ]; then
    echo "run failed: $*" >&2
    echo "$out" >&2
    exit 1
  fi
  awk -v s="$start" -v p="$paint" -v r="$rss" 'BEGIN { printf "%.2f %d\n", (p - s * 1e6) / 1000, r }'
}

overlay_cmd=("$kelvora" --overlay cat 2)
minimal_cmd=("$minimal" 2)
# Not a target: the same minimal program drawing one line of text, to show how much of any gap
# is the cost of getting text on screen at all (fontconfig set-up, font loading, glyphs).
text_cmd=("$minimal" --text 2)
# Not a target either: the minimal program drawing the break screen's text, no more.
break_text_cmd=("$minimal" --break-text 2)
# Nor this: the break screen's picture, text and drawings, with no more program than the minimal.
picture_cmd=("$picture" 2)

programs=(overlay minimal text break_text picture)
run() {
  case $1 in
    overlay) measure "${overlay_cmd[@]}" ;;
    minimal) measure "${minimal_cmd[@]}" ;;
    text) measure "${text_cmd[@]}" ;;
    break_text) measure "${break_text_cmd[@]}" ;;
    picture) measure "${picture_cmd[@]}" ;;
  esac
}

# One unmeasured run of each warms the file caches for all of them.
for which in "${programs[@]}"; do
  run "$which" >/dev/null
  : >"$work/$which"
done
for i in $(seq "$runs"); do
  # Rotate the order, so no program always follows the same one.
  for j in "${!programs[@]}"; do
    which=${programs[$(((i + j) % ${#programs[@]}))]}
    run "$which" >>"$work/$which"
  done
done

median() {  # column of file
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
o_ms=$(median "$work/overlay" 1); m_ms=$(median "$work/minimal" 1)
o_kb=$(median "$work/overlay" 2); m_kb=$(median "$work/minimal" 2)
t_ms=$(median "$work/text" 1); t_kb=$(median "$work/text" 2)
b_ms=$(median "$work/break_text" 1); b_kb=$(median "$work/break_text" 2)
p_ms=$(median "$work/picture" 1); p_kb=$(median "$work/picture" 2)

echo "runs each: $runs (display :$display, 1920x1080)"
printf "%-24s %12s %12s\n" "" "first frame" "peak RSS"
printf "%-24s %9.1f ms %9.0f KiB\n" "kelvora --overlay cat" "$o_ms" "$o_kb"
printf "%-24s %9.1f ms %9.0f KiB\n" "minimal_fullscreen" "$m_ms" "$m_kb"
printf "%-24s %9.1f ms %9.0f KiB\n" "minimal + one text line" "$t_ms" "$t_kb"
printf "%-24s %9.1f ms %9.0f KiB\n" "minimal + break text" "$b_ms" "$b_kb"
printf "%-24s %9.1f ms %9.0f KiB\n" "break_picture" "$p_ms" "$p_kb"
awk -v a="$o_ms" -v b="$m_ms" -v c="$o_kb" -v d="$m_kb" -v e="$t_ms" -v f="$t_kb" \
  -v g="$b_ms" -v h="$b_kb" -v i="$p_ms" -v j="$p_kb" 'BEGIN {
  printf "%-24s %11.3fx %11.3fx   (targets: <= 1.15x, <= 1.20x)\n", "overlay / minimal", a / b, c / d
  printf "%-24s %11.3fx %11.3fx   (for reference)\n", "overlay / text line", a / e, c / f
  printf "%-24s %11.3fx %11.3fx   (for reference)\n", "overlay / break text", a / g, c / h
  printf "%-24s %11.3fx %11.3fx   (for reference)\n", "overlay / break picture", a / i, c / j
  printf "%-24s %9.1f ms %9.0f KiB   (for reference)\n", "the break text costs", g - b, h - d
  printf "%-24s %9.1f ms %9.0f KiB   (for reference)\n", "the picture costs", i - b, j - d }'
