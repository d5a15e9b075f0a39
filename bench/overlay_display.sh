# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the break screen's benches: checks the programs in the build folder $build,
# starts a private 1920x1080 Xvfb on a free display number (stopped, with its scratch folder, on
# exit), and sets the environment the programs run in. Sets $kelvora, $minimal, $picture, $work
# and $display.
# shellcheck shell=bash

kelvora=${build:?the sourcing script sets build}/kelvora
minimal=$build/bench/minimal_fullscreen
picture=$build/bench/break_picture
for exe in "$kelvora" "$minimal" "$picture"; do
  [ -x "$exe" ] || { echo "missing $exe: build the kelvora, minimal_fullscreen and break_picture targets" >&2; exit 1; }
done

# A free display number: no socket and no lock file for it.
display=""
for n in $(seq 51 99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }

work=$(mktemp -d)
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$display" HOME="$work" KELVORA_PRINT_FIRST_PAINT_TIME=1 QT_QPA_PLATFORM=xcb
mkdir -p "$work/runtime" && chmod 700 "$work/runtime" && export XDG_RUNTIME_DIR="$work/runtime"
