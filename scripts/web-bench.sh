#!/usr/bin/env bash
# The page's benchmark in headless Chromium (not a test): builds the page, then prints medians
# and p95 of 20 runs each with the machine's load. RUNS=N changes the count; BENCH_AGAINST=DIR[:DIR...]
# loads another build of the page (a copy of build/web from before a change) in turn with it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/web.sh" --build-only
cd "$top" && exec node tests/bench/web/page-bench.mjs
