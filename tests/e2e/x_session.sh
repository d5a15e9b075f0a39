# Sourced by the real-window checks: a private Xvfb on a free display, a tray host, and clean-up
# that stops exactly the processes these scripts started, by their pid.

x_pids=()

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

# Starts trayer, an XEmbed system-tray host, and waits for its panel window.
x_start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 >/dev/null 2>&1 &
  x_track $!
  x_wait_for 20 x_panel_id >/dev/null
}

# The window id of trayer's panel.
x_panel_id() {
  local id
  id=$(xdotool search --name '^panel$' 2>/dev/null | head -n1)
  [ -n "$id" ] && echo "$id"
}
