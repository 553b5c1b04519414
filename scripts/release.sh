#!/usr/bin/env bash
# Makes the files of a release in dist/ from the last commit:
#   Tovarune-VERSION-windows-x86.zip      the window program, a README for players, the licences
#   tovarune-cli-VERSION-windows-x86.zip  the Windows console program, a README, the licences
#   tovarune-cli_VERSION_amd64.deb        the command line for Debian (CPack), with its manual
#                                         page, bash completion and copyright file
#   tovarune-web-VERSION.zip              the page, a static folder for any host
#   SHA256SUMS                            the sums of the four
# The sources are the commit's own (git archive), built in a scratch folder with every test
# left out, and SOURCE_DATE_EPOCH set to the commit's time unless it is set already: two
# runs on one commit, anywhere, give the same bytes. A tree with uncommitted changes is
# refused; --worktree builds the tree's files as they are instead (tracked and untracked,
# ignored ones left out), for trying a release before committing.
# Options: --dist DIR (default dist/ at the top of the tree), --keep DIR (the scratch
# folder: the sources and the build trees are left there), --worktree.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dist=$top/dist
keep=
worktree=0
while [ $# -gt 0 ]; do
  case $1 in
    --dist) dist=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --worktree) worktree=1; shift ;;
    *) echo "release.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

cd "$top"
if [ $worktree -eq 0 ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: the tree has uncommitted changes; commit them (or try with --worktree)" >&2
  exit 1
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# Every tool that writes a date or sorts by the locale writes the same in every run.
export TZ=UTC LC_ALL=C.UTF-8
umask 022
"$top/scripts/install-deps.sh"

if [ -n "$keep" ]; then
  rm -rf "$keep" && mkdir -p "$keep"
  work=$(cd "$keep" && pwd)
else
  work=$(mktemp -d /tmp/tovarune-release.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi
src=$work/src
mkdir -p "$src"
if [ $worktree -eq 1 ]; then
  git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
    | tar -c --null -T - -f - | tar -x -C "$src"
else
  git archive --format=tar HEAD | tar -x -C "$src"
fi

version=$(sed -n 's/^project(Tovarune VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt" >&2; exit 1; }
jobs=$(nproc)
echo "Tovarune $version, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'))"

configure() { cmake -S "$src" -DCMAKE_BUILD_TYPE=Release -DTOVARUNE_TESTS=OFF "$@" >/dev/null; }
build() { cmake --build "$1" -j "$jobs" "${@:2}" -- --no-print-directory >/dev/null; }

echo "Building the Windows programs, the command line and the page..."
configure -B "$work/windows" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-i686.cmake"
build "$work/windows" --target Tovarune tovarune-cli &
windows=$!
configure -B "$work/native" -DTOVARUNE_SANITIZE=OFF
build "$work/native" &
native=$!
export NODE_PATH=/usr/share/nodejs  # emcc's JS optimizer needs Debian's acorn
emcmake cmake -S "$src" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release -DTOVARUNE_TESTS=OFF \
  -DTOVARUNE_SITE_DIR="$work/web" >"$work/wasm-configure.log" 2>&1 || { cat "$work/wasm-configure.log"; exit 1; }
build "$work/wasm"
wait $windows
wait $native
(cd "$work/native" && cpack -G DEB >/dev/null)

echo "Packing..."
stage=$work/stage
rm -rf "$stage" && mkdir -p "$stage"
# A text for Windows: CRLF lines, the version filled in.
windows_text() { sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1" >"$2"; }
# The licences of what a Windows program has built in, as Debian ships them with the
# libraries that were linked.
licences() {
  local dir=$1/licences library
  shift
  mkdir -p "$dir"
  cp /usr/share/doc/mingw-w64-i686-dev/copyright "$dir/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dir/gcc-runtime.txt"
  for library in "$@"; do
    case $library in
      CLI11) cp /usr/share/doc/libcli11-dev/copyright "$dir/CLI11.txt" ;;
      nlohmann-json) cp /usr/share/doc/nlohmann-json3-dev/copyright "$dir/nlohmann-json.txt" ;;
    esac
  done
}

folder=Tovarune-$version
mkdir -p "$stage/$folder"
cp "$work/windows/Tovarune.exe" "$stage/$folder/"
windows_text "$src/packaging/README-windows.txt" "$stage/$folder/README.txt"
windows_text "$src/LICENSE" "$stage/$folder/LICENSE.txt"
licences "$stage/$folder"

folder=tovarune-cli-$version
mkdir -p "$stage/$folder"
cp "$work/windows/tovarune-cli.exe" "$stage/$folder/"
windows_text "$src/packaging/README-cli-windows.txt" "$stage/$folder/README.txt"
windows_text "$src/LICENSE" "$stage/$folder/LICENSE.txt"
licences "$stage/$folder" CLI11 nlohmann-json

folder=tovarune-web-$version
cp -r "$work/web" "$stage/$folder"
cp "$src/LICENSE" "$stage/$folder/LICENSE.txt"

rm -rf "$dist" && mkdir -p "$dist"
for folder in "Tovarune-$version" "tovarune-cli-$version"; do
  python3 "$src/scripts/make-zip.py" "$dist/$folder-windows-x86.zip" "$stage/$folder"
done
python3 "$src/scripts/make-zip.py" "$dist/tovarune-web-$version.zip" "$stage/tovarune-web-$version"
cp "$work/native/tovarune-cli_${version}_amd64.deb" "$dist/"
(cd "$dist" && sha256sum -- *.zip *.deb | sort -k 2 >SHA256SUMS)
echo "Made in $dist:"
cat "$dist/SHA256SUMS"
