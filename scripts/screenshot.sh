#!/usr/bin/env bash
# Builds Tovarune.exe, shows its main window on a virtual display under Wine and writes
# a picture of that window to docs/screenshot.png. Everything it starts, it stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
title="Tovarune(Nintendo DS)"
out="$top/docs/screenshot.png"

"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exe="$top/build/windows/Tovarune.exe"

# shellcheck source=wine-session.sh
. "$top/scripts/wine-session.sh"
wine_session_start
work=$(mktemp -d /tmp/tovarune-shot.XXXXXX)
app_pid=""
finish() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  wine_session_stop
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# The program writes its backup folder beside itself, so it runs from a copy.
mkdir "$work/run"
cp "$exe" "$work/run/"
(cd "$work/run" && exec wine ./Tovarune.exe) 2>/dev/null &
app_pid=$!

# The screen is black but for the program's window, so the window is the bounding box of
# what is not black. Wait until it is there and two captures in a row agree (painted).
geometry=""
previous=""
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
echo "Wrote $out ($geometry)"
