# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the screenshot scripts: a private Xvfb, and shoot, which takes one picture of the
# real program.

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# shots_begin <name> <width>x<height> <kelvora executable> [output folder]: sets $exe and $out
# (docs/screenshots/ unless given) and starts the display.
shots_begin() {
  exe=$(realpath "$3")
  out=$(realpath "${4:-$(dirname "${BASH_SOURCE[0]}")/../../docs/screenshots}")
  x_begin "$1"
  mkdir -p "$out"
  x_start_display "$2" "$scratch"
}

# shoot: runs kelvora with a fresh home holding `config` (none when empty) and the given
# arguments, waits for its window titled `title`, and saves a picture of `what` ("window" or
# "root") as $out/<file>. Extra `env` arguments for the program (a language) go in $shot_env;
# $shot_wait is how long the picture waits after the window shows (1.5 s unless set), and
# $shot_click ("x y") clicks that far from the window's bottom left corner first.
shot_env=()
shot_wait=1.5
shot_click=""

shoot() {
  local config=$1 title=$2 what=$3 file=$4
  shift 4
  local home="$scratch/home-$file"
  mkdir -p "$home"
  [ -z "$config" ] || printf '%s' "$config" >"$home/.kelvora_config.json"
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME "${shot_env[@]}" HOME="$home" \
    QT_QPA_PLATFORM=xcb "$exe" "$@" \
    >"$scratch/kelvora.log" 2>&1 &
  local pid=$!
  x_track "$pid"
  x_wait_for 30 xdotool search --onlyvisible --name "$title" >/dev/null || {
    cat "$scratch/kelvora.log" >&2
    return 1
  }
  local id
  id=$(xdotool search --onlyvisible --name "$title" | head -n1)
  if [ -n "$shot_click" ]; then
    local cx cy X Y WIDTH HEIGHT SCREEN WINDOW
    read -r cx cy <<<"$shot_click"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + cx)) $((Y + HEIGHT - cy)) click 1
  fi
  sleep "$shot_wait"  # let the first paint settle, or the screen reach the moment wanted
  if [ "$what" = root ]; then import -window root "$out/$file"; else import -window "$id" "$out/$file"; fi
  x_stop "$pid"
  x_untrack "$pid"
  echo "saved $out/$file"
}
