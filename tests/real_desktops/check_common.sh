# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the real-desktop checks: the clock, the failure count and the wait they share, and
# the throwaway user a desktop runs as when the checks run as root (sway refuses root).

DESK_USER=${DESK_USER:-kelvora-desk}
FAILED=0
T0=$(date +%s.%N)
# Seconds since the check started, to one decimal.
now() { awk "BEGIN{printf \"%.1f\", $(date +%s.%N) - $T0}"; }
fail() {
  echo "FAIL: $*"
  FAILED=1
}
# Runs "$@" until it succeeds or $1 seconds have passed, every $POLL seconds (0.2).
wait_for() {
  local end
  end=$(awk "BEGIN{printf \"%.3f\", $(date +%s.%N) + $1}")
  shift
  while :; do
    "$@" && return 0
    awk "BEGIN{exit !($(date +%s.%N) >= $end)}" && return 1
    sleep "${POLL:-0.2}"
  done
}

# Sets AS, the prefix that runs a command as the desktop's user: as root, the throwaway user
# $DESK_USER (made when missing), who is given the folders named; otherwise nothing.
desk_run_as_user() {
  AS=()
  if [ "$(id -u)" = 0 ]; then
    id "$DESK_USER" >/dev/null 2>&1 || useradd -M -d /nonexistent -s /bin/bash "$DESK_USER"
    chown -R "$DESK_USER:" "$@"
    AS=(runuser -u "$DESK_USER" -m --)
  fi
}

# busy_reading [QPA [ARGS...]]: the last reading of busy_probe, copied to $W/kelvora by the
# desktop's start, run as the desktop's user; its first line (the signals) stays in $W/probe.out.
busy_reading() {
  local qpa=${1:-wayland}
  shift
  "${AS[@]}" env QT_QPA_PLATFORM="$qpa" "$W/kelvora" "$@" 2>>"$W/probe.err" >"$W/probe.out"
  sed -n 's/^busy: //p' "$W/probe.out" | tail -n1
}
# busy_expect WHAT EXPECTED [QPA [ARGS...]]: one reading, after the desktop has caught up.
busy_expect() {
  local what=$1 expected=$2 got
  shift 2
  sleep 0.3
  got=$(busy_reading "$@")
  if [ "$got" = "$expected" ]; then
    echo "ok: $what: $got"
  else
    fail "$what: read '$got', not '$expected'"
  fi
}
