#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Busy signals on headless GNOME Shell 43 (Wayland): Do Not Disturb through show-banners, set by
# gsettings as the desktop's user, read by busy_probe as the timer reads it. Full-screen windows
# are not told to other programs on GNOME Wayland: what the probe reads for a full-screen foot and
# a full-screen XWayland xterm is printed as a note, not checked.
#
#   gnome_busy_checks.sh BUSY_PROBE
# Exit status 0 passed, 1 failed, 77 skipped (GNOME Shell or a tool it needs is not installed).
set -u
PROBE=$(realpath "${1:?usage: gnome_busy_checks.sh BUSY_PROBE}")
. "$(dirname "$0")/gnome_session.sh"
gnome_needs
for tool in gsettings foot xterm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

gnome_start "$PROBE"
banners() {
  "${AS[@]}" gsettings set org.gnome.desktop.notifications show-banners "$1" ||
    fail "gsettings could not set show-banners to $1"
}
note() { echo "note: $1: $(busy_reading wayland)"; }

busy_expect "show-banners on (the default)" none
head -n1 "$W/probe.out"
grep -q "GNOME show-banners" "$W/probe.out" || fail "show-banners is not among the signals"
banners false
busy_expect "show-banners off (Do Not Disturb)" do_not_disturb
banners true
busy_expect "show-banners on again" none

setsid "${AS[@]}" foot --fullscreen -T "work window" sh -c "exec sleep 600" >/dev/null 2>&1 &
SESSIONS+=("$!")
sleep 3
note "a full-screen foot (native Wayland)"
setsid "${AS[@]}" xterm -fullscreen -title xwork -e sleep 600 >/dev/null 2>&1 &
SESSIONS+=("$!")
sleep 3
note "a full-screen xterm (XWayland)"
banners false
busy_expect "show-banners off over full-screen windows" do_not_disturb

# What the signals that gave no answer said, once each.
echo "--- probe stderr ---"
sort -u "$W/probe.err" 2>/dev/null | tail -20
echo "busy: $([ "$FAILED" = 0 ] && echo passed || echo failed) in $(now) s"
exit "$FAILED"
