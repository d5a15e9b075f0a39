#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one libFuzzer harness for a number of inputs or a time limit, whichever comes first, and
# prints the inputs run and any finding.
#   bench/fuzz_run.sh <settings|local_time|roles|instance|history_row> [runs=10000000] [seconds=1800]
# More libFuzzer options may come in FUZZ_FLAGS, e.g. FUZZ_FLAGS=-max_len=512.
# New inputs go to build-fuzz/corpus/<harness> (the seed corpus in fuzz/corpus/ is only read);
# crashes, leaks and sanitizer reports to build-fuzz/findings/<harness>/.
set -euo pipefail

harness=${1:?usage: bench/fuzz_run.sh <settings|local_time|roles|instance|history_row> [runs] [seconds]}
runs=${2:-10000000}
seconds=${3:-1800}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVORA_FUZZ=ON -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j 2 --target "fuzz_$harness" >/dev/null

work=$build/corpus/$harness
findings=$build/findings/$harness
logs=$build/logs/$harness
mkdir -p "$work" "$findings" "$logs"
rm -f "$logs"/fuzz-*.log

# One worker: the machine is shared. The worker's output goes to $logs/fuzz-0.log.
status=0
(cd "$logs" && "$build/fuzz/fuzz_$harness" "$work" "$root/fuzz/corpus/$harness" \
  -jobs=1 -workers=1 -runs="$runs" -max_total_time="$seconds" \
  -artifact_prefix="$findings/" -print_final_stats=1 ${FUZZ_FLAGS:-} >/dev/null 2>&1) || status=$?

log=$logs/fuzz-0.log
done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1 || true)
execs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' | tail -1)
echo "harness:  $harness"
echo "inputs:   ${execs:-unknown} (${done_line:-no Done line, see $log})"
echo "corpus:   $(find "$work" -type f | wc -l) files in $work"
found=$(find "$findings" -type f | wc -l)
echo "findings: $found in $findings"
grep -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|property broken' "$log" |
  sort | uniq -c || true
[ "$status" -eq 0 ] && [ "$found" -eq 0 ]
