#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the file-format core
# natively (ASan/UBSan), the program's windows under Wine on a virtual display, the page in
# headless Chromium. The last line is CTest's summary.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" || exit 1
echo "Building..."
"$top/scripts/build.sh" --tests || exit 1

. "$top/scripts/wine-session.sh"
wine_session_start || exit 1
trap wine_session_stop EXIT

# One CTest run over the four build trees, so there is one summary; the page's tests run in
# headless Chromium from the emscripten tree.
printf 'subdirs("native" "windows" "fuzz" "wasm")\n' >"$top/build/CTestTestfile.cmake"
log="$top/build/ctest.log"
# The Wine tests spend much of their time waiting on Wine, so run a few more than cores.
jobs=$(( $(nproc) < 4 ? 4 : $(nproc) ))
cd "$top/build" && ctest --output-on-failure -j "$jobs" --timeout 300 2>&1 \
  | grep -v -e 'Read access denied for device' | tee "$log"
status=${PIPESTATUS[0]}
# CTest puts its timing and the list of failures after the summary; repeat the summary
# so that it closes the output.
summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
[ -n "$summary" ] && { echo; echo "$summary"; }
exit "$status"
