#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A quit and a start of Kelvora at the same moment, a few hundred rounds in a row (the desktop
# test runs a few dozen): prints how many starts became the new copy and how many were taken by
# the quitting copy first. Every round must end with exactly one reachable copy.
#   bench/instance_race.sh [rounds=300]
set -euo pipefail

rounds=${1:-300}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}

cmake --build "$build" -j 2 --target desktop_tests session_peer >/dev/null
cd "$build/tests/desktop"
QT_QPA_PLATFORM=offscreen KELVORA_RACE_ROUNDS=$rounds \
  ./desktop_tests --gtest_filter='SingleInstanceTest.QuitRacingAStartLeavesOneReachableCopy' |
  grep -E '^quit racing|^\[  (PASSED|FAILED)'
