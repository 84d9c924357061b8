#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's source of the host's own Qt with
# Debian's emscripten, once per machine (scripts/lib/cross-qt.sh): the cache
# key covers this script and the emscripten version. Qt's wasm CMake expects
# an emsdk; a stand-in one, made of links to Debian's emscripten, lies inside
# the prefix (emsdk/), so that nothing outside the cache folder is touched.
# Qt for wasm is static (the browser loads one module). Prints the Qt prefix
# on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null || emcc --version | head -n 1)
. "$repo/scripts/lib/cross-qt.sh"

# Mends to Qt's own browser platform, per Qt version (qt-patches/<version>/),
# each saying what it mends; part of the cache key.
patches=$repo/scripts/web/qt-patches
cross_qt_prepare wasm "$emscripten_version $(cat "$patches"/*/*.patch 2>/dev/null | sha256sum)"

# The stand-in emsdk: EMSDK/.emscripten names the emscripten root relative
# to EMSDK, where Qt looks for emcc and cmake/Modules/Platform/Emscripten.cmake.
emsdk=$prefix/emsdk
mkdir -p "$emsdk/em"
echo "EMSCRIPTEN_ROOT = 'em'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib; do ln -s "/usr/bin/$tool" "$emsdk/em/$tool"; done
ln -s /usr/share/emscripten/cmake "$emsdk/em/cmake"
export EMSDK=$emsdk
# Emscripten's optimiser loads Debian's acorn, which a node from elsewhere
# does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

cross_qt_fetch_source
for patch in "$patches/$version"/*.patch; do
    [ -e "$patch" ] || continue
    patch -d "$src" -p1 --quiet --forward --no-backup-if-mismatch <"$patch"
done
# Only what the program uses: Core, Gui and Widgets, on the wasm platform,
# whose backing store draws through WebGL (hence OpenGL ES stays on), with
# no threads (wasm's default, which needs no cross-origin isolation). The
# same trimming as the Windows Qt, and Qt's own FreeType, so that the glyphs
# are the Linux ones; optimised for size, since every byte is downloaded. The
# widgets, dialogs and styles the program never shows are left out too: in a
# static Qt, whatever a style or a factory can name is linked in, used or not.
cross_qt_build wasm "$jobs" -platform wasm-emscripten -release -static -optimize-size \
    -no-feature-tabletevent -no-dbus -no-icu -no-openssl \
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml -no-feature-testlib \
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter \
    -no-feature-style-stylesheet -no-feature-style-fusion \
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-errormessage \
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit \
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-movie -no-feature-splashscreen \
    -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox -no-feature-keysequenceedit \
    -no-feature-toolbox \
    -qt-freetype -qt-harfbuzz -qt-zlib -qt-libpng -qt-pcre -no-libjpeg -no-gif \
    -- -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# Debian's account of whose work Qt carries (FreeType, HarfBuzz, the faces of
# Qt's browser platform, ...), with their licences, beside Qt's own.
cp "$src/debian/copyright" "$prefix/licenses/Qt-copyright.txt"
cross_qt_finish
