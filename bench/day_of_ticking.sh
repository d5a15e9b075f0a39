#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole days of timer passes against a changing settings file: time per pass, and resident
# memory before and after each day (current and peak), so growth shows from one day to the next.
#   bench/day_of_ticking.sh [days=3]
set -euo pipefail
days=${1:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 2 --target day_of_ticking >/dev/null
# The warnings about the bad values written on purpose go to stderr; keep only the figures.
"$build/bench/day_of_ticking" "$days" 2>/dev/null
