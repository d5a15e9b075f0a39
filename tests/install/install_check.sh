#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build the way the Debian package does (prefix /usr, into a scratch DESTDIR) and
# checks what a desktop would find: the program, a valid launcher whose program and icon are
# installed, valid AppStream metadata, and every icon at its size in the palette's colours.
# Usage: install_check.sh <cmake> <build dir> <path to screens/theme.h>
set -uo pipefail

cmake=$1 build=$2 theme_h=$3
id=app.kelvora.Kelvora
sizes=(16 22 24 32 48 64 128 256 512)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
fail() {
  echo "install_check: $*" >&2
  status=1
}

if ! log=$(DESTDIR="$root" "$cmake" --install "$build" --prefix /usr 2>&1); then
  echo "$log" >&2
  fail "cmake --install failed"
  exit 1
fi
usr=$root/usr

# The program, and nothing of the build's own (tests, benchmarks, static libraries, headers).
[ -f "$usr/bin/kelvora" ] && [ -x "$usr/bin/kelvora" ] || fail "usr/bin/kelvora is missing or not executable"
[ -x "$usr/bin/kelvora-history" ] || fail "usr/bin/kelvora-history (the History window) is missing or not executable"
while IFS= read -r path; do
  case $path in
    usr/bin/kelvora | usr/bin/kelvora-history | usr/share/*) ;;
    usr/lib*/kelvora/libkelvora-wayland-idle.so | usr/lib*/kelvora/libkelvora-screens.so) ;;
    usr/lib*/kelvora/libkelvora-translations.so | usr/lib*/kelvora/libkelvora-history-file.so | \
    usr/lib*/kelvora/libkelvora-sound.so) ;;
    *) fail "installs $path, which is not part of the program" ;;
  esac
  case $path in
    *.a | *.h | *.cmake) fail "installs build material $path" ;;
  esac
done < <(cd "$root" && find . -type f -printf '%P\n')

# The modules, where each program's library path leads.
for program in kelvora kelvora-history; do
  runpath=$(readelf -d "$usr/bin/$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  modules=(libkelvora-translations.so)
  [ "$program" = kelvora ] &&
    modules+=(libkelvora-wayland-idle.so libkelvora-screens.so libkelvora-history-file.so
      libkelvora-sound.so)
  for module in "${modules[@]}"; do
    [ -f "${runpath/\$ORIGIN/$usr/bin}/$module" ] ||
      fail "$program looks for its module $module in '$runpath', where none is installed"
  done
done

# The launcher: valid with not even a hint, and naming a program and an icon that are installed.
desktop=$usr/share/applications/$id.desktop
if [ ! -f "$desktop" ]; then
  fail "the launcher $desktop is missing"
else
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate: $out"
  fi
  # A key of the main group, before the first [Desktop Action ...] group.
  entry() { sed -n '/^\[Desktop Action /q; s/^'"$1"'=//p' "$desktop"; }
  [ "$(entry Name)" = Kelvora ] || fail "the launcher's Name is '$(entry Name)'"
  exec_name=$(entry Exec)
  [ -n "$exec_name" ] && [ -x "$usr/bin/$exec_name" ] ||
    fail "the launcher starts '$exec_name', which is not in usr/bin"
  icon=$(entry Icon)
  [ -n "$icon" ] && [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the launcher's icon '$icon' is not installed"
fi

# The AppStream metadata: no error and no warning (infos and pedantic hints are allowed), and,
# checked across the tree, its launchable is the installed launcher.
metainfo=$usr/share/metainfo/$id.metainfo.xml
if [ ! -f "$metainfo" ]; then
  fail "the AppStream metadata $metainfo is missing"
else
  for check in "validate --no-net $metainfo" "validate-tree --no-net $usr"; do
    # shellcheck disable=SC2086  # the words of $check are the command's arguments
    if ! out=$(appstreamcli $check 2>&1) || grep -qE '^ *[EW]:' <<<"$out"; then
      fail "appstreamcli $check: $out"
    fi
  done
fi

# The icons. Their colours are read from the palette, not repeated here.
hex_of() { sed -n "s/.*[^A-Za-z]$1 = \"#\([0-9A-Fa-f]\{6\}\)\".*/\1/p" "$theme_h"; }
rgb_of() { printf '%d,%d,%d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
orange=$(hex_of CAT_ORANGE)
[ -n "$orange" ] || fail "cannot read CAT_ORANGE from $theme_h"

svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
if [ ! -f "$svg" ]; then
  fail "the SVG icon is missing"
else
  out=$(xmllint --noout "$svg" 2>&1) || fail "the SVG icon is not well-formed XML: $out"
  [ "$(xmllint --xpath 'local-name(/*)' "$svg" 2>/dev/null)" = svg ] ||
    fail "the SVG icon's root element is not <svg>"
  [ -z "$orange" ] || grep -qi "fill=\"#$orange\"" "$svg" || fail "the SVG icon has no CatOrange fill"
fi

# Each PNG at its declared size, the palette's orange in the middle, and a transparent corner.
for n in "${sizes[@]}"; do
  png=$usr/share/icons/hicolor/${n}x${n}/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "${n}x${n} icon is missing"
    continue
  fi
  c=$((n / 2))
  got=$(identify -format '%m %w %h|%[fx:round(255*p{'"$c,$c"'}.r)],%[fx:round(255*p{'"$c,$c"'}.g)],%[fx:round(255*p{'"$c,$c"'}.b)],%[fx:p{'"$c,$c"'}.a]|%[fx:p{0,0}.a]' "$png" 2>&1)
  IFS='|' read -r kind centre corner <<<"$got"
  [ "$kind" = "PNG $n $n" ] || fail "${n}x${n} icon is '$kind'"
  [ -z "$orange" ] || [ "$centre" = "$(rgb_of "$orange"),1" ] ||
    fail "${n}x${n} icon's centre is rgb,alpha $centre, not CatOrange $(rgb_of "$orange"),1"
  [ "$corner" = 0 ] || fail "${n}x${n} icon's corner has alpha $corner, not transparent"
done

exit $status
