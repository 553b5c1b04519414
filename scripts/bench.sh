#!/usr/bin/env bash
# Builds the Windows program and its benchmarks (Release, i686), runs them under Wine on
# a virtual display of their own and prints one table, then the goals met or missed:
# selecting a member until repainted under 16 ms (median) in process and under 25 ms
# from another process, every other action under 16 ms (median) until repainted,
# start-up within 1.3 times its floor (the same windows created bare), and no action
# slower in its last hundred runs than in its first hundred.
#   scripts/bench.sh               the full run (1000 repetitions per action, 300 start-ups,
#                                  200 per action from outside, 20 process starts)
#   scripts/bench.sh --quick       fewer repetitions, to try a change
#   scripts/bench.sh --breakdown   also where start-up and showing a member spend their time
#   scripts/bench.sh --core        the file-format core natively instead (Google Benchmark,
#                                  Release, no sanitizers, build/bench): median and p95 of 30
#                                  repetitions of each row, then the diff's goals: two saves
#                                  with one byte changed within 20 times the floor of looking
#                                  at every byte once, and with all forty commands run on
#                                  each within a fifth of the 3.18 ms the diff took before it
#                                  began from the changed bytes
# The build goes to build/bench-windows (or $TOVARUNE_BENCH_BUILD). The machine's load
# average is printed before and after: on a shared machine other builds and tests move
# the figures.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--core" ]; then
  build=$top/build/bench
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOVARUNE_SANITIZE=OFF >/dev/null || exit 1
  cmake --build "$build" -j "$(nproc)" --target tovarune_core_bench -- --no-print-directory >/dev/null || exit 1
  echo "Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
  echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
  results=$(mktemp /tmp/tovarune-core-bench.XXXXXX)
  trap 'rm -f "$results"' EXIT
  "$build/tovarune_core_bench" --benchmark_repetitions=30 --benchmark_min_time=0.05 --benchmark_format=json \
    >"$results" 2>/dev/null || exit 1
  echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
  python3 - "$results" <<'PY'
import json, sys
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    name = b["run_name"] + (" (" + b["label"] + ")" if b.get("label") else "")
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    runs.setdefault(name, []).append(b["real_time"] * scale)
def median(xs):
    xs = sorted(xs)
    n = len(xs)
    return xs[n // 2] if n % 2 else (xs[n // 2 - 1] + xs[n // 2]) / 2
def p95(xs):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(0.95 * len(xs)))]
print()
print("| Operation | Median (µs) | p95 (µs) |")
print("|---|---|---|")
for name, xs in runs.items():
    print(f"| {name} | {median(xs):.3g} | {p95(xs):.3g} |")
def find(prefix):
    return next(median(xs) for name, xs in runs.items() if name.startswith(prefix))
floor, one, forty = find("DiffFloor"), find("DiffSaves/0"), find("DiffSaves/1")
goal = lambda met, text: print(f"{'met' if met else 'MISSED':7} {text}")
print()
goal(one <= 20 * floor, f"diff, one byte changed in each area: {one:.1f} µs against the floor's {floor:.1f} µs, {one / floor:.1f} times (at most 20)")
goal(forty <= 3180 / 5, f"diff, all forty commands run on each area: {forty:.0f} µs, {3180 / forty:.1f} times faster than 3.18 ms (at least 5)")
PY
  exit 0
fi

build=${TOVARUNE_BENCH_BUILD:-$top/build/bench-windows}

reps=1000 startup_reps=300 dialog_reps=30 outside_reps=200 process_starts=20 breakdown=0
for arg in "$@"; do
  case $arg in
    --quick) reps=200 startup_reps=60 dialog_reps=5 outside_reps=40 process_starts=5 ;;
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
  wine ./tovarune_gui_bench.exe --from-outside "$outside_reps" 2>&1 | grep -v '^|---\|^| what'
  wine ./tovarune_gui_bench.exe --process-starts "$process_starts" 2>&1
} | quiet | tee "$table"
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"

# Columns: | what | reps | median | p95 | max | first 100 | last 100 |
echo
awk -F'|' '
  function trim(s) { gsub(/^ +| +$/, "", s); return s }
  function goal(met, text) { printf "%-7s %s\n", (met ? "met" : "MISSED"), text }
  NF >= 8 && $3 ~ /[0-9]/ {
    what = trim($2); median[what] = trim($4) + 0; p95 = trim($5) + 0
    first = trim($7) + 0; last = trim($8) + 0
    # The actions a user waits for, timed until the window is repainted.
    action = what ~ /^(open|select|decide|save),? / && what !~ /Wine.s dialog|until the handler returns/
    outside = what ~ /^outside: / && what ~ /until painted/
    if (action || outside) {
      limit = (what ~ /^outside: select a member/) ? 25 : 16
      goal(median[what] < limit, sprintf("%s: median %.2f ms (p95 %.2f) under %d ms", what, median[what], p95, limit))
      # Slower at the end by more than a quarter and by more than a tenth of a millisecond.
      if (action && trim($3) + 0 >= 200) {
        grows = last > first * 1.25 && last - first > 0.1
        goal(!grows, sprintf("%s: last 100 %.2f ms, first 100 %.2f ms", what, last, first))
      }
    }
  }
  END {
    a = median["start-up, Tovarune (construct, create window, pump)"]
    f = median["start-up floor: the same 44 windows, bare (no menus, items or font)"]
    if (f > 0) goal(a <= 1.3 * f, sprintf("start-up in process: %.1f ms against its floor of %.1f ms, %.2f times", a, f, a / f))
    b = median["start-up, empty window (register, create, pump)"]
    if (b > 0) printf "%-7s start-up against the empty window: %.1f ms against %.1f ms, %.2f times\n", "", a, b, a / b
    a = median["process, Tovarune.exe: launch to a fully painted window"]
    b = median["process, empty window exe: launch to a fully painted window"]
    if (b > 0) printf "%-7s Tovarune.exe launched to painted: %.1f ms against %.1f ms for the empty window, %.2f times\n", "", a, b, a / b
  }' "$table"

if [ "$breakdown" -eq 1 ]; then
  echo
  wine ./tovarune_gui_bench.exe --breakdown 10 2>&1 | quiet
fi
