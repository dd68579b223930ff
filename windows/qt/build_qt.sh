#!/usr/bin/env bash
# Builds the Qt modules Coilab's window needs (Core, Gui, Widgets, PrintSupport, the
# Windows platform plugin, the Windows Vista style, the entry point) for 64-bit Windows
# with Debian's MinGW-w64, from Debian's own qt6-base source, and installs them into a
# cache outside the work tree. Tells its progress on the standard error and prints
# the installed prefix, alone, on the standard output.
#
# The cache is keyed by Qt's version, the build's options, the patches, the wrapper
# header and the toolchain file, so a change to any of them builds anew; an unchanged
# key reuses the cache at once, and a build stopped part way goes on where it stopped.
#   COILAB_QT_CACHE  the cache's folder (default ~/.cache/coilab/qt-mingw)
#   COILAB_JOBS      parallel compile jobs (default: the processor count)
#
# Takes about half an hour on two cores, once. It is not part of `make test`.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
qt_version=6.4.2
debian_version=6.4.2+dfsg-10
wine_version=8.0~repack-4
cache=${COILAB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/coilab/qt-mingw}
jobs=${COILAB_JOBS:-$(nproc)}

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF
  -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_printsupport=ON -DFEATURE_widgets=ON -DFEATURE_style_windowsvista=ON
)

toolchain=$root/cmake/toolchains/mingw-w64.cmake
key=$( { echo "$debian_version $wine_version ${options[*]}"
         cat "$here"/*.patch "$here/wintab.h" "$toolchain"; } | sha256sum | cut -c1-16)
prefix="$cache/qt-$qt_version-$key"
if [ -f "$prefix/.complete" ]; then
  echo "Qt $qt_version for MinGW-w64 is already built." >&2
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
start=$(date +%s)
if [ -f "$work/.sources-ready" ]; then
  # a build of this key was stopped part way: it goes on where it stopped
  echo "Resuming the Qt build in $work..." >&2
  cd "$work"
  trap 'echo "The Qt build failed; its logs are in $work" >&2; tail -n 25 "$work"/*.log >&2 2>/dev/null || true' ERR
else
  rm -rf "$work"
  mkdir -p "$work/lists/partial" "$work/wine"
  cd "$work"
  trap 'echo "The Qt build failed; its logs are in $work" >&2; tail -n 25 "$work"/*.log >&2 2>/dev/null || true' ERR

  # Debian's source package, through a private sources list: the system's apt
  # configuration and package lists stay as they are.
  echo "deb-src http://deb.debian.org/debian bookworm main" > sources.list
  apt_private=(-o Dir::Etc::sourcelist="$work/sources.list" -o Dir::Etc::sourceparts=- -o APT::Sandbox::User="$(id -un)"
               -o Dir::State::Lists="$work/lists")
  apt-get -qq "${apt_private[@]}" update
  apt-get -qq "${apt_private[@]}" source --download-only "qt6-base=$debian_version"
  dpkg-source -q -x "qt6-base_$debian_version.dsc" src >/dev/null

  # The tablet headers the trimmed tarball lacks: Wine's, from libwine-dev, unpacked only.
  apt-get -qq -o APT::Sandbox::User="$(id -un)" download "libwine-dev=$wine_version"
  dpkg-deb -x libwine-dev_*.deb wine
  wintab=src/src/3rdparty/wintab
  mkdir -p "$wintab"
  cp wine/usr/include/wine/wine/windows/wintab.h "$wintab/wine_wintab.h"
  cp wine/usr/include/wine/wine/windows/pktdef.h "$wintab/pktdef.h"
  cp "$here/wintab.h" "$wintab/wintab.h"

  for p in "$here"/*.patch; do
    patch -s -d src -p1 < "$p"
  done
  touch .sources-ready
fi
echo "Configuring Qt $qt_version for MinGW-w64..." >&2
cmake -S src -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${options[@]}" > configure.log
echo "Configured in $(( $(date +%s) - start )) s." >&2
echo "Building with $jobs jobs..." >&2
cmake --build build --parallel "$jobs" > build.log
cmake --install build --prefix "$prefix" > install.log
echo "Built and installed in $(( $(date +%s) - start )) s." >&2

touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
