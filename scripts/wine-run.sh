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
# first, and they inherit that program's output. Writing to files, not to the caller's
# pipes, lets the caller see the end of this program's output when the program ends, not
# when the last helper does. Standard output comes back byte for byte (a program may write
# a file there); Wine's own notes on standard error are left out.
# TOVARUNE_WINE_FILE_LIMIT_KB: every file the program writes stops at that size, as on a full
# disk (for the tests of a failed write).
(
  if [ -n "${TOVARUNE_WINE_FILE_LIMIT_KB:-}" ]; then
    trap '' XFSZ
    ulimit -f "$TOVARUNE_WINE_FILE_LIMIT_KB"
  fi
  exec wine "./$(basename "$exe")" "$@" >"$run_dir/stdout" 2>"$run_dir/stderr" </dev/null
)
status=$?
cat "$run_dir/stdout"
grep -v -e 'Read access denied for device' "$run_dir/stderr" >&2
cd / && rm -rf "$run_dir"
exit $status
