#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source of the
# host's Qt version, once per machine (scripts/lib/cross-qt.sh): the cache
# key covers the MinGW-w64 compiler's and headers' versions, the toolchain
# file's settings and the configure options. Qt is built as DLLs, so that
# whoever receives the program can replace them (LGPL-3). Prints the Qt
# prefix on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
toolchain_file=$repo/cmake/mingw-w64-x86_64.cmake
. "$repo/scripts/lib/cross-qt.sh"

toolchain="$(dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
$(grep -v '^[[:space:]]*#' "$toolchain_file")"
patches=()
# Only what the program and its tests use (scripts/lib/cross-qt.sh): Core,
# Gui, Widgets and Test, the Windows platform plugin and the offscreen one
# the tests draw on; not the Direct2D platform plugin nor the Vista style,
# which the program never loads. Debian's repack drops the Wintab headers,
# hence no tablet events.
configure=(-xplatform win32-g++ -release -shared -no-opengl "${cross_qt_trimmed[@]}"
    -no-feature-direct2d1_1 -no-feature-style-windowsvista
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
cross_qt_prepare mingw
cross_qt_fetch_source
cross_qt_build Windows "$jobs"
# Qt's own texts in French, from Debian's translations of this Qt, where the
# tests' Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_fr.qm "$prefix/translations/"
cross_qt_finish
