#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's children take none of the tray's descriptors: a tray started holding extra
# inheritable descriptors (a file, a FIFO, one far up, as a make jobserver's would be) starts a
# break screen and a --record child, and neither holds any of those, nor any socket or pipe of
# the tray's beyond the standard streams it was given.
# Usage: child_descriptors.sh <path of the kelvora executable>
# shellcheck disable=SC2317  # the checks are functions that x_wait_for calls
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_begin child-fds

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
finish() {
  if [ "$failed" != 0 ]; then
    for f in "$scratch"/*.err; do [ -s "$f" ] && { echo "--- ${f##*/}"; cat "$f"; } >&2; done
  fi
  exit "$failed"
}

mkdir -p "$scratch/home" "$scratch/data/kelvora"
mkdir -m 700 "$scratch/runtime"
printf '{\n  "buddy": "cat"\n}' >"$scratch/home/.kelvora_config.json"
kelvora=(env -u XDG_CONFIG_HOME -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY
  HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data"
  QT_QPA_PLATFORM=offscreen "$exe")

# Processes of this test's session only: their environment names its home.
ours() {  # $1: pid
  tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -qxF "HOME=$scratch/home"
}
# The pids of running copies of kelvora whose arguments include $1.
find_child() {
  local pid
  for pid in $(pgrep -f -- "$1"); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$exe" ] && ours "$pid" && echo "$pid"
  done
}
# "fd target" lines of a process's descriptors above 2.
descriptors() {  # $1: pid
  local fd
  for fd in /proc/"$1"/fd/*; do
    [ "${fd##*/}" -gt 2 ] && echo "${fd##*/} $(readlink "$fd")"
  done
}

# Fails when the child $2 (pid $3) holds anything the tray holds beyond its standard streams:
# the files it was started with, or one of its sockets or pipes (whose names carry their inode).
check_child() {  # $1: tray pid, $2: what the child is, $3: child pid
  local tray=$1 what=$2 child=$3 fd target
  descriptors "$child" >"$scratch/child.fds"
  descriptors "$tray" | awk '{print $2}' | grep -E '^(socket|pipe):|held' >"$scratch/tray.own"
  echo "$what (pid $child) holds: $(tr '\n' ',' <"$scratch/child.fds")"
  while read -r fd target; do
    if [[ $target == *held* ]]; then
      fail "the $what holds descriptor $fd, $target, which the tray was started with"
    elif grep -qxF "$target" "$scratch/tray.own"; then
      fail "the $what holds descriptor $fd, $target, which is the tray's"
    fi
  done <"$scratch/child.fds"
}

# Fails when a descriptor above 2 of process $2, other than those listed after it, would pass to
# a program it starts: what the process and its libraries make is close-on-exec (O_CLOEXEC is
# octal 02000000 in the flags the kernel shows).
check_close_on_exec() {  # $1: what the process is, $2: pid, $3...: descriptors it was given
  local what=$1 pid=$2 info fd flags
  shift 2
  for info in /proc/"$pid"/fdinfo/*; do
    fd=${info##*/}
    [ "$fd" -gt 2 ] || continue
    [[ " $* " == *" $fd "* ]] && continue
    flags=$(awk '/^flags:/ {print $2}' "$info" 2>/dev/null) || continue
    [ -n "$flags" ] || continue
    (((8#$flags & 8#2000000) != 0)) ||
      fail "the $what's descriptor $fd, $(readlink "/proc/$pid/fd/$fd"), is not close-on-exec"
  done
}

# The tray, holding what a careless parent leaves open, and nothing else of this shell's.
: >"$scratch/held-file"
mkfifo "$scratch/held-fifo"
# shellcheck disable=SC2016  # expanded by the inner shell
bash -c 'for fd in /proc/self/fd/*; do
           [ "${fd##*/}" -gt 2 ] && eval "exec ${fd##*/}>&-" 2>/dev/null
         done
         held=$1
         shift
         exec "$@" 7<"$held/held-file" 8<>"$held/held-fifo" 250>"$held/held-out"' \
  closer "$scratch" "${kelvora[@]}" >"$scratch/tray.out" 2>"$scratch/tray.err" &
tray=$!
x_track "$tray"
answers() { "${kelvora[@]}" --status >/dev/null 2>&1; }
x_wait_for 20 answers || { fail "the tray did not start"; finish; }
for fd in 7 8 250; do
  [[ $(readlink "/proc/$tray/fd/$fd") == *held* ]] || fail "the tray does not hold descriptor $fd"
done

check_close_on_exec tray "$tray" 7 8 250

# 1. A break screen.
"${kelvora[@]}" --test-break || fail "--test-break was not taken"
overlay_up() { overlay=$(find_child "--overlay" | head -n1) && [ -n "$overlay" ]; }
if x_wait_for 20 overlay_up; then
  x_track "$overlay"
  check_child "$tray" "break screen" "$overlay"
  x_stop "$overlay"
  x_untrack "$overlay"
else
  fail "no break screen started"
fi

# 2. A --record child, started at the quit to write the open work stretch. The history file is
# held locked meanwhile, so the child waits on it for a while (and gives up: a busy file).
python3 - "$scratch/data/kelvora/history.sqlite3" "$scratch/locked" <<'PY' &
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN EXCLUSIVE")
open(sys.argv[2], "w").close()
time.sleep(60)
PY
locker=$!
x_track "$locker"
x_wait_for 10 test -e "$scratch/locked" || fail "could not lock the history file"
sleep 1.1  # a work stretch of at least a second to write
"${kelvora[@]}" --quit || fail "--quit was not taken"
record=
record_up() { record=$(find_child "--record" | head -n1) && [ -n "$record" ]; }
deadline=$((SECONDS + 10))
until record_up || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.02; done
if [ -n "$record" ]; then
  check_child "$tray" "--record child" "$record"
  # The history file's descriptors too, which SQLite opens.
  check_close_on_exec "--record child" "$record"
else
  fail "no --record child seen"
fi
gone() { ! kill -0 "$tray" 2>/dev/null; }
x_wait_for 20 gone || fail "the tray did not quit"
x_stop "$locker"
x_untrack "$locker"

[ "$failed" = 0 ] && echo "child_descriptors: all passed"
finish
