#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The executable's Windows build, checked from here through a stand-in given the same options:
# built with MinGW-w64 it is a windowed program (no console beside the tray) with GCC's warnings;
# configured for clang-cl (which CMake treats as MSVC) it gets MSVC's warning options, not GCC's.
# Usage: desktop_executable.sh <mingw g++> <clang-cl> <source root> <scratch folder>
set -uo pipefail

mingw=$1
clang_cl=$2
root=$3
scratch=$4
project="$root/tests/build/desktop_executable"
failed=0

fail() {
  echo "kelvora: $*" >&2
  failed=1
}

# The options of the stand-in's one compile command.
compile_options() {
  grep -o '"command": "[^"]*"' "$1/compile_commands.json" | tr ' ' '\n'
}

expect_options() {
  local build=$1 present=$2 absent=$3 options option
  options=$(compile_options "$build")
  for option in $present; do
    grep -qxF -- "$option" <<<"$options" || fail "$build: $option missing from: $(tr '\n' ' ' <<<"$options")"
  done
  for option in $absent; do
    if grep -qxF -- "$option" <<<"$options"; then fail "$build: $option given to this compiler"; fi
  done
}

for tool in "$mingw" "$clang_cl" "${mingw%g++}objdump"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "kelvora: $tool not found (scripts/install-deps installs it)" >&2
    exit 1
  fi
done
rm -rf "$scratch"
mkdir -p "$scratch"

mingw_build="$scratch/mingw"
if cmake -S "$project" -B "$mingw_build" -DKELVORA_SOURCE_DIR="$root" -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_CXX_COMPILER="$mingw" >"$scratch/mingw.log" 2>&1 &&
  cmake --build "$mingw_build" >>"$scratch/mingw.log" 2>&1; then
  subsystem=$("${mingw%g++}objdump" -p "$mingw_build/stand_in.exe" | grep -E '^Subsystem')
  grep -q '(Windows GUI)' <<<"$subsystem" || fail "the program is not a windowed one: $subsystem"
  expect_options "$mingw_build" "-Wall -Wextra -Wpedantic" "/W4"
else
  cat "$scratch/mingw.log"
  fail "the MinGW-w64 build of the stand-in failed"
fi

# Configured only: there is no Windows SDK here to build against.
msvc_build="$scratch/clang-cl"
if cmake -S "$project" -B "$msvc_build" -DKELVORA_SOURCE_DIR="$root" -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_CXX_COMPILER="$clang_cl" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
  >"$scratch/clang-cl.log" 2>&1; then
  expect_options "$msvc_build" "/W4 /permissive- /utf-8" "-Wall -Wextra -Wpedantic"
  grep -q '/subsystem:windows' "$msvc_build/CMakeFiles/stand_in.dir/link.txt" ||
    fail "the MSVC link line has no /subsystem:windows"
else
  cat "$scratch/clang-cl.log"
  fail "configuring the stand-in for clang-cl failed"
fi

exit $failed
