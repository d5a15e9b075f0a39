#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a person would hear as a break runs out: a PulseAudio server of the test's own, with one
# null sink, in a private runtime folder; its monitor recorded with parec while a two-second break
# screen runs (offscreen), and the recording measured with `sox … stat`. The sound plays only with
# the switch on, only when the break ran out, only while the desktop's event sounds are on, from
# the user's sound theme; with no sound server nothing plays and nothing is printed.
# Needs pulseaudio, pulseaudio-utils, sox and sound-theme-freedesktop (scripts/install-deps).
# Usage: end_sound.sh <path of the kelvora executable>
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"
x_begin end-sound

for tool in pulseaudio parec sox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

mkdir -p "$scratch/home/.config/glib-2.0/settings" "$scratch/data/kelvora" \
  "$scratch/data/sounds/kelvora-test/stereo"
mkdir -m 700 "$scratch/runtime" "$scratch/silent-runtime"
# A sound theme of the user's own whose "complete" is a 1 kHz tone.
printf '[Sound Theme]\nName=Kelvora test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n' \
  >"$scratch/data/sounds/kelvora-test/index.theme"
sox -n -r 44100 -c 2 -b 16 -e signed-integer "$scratch/data/sounds/kelvora-test/stereo/complete.wav" synth 0.8 sine 1000

session=(env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
  XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/home/.config"
  XDG_CACHE_HOME="$scratch/home/.cache" LANG=C.UTF-8 GSETTINGS_BACKEND=keyfile)

"${session[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no --log-target=stderr --log-level=error \
  -L module-native-protocol-unix -L "module-null-sink sink_name=kelvora_test" \
  >"$scratch/pulseaudio.log" 2>&1 &
pulse=$!
x_track "$pulse"
x_wait_for 20 test -S "$scratch/runtime/pulse/native" || {
  echo "FAIL: the PulseAudio server did not start" >&2
  cat "$scratch/pulseaudio.log" >&2
  exit 1
}

# Writes the settings file and GNOME's sound settings (the keyfile GSettings backend).
set_up() {  # $1: the settings file's "sound_at_end", or "absent"; $2: event-sounds; $3: theme
  if [ "$1" = absent ]; then
    printf '{\n  "buddy": "cat"\n}' >"$scratch/home/.kelvora_config.json"
  else
    printf '{\n  "buddy": "cat",\n  "sound_at_end": %s\n}' "$1" >"$scratch/home/.kelvora_config.json"
  fi
  printf "[org/gnome/desktop/sound]\nevent-sounds=%s\ntheme-name='%s'\n" "$2" "$3" \
    >"$scratch/home/.config/glib-2.0/settings/keyfile"
}

# Runs a two-second break screen while the sink's monitor is recorded into $scratch/$1.wav; with
# $2 = early it is ended from outside after one second. Its stderr goes to $scratch/$1.err.
record_break() {  # $1: name, $2: "runs out" or "early"
  local name=$1 how=$2 recorder screen
  "${session[@]}" parec --device=kelvora_test.monitor --latency-msec=20 --file-format=wav \
    "$scratch/$name.wav" 2>"$scratch/$name.parec.err" &
  recorder=$!
  x_track "$recorder"
  sleep 0.5
  "${session[@]}" QT_QPA_PLATFORM=offscreen "$exe" --overlay cat 2 2>"$scratch/$name.err" &
  screen=$!
  x_track "$screen"
  if [ "$how" = early ]; then
    sleep 1
    kill "$screen"
  fi
  wait "$screen"
  x_untrack "$screen"
  sleep 1.5
  kill -INT "$recorder"
  wait "$recorder"
  x_untrack "$recorder"
}

# "<maximum amplitude> <length in seconds> <rough frequency>" of a recording, the frequency taken
# from its left channel with the silence around the sound cut off.
level() {  # $1: name
  local wav="$scratch/$1.wav"
  {
    sox "$wav" -n stat 2>&1
    sox "$wav" -n remix 1 silence 1 0.01 0.5% -1 0.05 0.5% stat 2>&1 | sed 's/^Rough/Sounding rough/'
  } | awk -F: '
    /^Maximum amplitude/ && max == "" {max = $2} /^Length/ && len == "" {len = $2}
    /^Sounding rough.*frequency/ && max > 0 {freq = $2}
    END {printf "%.6f %.2f %d\n", max, len, freq}'
}

# name | sound_at_end | event-sounds | theme | how the break ends | what is heard
cases=(
  "on|true|true|freedesktop|runs out|sound"
  "off|false|true|freedesktop|runs out|silence"
  "absent|absent|true|freedesktop|runs out|silence"
  "ended_early|true|true|freedesktop|early|silence"
  "event_sounds_off|true|false|freedesktop|runs out|silence"
  "own_theme|true|true|kelvora-test|runs out|tone"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name switch events theme how heard <<<"$row"
  set_up "$switch" "$events" "$theme"
  record_break "$name" "$how"
  read -r max length freq <<<"$(level "$name")"
  echo "$name: maximum amplitude $max over ${length} s, rough frequency $freq Hz"
  # A recording that missed the end of the break would prove nothing about silence.
  awk -v l="$length" 'BEGIN {exit !(l >= 1)}' || fail "$name: only ${length} s recorded"
  case $heard in
    silence) awk -v m="$max" 'BEGIN {exit !(m == 0)}' || fail "$name: heard a sound (maximum $max)" ;;
    sound | tone) awk -v m="$max" 'BEGIN {exit !(m > 0.05)}' || fail "$name: silence (maximum $max)" ;;
  esac
  [ "$heard" = tone ] && { awk -v f="$freq" 'BEGIN {exit !(f > 900 && f < 1100)}' ||
    fail "$name: not the theme's 1 kHz tone ($freq Hz)"; }
  [ -s "$scratch/$name.err" ] && fail "$name: the break screen printed: $(cat "$scratch/$name.err")"
done

# No sound server in this runtime folder: nothing plays, nothing is printed, and no server is
# started for it.
set_up true true freedesktop
"${session[@]}" XDG_RUNTIME_DIR="$scratch/silent-runtime" QT_QPA_PLATFORM=offscreen \
  "$exe" --overlay cat 1 2>"$scratch/no_server.err"
[ -s "$scratch/no_server.err" ] && fail "without a sound server the break screen printed: $(cat "$scratch/no_server.err")"
[ -e "$scratch/silent-runtime/pulse/native" ] && fail "a sound server was started for the break screen"

[ "$failed" = 0 ] || { echo "--- pulseaudio"; cat "$scratch/pulseaudio.log"; } >&2
exit "$failed"
