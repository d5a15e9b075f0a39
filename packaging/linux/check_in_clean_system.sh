#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian package into a fresh minimal Debian 12 system (debootstrap, no recommended
# packages) and starts a break screen from it, offscreen and on a private Xvfb, to show that the
# package's Depends line brings everything the program needs. Needs root and the Debian mirror;
# takes a few minutes, so it is not part of `make test`.
# Usage: packaging/linux/check_in_clean_system.sh build/kelvora_<version>_<arch>.deb
set -euo pipefail

deb=$(realpath "${1:?usage: $0 <kelvora .deb>}")
[ "$(id -u)" -eq 0 ] || { echo "check_in_clean_system: needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null

root=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-clean-XXXXXX")
chmod 755 "$root"  # apt's own download user reads inside it
log=$(mktemp "${TMPDIR:-/tmp}/kelvora-clean-XXXXXX.log")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  umount "$root/tmp/.X11-unix" 2>/dev/null || true
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root" "$log"
}
trap cleanup EXIT

echo "== debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$log" 2>&1 ||
  { tail -n 20 "$log" >&2; exit 1; }
mount --bind /proc "$root/proc"
cp "$deb" "$root/tmp/kelvora.deb"

echo "== apt install --no-install-recommends ./kelvora.deb"
chroot "$root" bash -c 'apt-get update -qq &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/kelvora.deb' \
  >"$log" 2>&1 || { tail -n 20 "$log" >&2; exit 1; }

run() { chroot "$root" env HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime "$@"; }
run mkdir -p -m 700 /tmp/home /tmp/runtime

echo "== a one-second break, offscreen"
run env QT_QPA_PLATFORM=offscreen timeout 30 kelvora --overlay cat 1

echo "== a one-second break on X (the xcb platform plugin, the fonts)"
display=$(
  for n in $(seq 80 120); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done
)
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
run env QT_QPA_PLATFORM=xcb DISPLAY=":$display" timeout 30 kelvora --overlay puppy 1
run fc-match Helvetica | grep -q "Nimbus Sans" || { echo "Helvetica is not Nimbus Sans" >&2; exit 1; }

echo "check_in_clean_system: the package installs and runs on a fresh Debian 12"
