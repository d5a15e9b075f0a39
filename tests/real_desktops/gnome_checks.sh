#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on GNOME Shell 43 (headless, Wayland), whose tray is the AppIndicator extension.
#
#   gnome_checks.sh KELVORA CHECK
#     tray_late   the extension is enabled 4 s after kelvora starts: the icon is picked up
#     no_tray     no extension: kelvora keeps running, and GNOME Shell's notification server gets
#                 (and answers with an id) its "Kelvora is running" notification, which names the
#                 extension that gives the icon
# Exit status 0 passed, 1 failed, 77 skipped (GNOME Shell or a tool it needs is not installed).
# GNOME Shell 43 dies at start-up without a system bus, so a private one is started; extensions
# come from a keyfile settings backend, which is rewritten to enable the extension at run time.
set -u
KELVORA=$(realpath "${1:?usage: gnome_checks.sh KELVORA CHECK}")
CHECK=${2:?usage: gnome_checks.sh KELVORA CHECK}
EXT_UUID=ubuntu-appindicators@ubuntu.com

. "$(dirname "$0")/gnome_session.sh"
gnome_needs
[ -d "/usr/share/gnome-shell/extensions/$EXT_UUID" ] ||
  { echo "skipped: the AppIndicator extension is not installed"; exit 77; }

gnome_start "$KELVORA"

# Every Notify call on the session bus and its answer, from the start of kelvora on.
setsid "${AS[@]}" dbus-monitor --session \
  "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  "type='method_return'" "type='error'" > "$W/monitor.log" 2>&1 &
SESSIONS+=("$!")
sleep 0.5

T0=$(date +%s.%N)
setsid "${AS[@]}" "$W/kelvora" > "$W/kelvora.out" 2> "$W/kelvora.err" &
KPID=$!
SESSIONS+=("$KPID")
running() { kill -0 "$KPID" 2>/dev/null; }

# True when a StatusNotifierItem registered with the tray belongs to kelvora.
item_of_kelvora() {
  local items item pid
  items=$("${AS[@]}" busctl --user --json=short get-property org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null |
    python3 -c 'import json,sys; print("\n".join(json.load(sys.stdin)["data"]))' 2>/dev/null)
  for item in $items; do
    item=${item%%[@/]*}
    [ -n "$item" ] || continue
    pid=$("${AS[@]}" busctl --user call org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus \
      GetConnectionUnixProcessID s "$item" 2>/dev/null | awk '{print $2}')
    [ -n "$pid" ] && [ "$(ps -o sid= -p "$pid" | tr -d ' ')" = "$KPID" ] && return 0
  done
  return 1
}

# The notifications kelvora sent that the server answered with an id: "id<TAB>summary<TAB>body".
answered_notifications() {
  python3 - "$W/monitor.log" <<'PY'
import re, sys
text = open(sys.argv[1], errors="replace").read()
blocks = re.split(r"\n(?=\S)", text)
calls, seen = {}, set()
for b in blocks:
    m = re.match(r"method call .*serial=(\d+) .*member=Notify", b)
    if m:
        s = re.findall(r'^\s+string "(.*)"$', b, re.M)
        sender = re.search(r"sender=(\S+)", b).group(1)
        calls[(sender, m.group(1))] = s
for b in blocks:
    m = re.match(r"method return .*destination=(\S+) serial=\d+ reply_serial=(\d+)", b)
    if m and (m.group(1), m.group(2)) in calls:
        s = calls[(m.group(1), m.group(2))]
        ids = re.findall(r"uint32 (\d+)", b)
        line = "%s\t%s\t%s" % (ids[0], s[2], s[3]) if ids and len(s) >= 4 else ""
        if ids and int(ids[0]) > 0 and line not in seen:
            seen.add(line)
            print(line)
PY
}
kelvora_notified() {
  local answered
  answered=$(answered_notifications)
  cut -f2 <<<"$answered" | grep -qx "Kelvora is running"
}

case "$CHECK" in
tray_late)
  sleep 4
  running || fail "kelvora ended before the tray came"
  extensions "'$EXT_UUID'"
  echo "AppIndicator extension enabled at $(now) s"
  if wait_for 8 item_of_kelvora; then
    echo "kelvora's StatusNotifierItem registered at $(now) s"
  else
    fail "no StatusNotifierItem of kelvora 8 s after the extension was enabled"
  fi
  ;;
no_tray)
  if wait_for 20 kelvora_notified; then
    echo "notification answered by GNOME Shell at $(now) s:"
    answered_notifications | sed 's/^/  /'
    grep -q "^[0-9]*	Kelvora is running	.*AppIndicator" <<<"$(answered_notifications)" ||
      fail "the notification does not name the AppIndicator extension"
  else
    fail "no notification from kelvora answered within 20 s"
    echo "--- Notify calls seen ---"
    grep -A8 "member=Notify" "$W/monitor.log" | head -40
  fi
  sleep 5
  running || fail "kelvora ended by $(now) s with no tray"
  ;;
*)
  echo "unknown check: $CHECK"
  exit 2
  ;;
esac

running && echo "kelvora still running at $(now) s"
if [ "$FAILED" != 0 ]; then
  echo "--- kelvora stderr ---"
  tail -20 "$W/kelvora.err"
fi
echo "$CHECK: $([ "$FAILED" = 0 ] && echo passed || echo failed) in $(now) s"
exit "$FAILED"
