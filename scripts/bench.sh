#!/usr/bin/env bash
# Builds the Windows program and its benchmarks (Release, i686), runs them under Wine on
# a virtual display of their own and prints one table, then the goals met or missed:
# every user action under 16 ms (95th percentile), start-up within 1.5 times the empty
# window, and no action slower in its last hundred runs than in its first hundred.
#   scripts/bench.sh               the full run (1000 repetitions per action, 20 process starts)
#   scripts/bench.sh --quick       fewer repetitions, to try a change
#   scripts/bench.sh --breakdown   also where start-up and showing a member spend their time
# The build goes to build/bench-windows (or $TOVARUNE_BENCH_BUILD).
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVARUNE_BENCH_BUILD:-$top/build/bench-windows}

reps=1000 startup_reps=300 dialog_reps=30 process_starts=20 breakdown=0
for arg in "$@"; do
  case $arg in
    --quick) reps=200 startup_reps=200 dialog_reps=5 process_starts=5 ;;
    --breakdown) breakdown=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null \
  || exit 1
cmake --build "$build" -j "$(nproc)" --target Tovarune tovarune_gui_bench tovarune_empty_window -- --no-print-directory \
  >/dev/null || exit 1

. "$top/scripts/wine-session.sh"
wine_session_start || exit 1
run_dir=$(mktemp -d /tmp/tovarune-bench.XXXXXX)
trap 'cd /; rm -rf "$run_dir"; wine_session_stop' EXIT
cp "$build"/Tovarune.exe "$build"/tovarune_gui_bench.exe "$build"/tovarune_empty_window.exe "$run_dir"/
cd "$run_dir" || exit 1

quiet() { grep --line-buffered -v -e 'Read access denied for device' -e '^$'; }

echo "Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1); $(wine --version)"
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
table=$run_dir/table.md
{
  wine ./tovarune_gui_bench.exe --reps "$reps" --startup-reps "$startup_reps" --dialog-reps "$dialog_reps" 2>&1
  wine ./tovarune_empty_window.exe --repeat "$startup_reps" 2>&1
  wine ./tovarune_gui_bench.exe --process-starts "$process_starts" 2>&1
} | quiet | tee "$table"

# Columns: | what | reps | median | p95 | max | first 100 | last 100 |
echo
awk -F'|' '
  function trim(s) { gsub(/^ +| +$/, "", s); return s }
  NF >= 8 && $3 ~ /[0-9]/ {
    what = trim($2); median[what] = trim($4) + 0; p95 = trim($5) + 0
    first = trim($7) + 0; last = trim($8) + 0
    if (what ~ /^(open|select|decide|save),? / && what !~ /Wine.s dialog/) {
      printf "%-7s %s: p95 %.2f ms\n", (p95 < 16 ? "met" : "MISSED"), what, p95
      # Slower at the end by more than a quarter and by more than a tenth of a millisecond.
      grows = last > first * 1.25 && last - first > 0.1
      printf "%-7s %s: last 100 %.2f ms, first 100 %.2f ms\n", (grows ? "MISSED" : "met"), what, last, first
    }
  }
  END {
    a = median["start-up, Tovarune (construct, create window, pump)"]
    b = median["start-up, empty window (register, create, pump)"]
    if (b > 0) printf "%-7s start-up in process: %.1f ms against %.1f ms, %.2f times the empty window\n", (a <= 1.5 * b ? "met" : "MISSED"), a, b, a / b
    f = median["start-up floor: the same 44 windows, bare (no menus, items or font)"]
    if (f > 0) printf "%-7s of which the bare windows alone take %.1f ms (%.2f times the empty window)\n", "", f, f / b
    a = median["process, Tovarune start-up: launch to usable window"]
    b = median["process, empty window: launch to usable window"]
    if (b > 0) printf "%-7s start-up as a process: %.1f ms against %.1f ms, %.2f times the empty window\n", (a <= 1.5 * b ? "met" : "MISSED"), a, b, a / b
    a = median["process, Tovarune.exe: launch to input idle"]
    b = median["process, empty window exe: launch to input idle"]
    if (b > 0) printf "%-7s Tovarune.exe to input idle: %.1f ms against %.1f ms, %.2f times the empty window\n", (a <= 1.5 * b ? "met" : "MISSED"), a, b, a / b
  }' "$table"

if [ "$breakdown" -eq 1 ]; then
  echo
  wine ./tovarune_gui_bench.exe --breakdown 10 2>&1 | quiet
fi
