#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tray process's idle cost beside a minimal Qt tray program, in one run under one Xvfb with
# one tray host: PSS, wake-ups (context switches of all threads) and CPU time over one idle
# minute. PSS shares each library page among every process that maps it, so other programs
# starting and ending on the machine move both figures: the ratio is taken from both processes
# read back to back every 5 s, and its median is the figure. Usage:
# bench/tray_idle.sh [build folder] [seconds, default 60] [folder to keep both smaps in]
# With AFTER_RECORD=1, the tray process first records a row in the history (a reset ends a
# stretch of work), so its recorder and the database have been used.
set -uo pipefail

build=$(realpath "${1:-build}")
seconds=${2:-60}
keep=${3:-}
[ -n "$keep" ] && mkdir -p "$keep"
after_record=${AFTER_RECORD:-}
kelvora="$build/kelvora"
minimal="$build/bench/minimal_tray"
for f in "$kelvora" "$minimal"; do
  [ -x "$f" ] || { echo "missing $f: cmake --build $build --target kelvora minimal_tray" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-bench-XXXXXX")
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
started+=($!)
sleep 1

# The settings file as a first run with the cat leaves it: 107 bytes.
mkdir -p "$work/home" "$work/xdg"
chmod 700 "$work/xdg"
printf '{\n  "buddy": "cat",\n  "mode": "standard",\n  "interval": 60,\n  "break_duration": 2,\n  "snooze_until": null\n}' \
  >"$work/home/.kelvora_config.json"
run() {
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/xdg" \
    QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
  started+=($!)
}
run "$kelvora"
kpid=$!
run "$minimal" "$work/home/.kelvora_config.json"
mpid=$!

sleep 5  # start-up done, icons embedded
if [ -n "$after_record" ]; then
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/xdg" \
    QT_QPA_PLATFORM=xcb "$kelvora" --reset-timer >/dev/null 2>&1
  sleep 3
  [ -s "$work/home/.local/share/kelvora/history.sqlite3" ] || echo "no history was written" >&2
fi

tick=$(getconf CLK_TCK)
switches() {  # voluntary + involuntary context switches over all threads
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/{n+=$2} END{print n+0}'
}
# Time on a CPU in ns, summed over the threads: finer than utime + stime, which count 10 ms ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n+=$1} END{printf "%d\n", n}'; }
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }  # utime + stime of all threads
pss_kb() { awk '/^Pss:/{print $2}' /proc/"$1"/smaps_rollup; }
# Pages this process alone maps: what other programs on the machine cannot move.
private_kb() { awk '/^Private_(Clean|Dirty):/{n+=$2} END{print n+0}' /proc/"$1"/smaps_rollup; }

declare -A sw0 cpu0 ns0
for pid in "$kpid" "$mpid"; do
  kill -0 "$pid" || { echo "a program did not start" >&2; exit 1; }
  sw0[$pid]=$(switches "$pid")
  cpu0[$pid]=$(cpu_ticks "$pid")
  ns0[$pid]=$(cpu_ns "$pid")
done
ratios=()
for ((t = 0; t < seconds; t += 5)); do
  sleep $((seconds - t < 5 ? seconds - t : 5))
  ratios+=("$(awk -v a="$(pss_kb "$kpid")" -v b="$(pss_kb "$mpid")" 'BEGIN{printf "%.4f", a/b}')")
done

printf '%-14s %10s %13s %10s %16s %16s %8s\n' program "PSS (kB)" "private (kB)" "wake-ups/s" \
  "CPU s/min (ns)" "CPU s/min (tick)" threads
declare -A pss
for pid in "$kpid" "$mpid"; do
  name=$([ "$pid" = "$kpid" ] && echo kelvora || echo minimal_tray)
  pss[$pid]=$(pss_kb "$pid")
  sw=$(($(switches "$pid") - sw0[$pid]))
  cpu=$(($(cpu_ticks "$pid") - cpu0[$pid]))
  ns=$(($(cpu_ns "$pid") - ns0[$pid]))
  threads=$(ls /proc/"$pid"/task | wc -l)
  awk -v n="$name" -v p="${pss[$pid]}" -v u="$(private_kb "$pid")" -v s="$sw" -v c="$cpu" \
    -v t="$tick" -v d="$seconds" -v th="$threads" -v ns="$ns" \
    'BEGIN{printf "%-14s %10d %13d %10.3f %16.4f %16.3f %8d\n", n, p, u, s/d, ns/1e9*60/d, c/t*60/d, th}'
  [ -n "$keep" ] && cp /proc/"$pid"/smaps "$keep/$name.smaps"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{r[NR]=$1} END{
  printf "PSS ratio kelvora/minimal_tray: median %.3f of %d readings, %.3f to %.3f (target <= 1.05)\n",
    (NR % 2 ? r[(NR+1)/2] : (r[NR/2]+r[NR/2+1])/2), NR, r[1], r[NR]}'
echo "targets for kelvora: <= 1.05 wake-ups/s, <= 0.02 s CPU per idle minute"
