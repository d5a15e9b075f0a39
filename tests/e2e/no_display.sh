#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program asked from a shell with no display (an SSH session, a tmux status line): the
# requests for the running copy are handed over and answered; with no copy, --status and --quit
# say so, and every start that needs a window says in one line that there is no display and
# ends with status 1. Nothing ends by a signal.
# Usage: no_display.sh <path of the kelvora executable>
# shellcheck disable=SC2317  # the checks are functions that x_wait_for calls
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_begin no-display

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

mkdir -p "$scratch/home"
mkdir -m 700 "$scratch/runtime"
printf '{\n  "buddy": "cat"\n}' >"$scratch/home/.kelvora_config.json"
# env's own options first, then the settings.
common=(-u XDG_CONFIG_HOME -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home"
  XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data")

# One start with no display at all; sets status, out and err.
ask() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${common[@]}" "$exe" "$@" \
    >"$scratch/out" 2>"$scratch/err" </dev/null
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

# $1: what was asked, $2: expected status, $3: expected stdout (a pattern), $4: expected stderr
# (a pattern; empty for none).
expect() {
  local asked=$1 want_status=$2 want_out=$3 want_err=$4
  [ "$status" -lt 128 ] || fail "$asked ended by signal $((status - 128)); stderr: $err"
  [ "$status" = "$want_status" ] || fail "$asked: status $status, expected $want_status; stderr: $err"
  # shellcheck disable=SC2053  # the expected text is a pattern
  [[ $out == $want_out ]] || fail "$asked: printed '$out', expected '$want_out'"
  if [ -z "$want_err" ]; then
    [ -z "$err" ] || fail "$asked: said on stderr '$err', expected nothing"
  else
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$asked: said more than one line: $err"
    # shellcheck disable=SC2053
    [[ $err == $want_err ]] || fail "$asked: said '$err', expected '$want_err'"
  fi
}

no_display='kelvora: there is no display to show Kelvora on*'

# 1. No copy runs.
ask --status
expect "--status, no copy" 0 "not running" ""
ask --quit
expect "--quit, no copy" 0 "kelvora: Kelvora is not running" ""
for asked in --test-break --reset-timer --snooze=30 --show-settings --history "" --settings \
  "--overlay cat 5"; do
  # shellcheck disable=SC2086  # "--overlay cat 5" is three arguments
  ask $asked
  expect "'$asked', no copy" 1 "" "$no_display"
done
# A display named but not there: one line too.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${common[@]}" DISPLAY=:9999 "$exe" --test-break \
  >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
out=$(cat "$scratch/out") err=$(cat "$scratch/err")
expect "--test-break, display :9999 not there" 1 "" "kelvora: cannot reach the display*"

# 2. A copy runs on its own (offscreen) display.
env "${common[@]}" QT_QPA_PLATFORM=offscreen "$exe" >"$scratch/copy.out" 2>"$scratch/copy.err" &
copy=$!
x_track "$copy"
copy_answers() {
  ask --status
  [ "$status" = 0 ] && [[ $out == "next break in "* ]]
}
x_wait_for 20 copy_answers || fail "the running copy did not answer --status: status $status, '$out' '$err'"
expect "--status, copy running" 0 "next break in *" ""
ask --snooze=30
expect "--snooze=30, copy running" 0 "" ""
# The snooze is the timer's to apply on its next pass; the line comes from the running copy.
ask --status
expect "--status after a snooze" 0 "?*" ""
[ "$out" != "not running" ] || fail "--status after a snooze: the copy is not running"
ask --reset-timer
expect "--reset-timer, copy running" 0 "" ""
ask --quit
expect "--quit, copy running" 0 "" ""
gone() { ! kill -0 "$copy" 2>/dev/null; }
if x_wait_for 20 gone; then
  wait "$copy"
  copy_status=$?
  x_untrack "$copy"
  [ "$copy_status" = 0 ] || fail "the running copy ended with status $copy_status: $(cat "$scratch/copy.err")"
else
  fail "the running copy did not quit"  # stopped at the exit, by its pid
fi

[ "$failed" = 0 ] && echo "no_display: all passed"
exit "$failed"
