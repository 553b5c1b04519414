#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tovarune need,
# but only those that are missing, so a second run costs nothing.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for pkg in cmake g++ make libgtest-dev googletest libbenchmark-dev clang-format \
           g++-mingw-w64-i686 xvfb fonts-noto-cjk imagemagick clang libclang-rt-14-dev \
           libcli11-dev nlohmann-json3-dev locales fontconfig emscripten esbuild nodejs \
           chromium firefox-esr webkit2gtk-driver help2man groff-base dpkg-dev python3-pefile; do
  have_pkg "$pkg" || need+=("$pkg")
done
# npm comes with some builds of nodejs; Debian's own nodejs needs the npm package beside it.
command -v npm >/dev/null || need+=(npm)
# 32-bit Wine runs the i686 program; wine64 alone cannot load its kernel32.
have_pkg wine || need+=(wine)
have_pkg wine32:i386 || need+=(wine32:i386)

top=$(cd "$(dirname "$0")/.." && pwd)
# The browser tests' drivers, at the versions of the committed lock file. They drive the
# browsers installed above: puppeteer is told not to download one of its own.
npm_deps() {
  local stamp="$top/node_modules/.installed-from-lock"
  if ! cmp -s "$top/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$top" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null) \
      && cp "$top/package-lock.json" "$stamp"
  fi
}

if [ ${#need[@]} -eq 0 ]; then
  npm_deps
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi
echo "Installing: ${need[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
# Another install may hold dpkg's lock (a second checkout testing beside this one): wait for it.
apt_wait=(-o DPkg::Lock::Timeout=900)
$sudo apt-get "${apt_wait[@]}" update -qq
$sudo apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${need[@]}" >/dev/null

# mingw's posix-threads flavour gives std::thread and friends to the test build.
for tool in i686-w64-mingw32-g++ i686-w64-mingw32-gcc; do
  if update-alternatives --list "$tool" 2>/dev/null | grep -q posix; then
    $sudo update-alternatives --set "$tool" "$(update-alternatives --list "$tool" | grep posix)" >/dev/null
  fi
done

npm_deps
