# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A headless GNOME Shell 43 (Wayland) for the checks in gnome_checks.sh and gnome_busy_checks.sh:
# sourced, not run. GNOME Shell 43 dies at start-up without a system bus, so a private one is
# started; settings (extensions among them) come from a keyfile settings backend, which a check may
# rewrite at run time. Everything started here is stopped by pid at exit.

. "$(dirname "${BASH_SOURCE[0]}")/check_common.sh"

gnome_needs() {
  local tool
  for tool in gnome-shell gjs dbus-daemon dbus-run-session dbus-monitor busctl python3 Xwayland; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# Rewrites the settings keyfile with these extensions enabled ("'uuid'", comma-separated).
extensions() {
  printf "[org/gnome/shell]\nwelcome-dialog-last-shown-version='99'\nenabled-extensions=[%s]\n" "$1" \
    > "$W/home/.config/glib-2.0/settings/keyfile.new" &&
    mv "$W/home/.config/glib-2.0/settings/keyfile.new" "$W/home/.config/glib-2.0/settings/keyfile"
}

# gnome_start PROGRAM: copies PROGRAM to $W/kelvora and starts the shell; exports its session.
gnome_start() {
  W=$(mktemp -d /tmp/kelvora-gnome.XXXXXX)
  chmod 755 "$W"
  mkdir -p "$W/run" "$W/home/.config/glib-2.0/settings"
  cp "$1" "$W/kelvora"
  printf '%s\n' '{"buddy": "cat", "mode": "standard", "interval": 60, "break_duration": 1, "snooze_until": null}' \
    > "$W/home/.kelvora_config.json"
  extensions ""
  desk_run_as_user "$W/run" "$W/home"
  chmod 700 "$W/run"

  export XDG_RUNTIME_DIR=$W/run HOME=$W/home GSETTINGS_BACKEND=keyfile
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome
  unset WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$W/run/system_bus
  SESSIONS=()
  stop() {
    local pid shell
    # gnome-shell first, so that dbus-run-session ends its bus; then whatever is left, by pid
    shell=$(pgrep -s "${SESSIONS[0]}" -x gnome-shell)
    [ -n "$shell" ] && kill $shell
    for _ in $(seq 25); do kill -0 "${SESSIONS[0]}" 2>/dev/null || break; sleep 0.2; done
    for pid in $(for s in "${SESSIONS[@]}"; do pgrep -s "$s"; done); do kill "$pid" 2>/dev/null; done
    [ -s "$W/sysbus.pid" ] && kill "$(cat "$W/sysbus.pid")" 2>/dev/null
    for pid in "${SESSIONS[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$W"
  }
  trap stop EXIT
  "${AS[@]}" dbus-daemon --session --address="$DBUS_SYSTEM_BUS_ADDRESS" --fork --print-pid > "$W/sysbus.pid"
  setsid "${AS[@]}" dbus-run-session -- sh -c "echo \$DBUS_SESSION_BUS_ADDRESS > $W/run/bus;
    exec gnome-shell --headless --wayland --virtual-monitor 1920x1080" > "$W/shell.log" 2>&1 &
  SESSIONS+=("$!")
  for _ in $(seq 150); do grep -q "GNOME Shell started" "$W/shell.log" 2>/dev/null && break; sleep 0.2; done
  grep -q "GNOME Shell started" "$W/shell.log" ||
    { echo "GNOME Shell did not start:"; tail -30 "$W/shell.log"; exit 1; }
  export WAYLAND_DISPLAY=wayland-0 DBUS_SESSION_BUS_ADDRESS=$(cat "$W/run/bus")
  DISPLAY=$(grep -o 'Using public X11 display :[0-9]*' "$W/shell.log" | grep -o ':[0-9]*')
  XAUTHORITY=$(ls "$W"/run/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
  export DISPLAY XAUTHORITY
  sleep 1
}
