#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the X11 idle tests under a private Xvfb, with no session bus, and stops what it started.
# Usage: idle_x11_test.sh <idle_x11_tests executable>
set -uo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_session.sh
source "$here/../e2e/x_session.sh"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps installs it" >&2; exit 1; }
done

x_begin idle
x_start_display 800x600 "$scratch" || exit 1
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_SESSION_TYPE=x11 \
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$scratch/no-system-bus" QT_QPA_PLATFORM=xcb "$exe"
