#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's source of the host's own Qt with
# Debian's emscripten, once per machine (scripts/lib/cross-qt.sh): the cache
# key covers the versions of emscripten, binaryen and the LLVM it runs, the
# patches to this Qt version and the configure options. Qt's wasm CMake
# expects an emsdk; a stand-in one, made of links to Debian's emscripten,
# lies inside the prefix (emsdk/), so that nothing outside the cache folder
# is touched. Qt for wasm is static (the browser loads one module). Prints
# the Qt prefix on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
. "$repo/scripts/lib/cross-qt.sh"
cross_qt_version

toolchain=$(dpkg-query -W -f='${Package} ${Version}\n' emscripten binaryen \
    $(dpkg-query -W -f='${Depends}' emscripten | grep -oE '\b(clang|lld|llvm)-[0-9]+\b'))
# Mends to Qt's own browser platform, per Qt version (qt-patches/<version>/),
# each saying what it mends, applied in the order of their names.
patches=()
for patch in "$repo/scripts/web/qt-patches/$version"/*.patch; do
    [ -e "$patch" ] && patches+=("$patch")
done
# Only what the program uses (scripts/lib/cross-qt.sh): Core, Gui and
# Widgets, on the wasm platform, whose backing store draws through WebGL
# (hence OpenGL ES stays on), with no threads (wasm's default, which needs no
# cross-origin isolation); optimised for size, since every byte is
# downloaded.
configure=(-platform wasm-emscripten -release -static -optimize-size "${cross_qt_trimmed[@]}" -no-feature-testlib
    -- -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
cross_qt_prepare wasm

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
cross_qt_build wasm "$jobs"
# Debian's account of whose work Qt carries (FreeType, HarfBuzz, the faces of
# Qt's browser platform, ...), with their licences, beside Qt's own.
cp "$src/debian/copyright" "$prefix/licenses/Qt-copyright.txt"
cross_qt_finish
