#!/usr/bin/env bash
# Installs what is missing, builds Tovarune.exe and starts it (under Wine on Linux).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exe="$top/build/windows/Tovarune.exe"
echo "Built $exe"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display to show the window on (DISPLAY is not set)." >&2
  exit 1
fi
# The backup folder goes beside the program, so run it from where it was built.
cd "$(dirname "$exe")"
# shellcheck source=wine-locale.sh
. "$top/scripts/wine-locale.sh"
wine_locale ja_JP.UTF-8
WINEDEBUG=-all exec wine "$exe"
