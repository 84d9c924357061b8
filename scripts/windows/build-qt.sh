#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source of the
# host's Qt version, once per machine (scripts/lib/cross-qt.sh): the cache
# key covers this script and the toolchain file. Qt is built as DLLs, so
# that whoever receives the program can replace them (LGPL-3). Prints the Qt
# prefix on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
. "$repo/scripts/lib/cross-qt.sh"

cross_qt_prepare mingw "$(cat "$toolchain")"
cross_qt_fetch_source
# Only what the program and its tests use: Core, Gui, Widgets and Test, the
# Windows platform plugin and the offscreen one the tests draw on. FreeType
# is Qt's own copy: the program renders with Qt's FreeType engine on Windows
# too, so that its glyphs are the Linux ones. Debian's repack drops the
# Wintab headers, hence no tablet events.
cross_qt_build Windows "$jobs" -xplatform win32-g++ -release -shared \
    -no-feature-tabletevent -no-opengl -no-dbus -no-icu -no-openssl \
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml \
    -qt-freetype -qt-harfbuzz -qt-zlib -qt-libpng -qt-pcre -no-libjpeg -no-gif \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# Qt's own texts in French, from Debian's translations of this Qt, where the
# tests' Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_fr.qm "$prefix/translations/"
cross_qt_finish
