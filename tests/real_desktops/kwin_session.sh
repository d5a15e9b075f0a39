# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A headless KWin 5.27 (KDE Plasma's compositor, Wayland, with XWayland) for kwin_busy_checks.sh:
# sourced, not run. With plasmashell installed (it needs plasma-desktop besides plasma-workspace),
# Plasma's own shell runs too, and with it Plasma's notification server. Everything started here
# runs in sessions of its own and is stopped by pid at exit.

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/check_common.sh"
KACTIVITYMANAGERD=/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd

kwin_needs() {
  local tool
  for tool in kwin_wayland Xwayland dbus-run-session busctl python3 xterm wmctrl; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# kwin_start PROGRAM: copies PROGRAM to $W/kelvora and starts KWin, then Plasma's shell when it is
# installed (PLASMA=yes then, else no); exports the session.
kwin_start() {
  W=$(mktemp -d /tmp/kelvora-kwin.XXXXXX)
  chmod 755 "$W"
  mkdir -p "$W/run" "$W/home"
  cp "$1" "$W/kelvora"
  desk_run_as_user "$W/run" "$W/home"
  chmod 700 "$W/run"
  # kwin_wayland carries a file capability a container may not grant; a plain copy runs.
  local kwin=kwin_wayland _
  "${AS[@]}" kwin_wayland --version >/dev/null 2>&1 || { cp "$(command -v kwin_wayland)" "$W/kwin_wayland"; kwin=$W/kwin_wayland; }
  export XDG_RUNTIME_DIR=$W/run HOME=$W/home XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  unset WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS KDE_FULL_SESSION QT_QPA_PLATFORM
  SESSIONS=()
  trap kwin_stop EXIT
  # KWin hands its Xwayland's DISPLAY to the programs it starts: one writes it down.
  setsid "${AS[@]}" dbus-run-session -- sh -c "echo \$DBUS_SESSION_BUS_ADDRESS > $W/run/bus;
    exec $kwin --virtual --width 1920 --height 1080 --xwayland --socket wayland-kelvora \
    --no-lockscreen --no-global-shortcuts --no-kactivities 'sh -c \"env > $W/run/kwin-env\"'" \
    > "$W/kwin.log" 2>&1 &
  SESSIONS+=("$!")
  for _ in $(seq 100); do [ -s "$W/run/kwin-env" ] && break; sleep 0.2; done
  [ -s "$W/run/kwin-env" ] || { echo "KWin did not start:"; tail -30 "$W/kwin.log"; exit 1; }
  export WAYLAND_DISPLAY=wayland-kelvora DBUS_SESSION_BUS_ADDRESS=$(cat "$W/run/bus")
  DISPLAY=$(sed -n 's/^DISPLAY=//p' "$W/run/kwin-env")
  XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$W/run/kwin-env")
  export DISPLAY XAUTHORITY KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
  PLASMA=no
  if command -v plasmashell >/dev/null 2>&1 && [ -x "$KACTIVITYMANAGERD" ]; then
    setsid "${AS[@]}" env QT_QPA_PLATFORM=wayland "$KACTIVITYMANAGERD" > "$W/kamd.log" 2>&1 &
    SESSIONS+=("$!")
    setsid "${AS[@]}" env QT_QPA_PLATFORM=wayland plasmashell > "$W/plasmashell.log" 2>&1 &
    SESSIONS+=("$!")
    if wait_for 60 eval '"${AS[@]}" busctl --user status org.freedesktop.Notifications >/dev/null 2>&1'; then
      PLASMA=yes
    else
      echo "note: plasmashell gave no notification server in 60 s:"
      tail -5 "$W/plasmashell.log"
    fi
  fi
}

kwin_stop() {
  local pid kw
  [ -n "${W:-}" ] || return
  kw=$(pgrep -s "${SESSIONS[0]}" -x "$(basename "$(command -v kwin_wayland)")")
  [ -n "$kw" ] && kill $kw
  for _ in $(seq 25); do kill -0 "${SESSIONS[0]}" 2>/dev/null || break; sleep 0.2; done
  for pid in $(for s in "${SESSIONS[@]}"; do pgrep -s "$s"; done); do kill "$pid" 2>/dev/null; done
  sleep 0.5
  for pid in $(for s in "${SESSIONS[@]}"; do pgrep -s "$s"; done); do kill -9 "$pid" 2>/dev/null; done
  for pid in "${SESSIONS[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$W"
}
