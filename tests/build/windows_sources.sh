#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles every Windows-only source file under src/ with the MinGW-w64 cross compiler, so code that
# only a Windows build would see cannot rot here. Files that need Qt (directly or through one of our
# headers) are named and skipped: there is no Windows Qt to compile them against.
# Usage: windows_sources.sh <compiler> <source root> <generated include folder>
set -uo pipefail

cxx=$1
root=$2
generated=$3

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "kelvora: $cxx not found (scripts/install-deps installs g++-mingw-w64-x86-64)" >&2
  exit 1
fi

mapfile -t sources < <(cd "$root" && find src -name '*_windows.cpp' -type f | sort)
if [ ${#sources[@]} -eq 0 ]; then
  echo "kelvora: no *_windows.cpp file found under $root/src" >&2
  exit 1
fi

includes=(-I "$root/src" -I "$generated")
compiled=0
failed=0
for source in "${sources[@]}"; do
  # The headers the file reaches; one that is missing and named like Qt's (QString, QtGlobal,
  # QtCore/...) means it needs Qt.
  if ! deps=$(cd "$root" && "$cxx" -std=c++20 -M -MG "${includes[@]}" "$source"); then
    echo "FAILED (preprocessing): $source"
    failed=$((failed + 1))
    continue
  fi
  if grep -Eq '^Q[A-Za-z]*(/|$)' <<<"${deps// /$'\n'}"; then
    echo "skipped (needs Qt): $source"
    continue
  fi
  if (cd "$root" && "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
    "${includes[@]}" "$source"); then
    echo "compiled: $source"
    compiled=$((compiled + 1))
  else
    echo "FAILED: $source"
    failed=$((failed + 1))
  fi
done

if [ $failed -ne 0 ]; then
  echo "kelvora: $failed Windows source file(s) do not compile" >&2
  exit 1
fi
if [ $compiled -eq 0 ]; then
  echo "kelvora: every Windows source file needs Qt; nothing was compiled" >&2
  exit 1
fi
