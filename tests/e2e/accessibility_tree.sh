#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The break screen, the first-run picker and the settings window as a screen reader meets them:
# on a private Xvfb with a private session bus and accessibility bus, accessibility_tree.py walks
# each window's tree over AT-SPI and presses buttons through their actions.
# Usage: accessibility_tree.sh <path to the kelvora executable> [language, default en]
set -euo pipefail

exe=$(realpath "$1")
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

x_begin accessibility
x_start_display 1920x1080 "$scratch"

# A session bus of our own, so the test neither uses nor disturbs the caller's.
: >"$scratch/bus"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus" \
  >"$scratch/dbus.log" 2>&1 &
x_track $!
x_wait_for 10 test -s "$scratch/bus" || {
  echo "accessibility tree: the session bus did not start" >&2
  exit 1
}
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus and its registry, which the toolkit and the screen reader meet on.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/bus-launcher.log" 2>&1 &
launcher=$!
x_track "$launcher"
a11y_bus_up() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1
}
x_wait_for 10 a11y_bus_up || {
  echo "accessibility tree: at-spi-bus-launcher did not start" >&2
  exit 1
}
# The launcher's own bus daemon is ours too: stop it by its pid, not by the launcher's good will.
for child in $(pgrep -P "$launcher" || true); do x_track "$child"; done
/usr/libexec/at-spi2-registryd >"$scratch/registryd.log" 2>&1 &
x_track $!

/usr/bin/python3 "$here/accessibility_tree.py" "$exe" "$language" "$scratch"
