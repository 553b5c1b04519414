#!/usr/bin/env bash
# Builds Tovarune.exe, shows its main window on a virtual display under Wine and writes a
# picture of that window: docs/screenshot.png under the run command's Japanese locale and
# docs/screenshot-en.png under LANG=en_US.UTF-8, the usual setting of a Linux desktop.
# Everything it starts, it stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
title="Tovarune(Nintendo DS)"

"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exe="$top/build/windows/Tovarune.exe"

# shellcheck source=wine-session.sh
. "$top/scripts/wine-session.sh"
work=""
app_pid=""
finish() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  app_pid=""
  wine_session_stop
  if [ -n "$work" ]; then rm -rf "$work"; fi
  work=""
}
trap finish EXIT
trap 'exit 1' INT TERM

# shoot LANG OUT: the window as the program shows it under that locale, in a session of
# its own.
shoot() {
  TOVARUNE_WINE_LANG=$1 wine_session_start
  local out=$2
  work=$(mktemp -d /tmp/tovarune-shot.XXXXXX)
  # The program writes its backup folder beside itself, so it runs from a copy.
  mkdir "$work/run"
  cp "$exe" "$work/run/"
  (cd "$work/run" && exec wine ./Tovarune.exe) 2>/dev/null &
  app_pid=$!

  # The screen is black but for the program's window, so the window is the bounding box
  # of what is not black. Wait until it is there and two captures in a row agree (painted).
  local geometry="" previous="" box sum
  for _ in $(seq 1 120); do
    sleep 0.5
    import -window root "$work/screen.ppm"
    box=$(convert "$work/screen.ppm" -format '%@' info: 2>/dev/null)
    sum=$(md5sum <"$work/screen.ppm")
    if [ "${box%%x*}" -gt 100 ] && [ "$sum" = "$previous" ]; then geometry=$box; break; fi
    previous=$sum
  done
  [ -n "$geometry" ] || { echo "the window \"$title\" did not appear" >&2; exit 1; }
  convert "$work/screen.ppm" -crop "$geometry" +repage -strip "$work/crop.png"
  mkdir -p "$top/docs"
  cp "$work/crop.png" "$out"
  echo "Wrote $out ($geometry, LANG=$1)"
  finish
}

shoot ja_JP.UTF-8 "$top/docs/screenshot.png"
shoot en_US.UTF-8 "$top/docs/screenshot-en.png"
