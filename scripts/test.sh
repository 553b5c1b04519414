#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the file-format core
# natively (ASan/UBSan), the program's windows under Wine on a virtual display, the page in
# headless Chromium. The last line is CTest's summary.
#   scripts/test.sh [KIND...]   only the tests of the kinds named, building only the trees
#                               they need: core, cli, format, release (native, no Wine), fuzz,
#                               gui and windows-cli (under Wine), web (the page; the native tree
#                               too)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# Each kind of test, by its CTest label, and the build trees it needs (the windows tree's run
# under Wine).
kinds=(core cli format release fuzz gui windows-cli web)
trees_of() {
  case $1 in
    core | cli | format | release) echo native ;;
    fuzz) echo fuzz ;;
    gui | windows-cli) echo windows ;;
    web) echo native web ;;
    *) return 1 ;;
  esac
}
chosen=("$@")
trees=()
for kind in "${chosen[@]}"; do
  needs=$(trees_of "$kind") || { echo "unknown kind of test '$kind' (${kinds[*]})" >&2; exit 2; }
  for tree in $needs; do [[ " ${trees[*]} " == *" $tree "* ]] || trees+=("$tree"); done
done
[ ${#chosen[@]} -eq 0 ] && trees=(native windows fuzz web)

"$top/scripts/install-deps.sh" || exit 1
echo "Building..."
"$top/scripts/build.sh" --tests "${trees[@]}" || exit 1

if [[ " ${trees[*]} " == *" windows "* ]]; then
  . "$top/scripts/wine-session.sh"
  wine_session_start || exit 1
  trap wine_session_stop EXIT
fi

# One CTest run over the build trees, so there is one summary; the page's tests run in
# headless Chromium from the emscripten tree.
dirs=""
for tree in "${trees[@]}"; do dirs+=" \"${tree/web/wasm}\""; done
printf 'subdirs(%s)\n' "${dirs# }" >"$top/build/CTestTestfile.cmake"
labels=()
if [ ${#chosen[@]} -gt 0 ]; then
  labels=(-L "^($(IFS='|'; echo "${chosen[*]}"))\$")
fi
log="$top/build/ctest.log"
# The Wine tests spend much of their time waiting on Wine, so run a few more than cores.
jobs=$(( $(nproc) < 4 ? 4 : $(nproc) ))
cd "$top/build" && ctest --output-on-failure -j "$jobs" --timeout 300 "${labels[@]}" 2>&1 \
  | grep -v -e 'Read access denied for device' | tee "$log"
status=${PIPESTATUS[0]}
# CTest puts its timing and the list of failures after the summary; repeat the summary
# so that it closes the output.
summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
[ -n "$summary" ] && { echo; echo "$summary"; }
exit "$status"
