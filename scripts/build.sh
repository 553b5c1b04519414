#!/usr/bin/env bash
# Builds Tovarune.exe (and, with --tests, the test programs) into build/. After --tests, the
# trees to build may be named (native, fuzz, windows, web); none names every one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
with_tests=0
if [ "${1:-}" = "--tests" ]; then
  with_tests=1
  shift
fi
trees=("$@")
[ ${#trees[@]} -eq 0 ] && trees=(native fuzz windows web)
wants() { [[ " ${trees[*]} " == *" $1 "* ]]; }

cmake -S "$top" -B "$top/build/windows" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $with_tests -eq 1 ]; then
  if wants native; then
    cmake -S "$top" -B "$top/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$top/build/native" -j "$jobs" -- --no-print-directory >/dev/null
  fi
  if wants fuzz; then
    # The fuzz targets: clang's libFuzzer, optimised so that their timed runs get far.
    cmake -S "$top" -B "$top/build/fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
          -DTOVARUNE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$top/build/fuzz" -j "$jobs" -- --no-print-directory >/dev/null
  fi
  if wants windows; then
    cmake --build "$top/build/windows" -j "$jobs" -- --no-print-directory >/dev/null
  fi
  if wants web; then
    # The page: the core compiled to WebAssembly, into build/web.
    JOBS=$jobs "$top/scripts/web.sh" --build-only
  fi
else
  cmake --build "$top/build/windows" -j "$jobs" --target Tovarune -- --no-print-directory >/dev/null
fi
