# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A headless sway (wlroots) desktop for the checks in sway_checks.sh: sourced, not run.
# sway refuses to run as root, so as root the desktop and kelvora run as a throwaway user.
# Everything started here runs in a session of its own and is stopped by pid at exit.

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/check_common.sh"
NAVY=19293e

desk_needs() {
  local tool
  for tool in sway swaymsg swaybar grim foot Xwayland dbus-run-session busctl python3 convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# desk_start KELVORA OUTPUTS BAR CONFIG
# BAR: yes (swaybar with its tray from the start), no (no tray at all), late (swaybar waits for
# desk_bar_go). CONFIG: the settings file's JSON.
desk_start() {
  local kelvora=$1 outputs=$2 bar=$3 config=$4 barcmd=swaybar
  W=$(mktemp -d /tmp/kelvora-desk.XXXXXX)
  chmod 755 "$W"
  mkdir -p "$W/run" "$W/home"
  cp "$kelvora" "$W/kelvora"
  printf '%s\n' "$config" > "$W/home/.kelvora_config.json"
  desk_run_as_user "$W/run" "$W/home"
  chmod 700 "$W/run"
  SESSIONS=()
  trap desk_stop EXIT
  if [ "$bar" = late ]; then
    printf '#!/bin/sh\nwhile [ ! -e %s/bar-go ]; do sleep 0.1; done\nexec swaybar "$@"\n' "$W" > "$W/latebar"
    chmod 755 "$W/latebar"
    barcmd=$W/latebar
  fi
  {
    echo "xwayland enable"
    echo "output HEADLESS-1 resolution 1920x1080 position 0 0"
    if [ "$bar" != no ]; then
      printf 'bar {\n  position top\n  swaybar_command %s\n  tray_output *\n' "$barcmd"
      printf '  status_command while date +%%H:%%M:%%S; do sleep 1; done\n}\n'
    fi
  } > "$W/sway.conf"

  export XDG_RUNTIME_DIR=$W/run HOME=$W/home WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1
  export WLR_RENDERER=pixman XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
  unset WAYLAND_DISPLAY DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
  setsid "${AS[@]}" env -u DISPLAY dbus-run-session -- sh -c \
    "echo \$DBUS_SESSION_BUS_ADDRESS > $W/run/bus; exec sway -c $W/sway.conf" > "$W/sway.log" 2>&1 &
  SWAY_SESSION=$!
  SESSIONS+=("$SWAY_SESSION")
  local _
  for _ in $(seq 50); do ls "$W"/run/sway-ipc.*.sock >/dev/null 2>&1 && break; sleep 0.2; done
  SWAYSOCK=$(ls "$W"/run/sway-ipc.*.sock 2>/dev/null | head -1)
  export SWAYSOCK
  [ -S "$SWAYSOCK" ] || { echo "sway did not start:"; tail -20 "$W/sway.log"; exit 1; }
  export WAYLAND_DISPLAY=wayland-1 DBUS_SESSION_BUS_ADDRESS=$(cat "$W/run/bus")
  sleep 0.5
  # XWayland's display, as sway hands it to the programs it starts.
  sw exec "echo \$DISPLAY > $W/run/display" >/dev/null
  for _ in $(seq 25); do [ -s "$W/run/display" ] && break; sleep 0.2; done
  DISPLAY=$(cat "$W/run/display")
  export DISPLAY
  if [ "$outputs" -ge 2 ]; then
    sw create_output >/dev/null
    sw output HEADLESS-2 resolution 1280x720 position 1920 0 >/dev/null
  fi
  sw focus output HEADLESS-1 >/dev/null
}

desk_bar_go() { touch "$W/bar-go"; }

sw() { "${AS[@]}" swaymsg "$@"; }

# A focused foot terminal on the first output: the work the break must cover.
desk_work_window() {
  # foot gives its shell a session of its own: the shell writes its id down, to be stopped too.
  setsid "${AS[@]}" foot -T "work window" sh -c "echo \$\$ > $W/run/work.sid; echo 'a work window'; exec sleep 3600" \
    >/dev/null 2>&1 &
  SESSIONS+=("$!")
  local _
  for _ in $(seq 50); do
    if [ -s "$W/run/work.sid" ] && desk_windows | grep -q "'work window'"; then
      SESSIONS+=("$(cat "$W/run/work.sid")")
      return 0
    fi
    sleep 0.1
  done
  echo "the work window did not appear"
  exit 1
}

# desk_kelvora NAME ARGS...: starts kelvora in a session of its own (its children stay in it);
# its pid is in K_<NAME>, its output in $W/NAME.out and $W/NAME.err.
desk_kelvora() {
  local name=$1
  shift
  setsid "${AS[@]}" env KELVORA_BENCH_FIRST_PAINT=1 "$W/kelvora" "$@" > "$W/$name.out" 2> "$W/$name.err" &
  SESSIONS+=("$!")
  printf -v "K_$name" '%s' "$!"
}

# One line per window: output, 'title', shell (xdg_shell or xwayland), fullscreen, focused,
# visible, tiled or floating, and what its process is (overlay, settings, tray or other).
desk_windows() {
  sw -t get_tree | python3 "$HERE/sway_windows.py"
}

# The owners' pids of the StatusNotifierItems registered with the tray ("name/path", or
# "name@/path" as the AppIndicator extension lists them).
desk_tray_pids() {
  local items item
  items=$("${AS[@]}" busctl --user --json=short get-property org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null |
    python3 -c 'import json,sys; print("\n".join(json.load(sys.stdin)["data"]))' 2>/dev/null)
  for item in $items; do
    "${AS[@]}" busctl --user call org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus \
      GetConnectionUnixProcessID s "${item%%[@/]*}" 2>/dev/null | awk '{print $2}'
  done
}

# The pids in the sessions this file started.
desk_pids_of() {
  local sid
  for sid in "$@"; do pgrep -s "$sid"; done
}

# Mean colour of one output as rrggbb.
desk_colour() {
  "${AS[@]}" grim -o "$1" "$W/run/o.png" 2>/dev/null &&
    convert "$W/run/o.png" -resize 1x1! -format '%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-6 |
    tr 'A-F' 'a-f'
}

desk_stop() {
  local pid left
  [ -n "${W:-}" ] || return
  [ -S "${SWAYSOCK:-}" ] && sw exit >/dev/null 2>&1
  sleep 0.5
  for pid in $(desk_pids_of "${SESSIONS[@]}"); do kill "$pid" 2>/dev/null; done
  sleep 0.5
  for pid in $(desk_pids_of "${SESSIONS[@]}"); do kill -9 "$pid" 2>/dev/null; done
  for pid in "${SESSIONS[@]}"; do wait "$pid" 2>/dev/null; done
  if [ -n "${KEEP_LOGS:-}" ]; then
    cp "$W"/*.err "$W"/*.out "$W/sway.log" "$KEEP_LOGS"/ 2>/dev/null
  fi
  rm -rf "$W"
}
