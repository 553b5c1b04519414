#!/usr/bin/env bash
# Builds the page into build/web/ (the core compiled to WebAssembly and the page's own files)
# and serves that folder on 127.0.0.1, printing the address. The folder works on any static
# host as it is. --build-only stops after the build; PORT picks the port (default 8080).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# emcc's JS optimizer needs Debian's acorn, which node 20 does not find by itself.
export NODE_PATH=/usr/share/nodejs
jobs=${JOBS:-$(nproc)}
# emcmake says what it runs on stderr; the log keeps it, and shows it when the step fails.
mkdir -p "$top/build"
emcmake cmake -S "$top" -B "$top/build/wasm" -DCMAKE_BUILD_TYPE=Release >"$top/build/wasm-configure.log" 2>&1 \
  || { cat "$top/build/wasm-configure.log"; exit 1; }
cmake --build "$top/build/wasm" -j "$jobs" -- --no-print-directory >/dev/null
[ "${1:-}" = "--build-only" ] && exit 0

port=${PORT:-8080}
echo "Tovarune: http://127.0.0.1:$port/  (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 "$port" --directory "$top/build/web"
