#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A first start as a new user meets it, on a real X display with a real tray host: no settings
# file, so the full-screen picker opens (and "--quit" from a second start closes it); clicking a
# buddy's button stores that buddy and the tray icon appears and the desktop will start it at
# login; a second start goes straight to the tray.
# Usage: first_start.sh <path to the kelvora executable> [cat|puppy|banana]
set -euo pipefail

exe=$(realpath "$1")
buddy=${2:-banana}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin first-start
home="$scratch/home"
config="$home/.kelvora_config.json"
login_entry="$home/.config/autostart/kelvora.desktop"
mkdir -p "$home"

fail() {
  echo "first start: $*" >&2
  echo "--- kelvora's output:" >&2
  cat "$scratch/kelvora.log" >&2 || true
  exit 1
}

# Starts the tray role as a user would from a desktop without a session bus, so the tray icon
# goes through the XEmbed tray host. Sets kelvora_pid.
start_kelvora() {
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=xcb "$exe" \
    >>"$scratch/kelvora.log" 2>&1 &
  kelvora_pid=$!
  x_track "$kelvora_pid"
}

stop_kelvora() {
  x_stop "$kelvora_pid"
  x_untrack "$kelvora_pid"
}

# True while a visible window titled Kelvora covers the whole screen: the picker.
picker_shown() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kelvora$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    # shellcheck disable=SC2153  # WIDTH and HEIGHT come from the eval above
    [ "$WIDTH" -ge "$screen_w" ] && [ "$HEIGHT" -ge "$screen_h" ] && return 0
  done
  return 1
}

# True once the tray host holds an embedded icon of a Kelvora process.
tray_icon_shown() {
  xwininfo -tree -id "$(x_panel_id)" 2>/dev/null | grep -qi '"kelvora"'
}

# The y of the middle of the lowest run of the button's Pink in the screen column at x, where
# the picker's "Choose this one" button stands.
button_y() {
  local x=$1
  import -window root -crop "1x${screen_h}+${x}+0" txt:- 2>/dev/null |
    awk -F'[,:]' '/srgb\(249,96,177\)/ { print $2 }' |
    sort -n | awk '
      NR > 1 && $1 != last + 1 { top = $1 }
      NR == 1 { top = $1 }
      { last = $1 }
      END { if (NR) print int((top + last) / 2) }'
}

x_start_display 1920x1080 "$scratch"
x_start_tray_host || fail "the tray host did not start"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

[ ! -e "$config" ] || fail "the settings file exists before the first start"

# "Quit" handed over while the picker is up closes the picker and ends that start, with nothing
# written; the asking start ends with status 0 once it is done.
start_kelvora
x_wait_for 30 picker_shown || fail "the picker did not open"
env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" QT_QPA_PLATFORM=offscreen timeout 20 "$exe" --quit \
  >>"$scratch/kelvora.log" 2>&1 || fail "--quit during the picker did not end with status 0"
picker_gone() { ! kill -0 "$kelvora_pid" 2>/dev/null; }
x_wait_for 10 picker_gone || fail "--quit during the picker did not end the first start"
wait "$kelvora_pid" || fail "the first start ended with status $? after --quit"
x_untrack "$kelvora_pid"
! picker_shown || fail "the picker is still open after --quit"
[ ! -e "$config" ] || fail "--quit during the picker wrote the settings file"

# First start: the picker, and nothing else until a buddy is chosen.
start_kelvora
x_wait_for 30 picker_shown || fail "the picker did not open"
case $buddy in
  cat) column=0 ;;
  puppy) column=1 ;;
  banana) column=2 ;;
  *) fail "unknown buddy $buddy" ;;
esac
# Three columns of 240 + 2 x 40 pixels, centred on the screen.
x=$(((screen_w - 3 * 320) / 2 + column * 320 + 160))
y=""
for _ in $(seq 50); do
  y=$(button_y "$x")
  [ -n "$y" ] && break
  sleep 0.2
done
[ -n "$y" ] || fail "no Choose button found at x=$x"
! tray_icon_shown || fail "the tray icon showed before a buddy was chosen"
xdotool mousemove "$x" "$y" click 1

x_wait_for 20 grep -q "\"buddy\": \"$buddy\"" "$config" ||
  fail "the settings file does not hold buddy $buddy"
x_wait_for 30 tray_icon_shown || fail "no tray icon after the pick"
! picker_shown || fail "the picker is still open after the pick"
kill -0 "$kelvora_pid" || fail "kelvora ended after the pick"
grep -qxF "Exec=$exe" "$login_entry" || fail "no login entry starting $exe"
stop_kelvora
cp "$config" "$scratch/after-pick.json"
# The user turns the entry off in their desktop's start-up settings.
echo "Hidden=true" >>"$login_entry"
cp "$login_entry" "$scratch/entry-off.desktop"

# Second start: straight to the tray, no picker, the file left alone.
start_kelvora
x_wait_for 30 tray_icon_shown || fail "no tray icon on the second start"
sleep 1
! picker_shown || fail "the picker opened on the second start"
cmp -s "$config" "$scratch/after-pick.json" || fail "the second start changed the settings file"
cmp -s "$login_entry" "$scratch/entry-off.desktop" || fail "the second start changed the login entry"
stop_kelvora

echo "first start: picked $buddy, tray icon shown, login entry written, second start went straight to the tray"
