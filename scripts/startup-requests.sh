#!/usr/bin/env bash
# Counts the requests that one start-up of the program and one of its floor (the same
# windows created bare) make to Wine's server, the window system's own process: under
# Wine nearly every window operation is one or more such requests, and start-up time
# follows their number closely. Unlike a timing, the count does not move with the load of
# the machine, so two builds can be compared at any time.
#   scripts/startup-requests.sh            totals and the ratio
#   scripts/startup-requests.sh --kinds    also the ten commonest requests of each
# Builds into build/bench-windows (or $TOVARUNE_BENCH_BUILD) as scripts/bench.sh does.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVARUNE_BENCH_BUILD:-$top/build/bench-windows}
kinds=0
for arg in "$@"; do
  case $arg in
    --kinds) kinds=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null \
  || exit 1
cmake --build "$build" -j "$(nproc)" --target tovarune_gui_bench -- --no-print-directory >/dev/null || exit 1

. "$top/scripts/wine-session.sh"
wine_session_start || exit 1
run_dir=$(mktemp -d /tmp/tovarune-requests.XXXXXX)
trap 'cd /; rm -rf "$run_dir"; wine_session_stop' EXIT
cp "$build"/tovarune_gui_bench.exe "$run_dir"/
cd "$run_dir" || exit 1
# The server prints the requests of the processes it serves when it starts with +server,
# so it must start anew, from this run.
wineserver -k 2>/dev/null
wineserver -w
WINEDEBUG=+server,+debugstr wine ./tovarune_gui_bench.exe --startup-trace >trace.txt 2>&1

# A request shows as "0024: name( arguments )", its reply as "0024: name() = status {...}".
# The debug strings' own buffer lookups (open_mapping) are left out.
awk -v kinds="$kinds" '
  /tovarune-bench: program begin/ { span = "program"; next }
  /tovarune-bench: floor begin/ { span = "floor"; next }
  /tovarune-bench: (program|floor) end/ { span = ""; next }
  span != "" && /^[0-9a-f]+: [a-z_]+\( / {
    name = $2; sub(/\(.*/, "", name)
    if (name == "open_mapping") next
    total[span]++; count[span, name]++
  }
  END {
    if (total["program"] == 0 || total["floor"] == 0) { print "no start-up was traced"; exit 1 }
    printf "requests to the Wine server, one start-up: program %d, floor %d, %.2f times\n",
      total["program"], total["floor"], total["program"] / total["floor"]
    # Three of them (get_process_winstation, set_user_object_info, enum_key) are Wine
    # checking whether the displays changed, which it does for every move of a top-level
    # window (a drop-down list'"'"'s pop-up is one) and for each part a visual style draws.
    split("program floor", spans, " ")
    for (i = 1; i <= 2; i++) {
      s = spans[i]
      printf "  %s: %d of them in %d display checks\n", s, 3 * count[s, "enum_key"], count[s, "enum_key"]
    }
    if (kinds) {
      for (key in count) { split(key, part, SUBSEP); print count[key], part[1], part[2] | "sort -k2,2 -k1,1nr | awk '"'"'{ if (++seen[$2] <= 10) printf \"  %-8s %6d  %s\\n\", $2, $1, $3 }'"'"'" }
    }
  }' trace.txt
