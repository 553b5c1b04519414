#!/usr/bin/env bash
# Runs a Windows exe under Wine, from a temporary folder of its own (the program writes
# its backup folder beside the exe), and removes that folder afterwards. Uses the Wine
# session of the calling script when there is one, else starts and stops its own.
set -u
exe=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TOVARUNE_WINE_SESSION:-}" ]; then
  # shellcheck source=wine-session.sh
  . "$here/wine-session.sh"
  wine_session_start || exit 1
  trap wine_session_stop EXIT
fi
run_dir=$(mktemp -d /tmp/tovarune-run.XXXXXX)
cp "$exe" "$run_dir/"
cd "$run_dir" || exit 1
# Wine starts its own helper processes (services, the desktop) from whichever program runs
# first, and they inherit that program's output. Writing to a file, not to the caller's
# pipe, lets the caller see the end of this program's output when the program ends, not
# when the last helper does.
wine "./$(basename "$exe")" "$@" >"$run_dir/output.txt" 2>&1 </dev/null
status=$?
grep -v -e 'Read access denied for device' "$run_dir/output.txt"
cd / && rm -rf "$run_dir"
exit $status
