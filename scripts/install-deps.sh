#!/usr/bin/env bash
# Installs what Coilab needs on Debian 12. Does nothing when everything is already present.
#   install-deps.sh run    building and running the program
#   install-deps.sh test   the same, and the tools of the test suite and the benchmarks
#   install-deps.sh package  the same as run, and what builds and checks the Debian package
#   install-deps.sh cross  the compilers of the cross check: Emscripten (and node) and MinGW-w64
#   install-deps.sh windows  the same as run, and the cross compiler for Windows, wine and groff
#   install-deps.sh windows-gui  the same as windows, and what builds Qt for it from Debian's
#                          source and runs the window's smoke test under wine on Xvfb
#   install-deps.sh web    what builds the browser page and tests it: Emscripten, Chromium, node
#                          and the pinned npm packages of web/package-lock.json
set -euo pipefail

run=(
  build-essential cmake ninja-build pkg-config ccache
  libboost-dev libfast-float-dev libsqlite3-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
  libgl1-mesa-dev libxkbcommon-dev
  fonts-liberation
)
test=(
  clang clang-tidy libclang-rt-14-dev libbenchmark-dev
  xvfb xauth x11-utils x11-apps xdotool libx11-dev dbus
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  locales poppler-utils
  dpkg-dev lintian appstream desktop-file-utils man-db
)
package=(
  dpkg-dev lintian appstream desktop-file-utils
)
cross=(
  cmake ninja-build libboost-dev libfast-float-dev
  emscripten nodejs g++-mingw-w64-x86-64-posix
)
windows=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 groff-base
)
windows_gui=(
  "${windows[@]}" dpkg-dev xz-utils patch zip unzip xvfb xauth x11-utils x11-apps xdotool netpbm fonts-liberation
  qt6-base-dev-tools qt6-translations-l10n
)

web=(
  emscripten chromium nodejs libboost-dev libfast-float-dev
)

packages=("${run[@]}")
[ "${1:-run}" = web ] && packages=("${web[@]}")
[ "${1:-run}" = test ] && packages+=("${test[@]}")
[ "${1:-run}" = package ] && packages+=("${package[@]}")
[ "${1:-run}" = cross ] && packages=("${cross[@]}")
[ "${1:-run}" = windows ] && packages+=("${windows[@]}")
[ "${1:-run}" = windows-gui ] && packages+=("${windows_gui[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# npm: Debian's, unless node came with its own
if [ "${1:-run}" = web ]; then
  if ! command -v npm >/dev/null; then
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  here=$(cd "$(dirname "$0")/.." && pwd)
  # the page's test tools, exactly as locked; again only when the lock changed
  if ! cmp -s "$here/web/package-lock.json" "$here/web/node_modules/.coilab-lock.json" 2>/dev/null; then
    (cd "$here/web" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error &&
      cp package-lock.json node_modules/.coilab-lock.json)
  fi
fi

# The tests run under an Italian locale, which reads and writes a decimal comma.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  echo "Generating the it_IT.UTF-8 locale"
  as_root localedef -i it_IT -c -f UTF-8 it_IT.UTF-8
fi
