#!/usr/bin/env bash
# A long fuzzing run: every fuzz target (or the ones named) in turn on many cores, each for
# the given time; then what the run found is folded into the target's seed corpus in
# tests/fuzz/corpus/<name>/ (a small set of inputs that adds the run's coverage, chosen by
# libFuzzer's -set_cover_merge=1), and a table gives, per target, the executions, the
# executions per second of one worker, the coverage of the grown corpus, the peak memory of
# a worker and the findings. Exits 1 when a target found anything (the inputs are in
# build/fuzz-long/<name>/artifacts/) or ran nothing.
#
#   scripts/fuzz-long.sh [-j WORKERS] [-t SECONDS] [-n NICENESS] [--no-merge] [TARGET...]
#
# Defaults: all cores, 1800 seconds per target, niceness 5. The run corpus in
# build/fuzz-long/<name>/corpus is kept, so running again goes on from it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
workers=$(nproc)
seconds=1800
niceness=5
merge=1
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    -j) workers=$2; shift 2 ;;
    -t) seconds=$2; shift 2 ;;
    -n) niceness=$2; shift 2 ;;
    --no-merge) merge=0; shift ;;
    -h | --help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

# The fuzz tree, configured and built as scripts/build.sh does it.
cmake -S "$top" -B "$top/build/fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DTOVARUNE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n "$niceness" cmake --build "$top/build/fuzz" -j "$workers" -- --no-print-directory >/dev/null
table=$top/build/fuzz/fuzz-targets.txt

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
summary=()
found_any=0
# The table's fields by cut, not read: a tab is white space to read, so a target without a
# dictionary (an empty field) would shift the fields behind it.
while IFS= read -r line; do
  name=$(cut -f1 <<<"$line") program=$(cut -f2 <<<"$line") seeds=$(cut -f3 <<<"$line")
  dictionary=$(cut -f4 <<<"$line") max_len=$(cut -f5 <<<"$line")
  if [ ${#targets[@]} -gt 0 ] && [[ ! " ${targets[*]} " =~ " $name " ]]; then continue; fi
  work=$top/build/fuzz-long/$name
  mkdir -p "$work/corpus" "$work/artifacts" "$work/logs"
  rm -f "$work/logs"/*
  cp -n "$seeds"/* "$work/corpus/" 2>/dev/null || true
  options=(-timeout=5 -rss_limit_mb=1024 -max_len="$max_len" -print_final_stats=1)
  [ -n "$dictionary" ] && options+=(-dict="$dictionary")
  echo "== $name: $workers workers for $seconds s (load before: $(cut -d' ' -f1-3 /proc/loadavg))"
  # Each worker writes logs/fuzz-<i>.log; all share one corpus directory.
  (cd "$work/logs" && nice -n "$niceness" "$program" "${options[@]}" -jobs="$workers" -workers="$workers" \
     -max_total_time="$seconds" -artifact_prefix="$work/artifacts/" "$work/corpus" >/dev/null 2>&1) || true

  logs=("$work"/logs/fuzz-*.log)
  executions=$(cat "${logs[@]}" | awk '/stat::number_of_executed_units/ {s += $2} END {print s + 0}')
  rate=$(cat "${logs[@]}" | awk '/stat::average_exec_per_sec/ {s += $2; n++} END {print n ? int(s / n) : 0}')
  peak=$(cat "${logs[@]}" | awk '/stat::peak_rss_mb/ {if ($2 > m) m = $2} END {print m + 0}')
  # The coverage of everything the run kept: the corpus read once, nothing mutated.
  coverage=$("$program" -runs=0 -max_len="$max_len" "$work/corpus" 2>&1 |
             sed -n 's/.*INITED cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/cov \1, ft \2, corpus \3/p' | tail -n 1)
  findings=$(find "$work/artifacts" -type f | wc -l)
  [ "$findings" -gt 0 ] && found_any=1
  # A target that ran nothing (it did not start) is a failure too, not an empty row.
  if [ "$executions" -eq 0 ]; then
    echo "$name ran no input; its first log says:" >&2
    head -n 5 "${logs[0]}" >&2
    found_any=1
  fi
  added=0
  if [ $merge -eq 1 ] && [ "$findings" -eq 0 ]; then
    before=$(find "$seeds" -type f | wc -l)
    # -merge=1 keeps every input that adds a feature (about 900 for the core after half an
    # hour); the set cover keeps the same features with a fifth of them.
    "$program" -set_cover_merge=1 -max_len="$max_len" "$seeds" "$work/corpus" >"$work/merge.log" 2>&1
    added=$(( $(find "$seeds" -type f | wc -l) - before ))
  fi
  summary+=("$(printf '%-8s %12s %10s %8s  %-36s %8s %6s' "$name" "$executions" "$rate" "$peak" \
               "$coverage" "$findings" "$added")")
done <"$table"

echo
printf '%-8s %12s %10s %8s  %-36s %8s %6s\n' target executions "exec/s/wk" "rss MB" coverage findings seeds+
printf '%s\n' "${summary[@]}"
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $workers workers, $seconds s per target"
exit $found_any
