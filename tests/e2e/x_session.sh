# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the real-window checks: a private Xvfb on a free display, a tray host, and clean-up
# that stops exactly the processes these scripts started, by their pid.

x_pids=()

# Makes the script's scratch folder, $scratch, and at the script's exit stops every process
# started through these functions and removes the folder. $1: a word for the folder's name.
x_begin() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-$1-XXXXXX")
  trap 'x_cleanup; rm -rf "$scratch"' EXIT
}

# Remembers a started process so that x_cleanup stops it.
x_track() { x_pids+=("$1"); }

# Forgets a process that the caller has already stopped.
x_untrack() {
  local kept=() pid
  for pid in "${x_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  x_pids=("${kept[@]}")
}

x_stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

x_cleanup() {
  local i
  for ((i = ${#x_pids[@]} - 1; i >= 0; i--)); do x_stop "${x_pids[i]}"; done
  x_pids=()
}

# Runs "$@" until it succeeds or `seconds` have passed; returns its last status.
x_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Starts Xvfb on a display number it picks itself (-displayfd) and exports DISPLAY.
# $1: screen size such as 1920x1080; $2: a scratch folder.
x_start_display() {
  local size=$1 scratch=$2
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
  x_track $!
  x_wait_for 20 test -s "$scratch/display" || {
    echo "Xvfb did not start" >&2
    return 1
  }
  export DISPLAY=":$(head -n1 "$scratch/display")"
  # Qt wants a private runtime folder; without one it warns on every start.
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Starts Debian's X server with its dummy video driver on a free display (-displayfd) and makes
# it two 1280x1024 monitors side by side, as a desktop's RandR shows them: DUMMY0 at 0,0 (the
# primary) and RIGHT at 1280,0. Xvfb cannot show several monitors. Exports DISPLAY.
# $1: a scratch folder. Returns 2 when the server does not start (it wants root on most systems).
x_start_two_monitor_display() {
  local scratch=$1
  cat >"$scratch/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "mon"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "mon"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2560 1024
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
CONF
  : >"$scratch/display"
  Xorg -displayfd 3 -config "$scratch/xorg.conf" -logfile "$scratch/xorg.log" -noreset \
    -nolisten tcp 3>"$scratch/display" >"$scratch/xorg.out" 2>&1 &
  local pid=$!
  x_track "$pid"
  x_wait_for 20 _x_started "$scratch/display" "$pid"
  [ -s "$scratch/display" ] || {
    echo "Xorg did not start:" >&2
    tail -n 5 "$scratch/xorg.out" >&2
    return 2
  }
  DISPLAY=":$(head -n1 "$scratch/display")"
  export DISPLAY
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xrandr --fb 2560x1024 --output DUMMY0 --mode 1280x1024 &&
    x_add_right_monitor
}

# True once the server has written its display number, or has ended. $1: the file; $2: its pid.
_x_started() { [ -s "$1" ] || ! kill -0 "$2" 2>/dev/null; }

# The second monitor of x_start_two_monitor_display, plugged in (again) or removed.
x_add_right_monitor() { xrandr --setmonitor RIGHT 1280/339x1024/271+1280+0 none; }
x_remove_right_monitor() { xrandr --delmonitor RIGHT; }

# Starts trayer, an XEmbed system-tray host, and waits for its panel window. A trayer that ends
# before its panel shows (seen once in a full test run on a loaded machine) is started again, up
# to three times; on failure its messages go to stderr.
x_start_tray_host() {
  local attempt pid
  for attempt in 1 2 3; do
    trayer --edge top --align right --widthtype request --height 32 \
      >>"$scratch/trayer.log" 2>&1 &
    pid=$!
    x_track "$pid"
    x_wait_for 20 _x_panel_or_ended "$pid"
    x_panel_id >/dev/null && return 0
    echo "trayer (attempt $attempt) ended or showed no panel" >>"$scratch/trayer.log"
    x_stop "$pid"
    x_untrack "$pid"
  done
  tail -n 20 "$scratch/trayer.log" >&2
  return 1
}

# True once trayer's panel exists, or once the trayer of pid $1 has ended.
_x_panel_or_ended() { x_panel_id >/dev/null || ! kill -0 "$1" 2>/dev/null; }

# The window id of trayer's panel.
x_panel_id() {
  local id
  id=$(xdotool search --name '^panel$' 2>/dev/null | head -n1)
  [ -n "$id" ] && echo "$id"
}
