#!/usr/bin/env bash
# Builds Verlanor for the browser (WebAssembly) with Debian's emscripten and
# a Qt built from Debian's source (scripts/web/build-qt.sh, cached per
# machine), and makes in build-web/:
#   verlanor/                 the static folder any web server can serve:
#                             index.html, the program, its ten pictures
#   verlanor-<version>-web.zip that folder, archived (<version>: the build's
#                             PROJECT_VERSION, CMakeLists.txt)
# Every path in the folder is relative, so that it works from a sub-folder.
# Prints the folder's size and its compressed transfer (gzip -9 of each file).
#
# Usage: package-web.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
. "$repo/scripts/lib/packaging.sh"
package_start build-web scripts/web/build-qt.sh
# Qt's wasm CMake asks the emsdk stand-in beside the prefix for emscripten,
# whose optimiser loads Debian's acorn.
export EMSDK=$qt/emsdk
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt links a static program's plugins (the browser platform among them) only
# where it may include their packages, which Debian's Qt 6.8 leaves off for
# the packages its own plugins are split into.
cmake -S "$repo" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    >"$tree.log" 2>&1 && cmake --build "$tree" -j "$jobs" --target verlanor >>"$tree.log" 2>&1 \
    || { cat "$tree.log"; exit 1; }
version=$(project_version "$tree")

# The folder as it lies on the server.
stage=$out/verlanor
rm -rf "$stage"
mkdir -p "$stage/licenses"
cp "$tree/verlanor.js" "$tree/verlanor.wasm" "$stage/"
web=$repo/packaging/web
cp "$web/texts.js" "$web/closed.html" "$web/manifest.webmanifest" "$stage/"
# The page fetches the pictures that the build's list names.
pictures=$(picture_files | sed "s/.*/'&'/" | paste -sd, - | sed 's/,/, /g')
sed "s|/\* @PICTURE_FILES@:[^*]*\*/|$pictures|" "$web/page.js" >"$stage/page.js"
grep -qF "[$pictures]" "$stage/page.js" || { echo "package-web.sh: page.js has no @PICTURE_FILES@ list to fill" >&2; exit 1; }
# With Qt 6.8 and later the program hands its accessible objects to the page,
# whose script screen readers read; an older Qt's build cannot be read, and
# its page says so.
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' "$qt"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake | head -n 1)
[ -n "$qt_version" ] || { echo "package-web.sh: no Qt version in $qt" >&2; exit 1; }
if dpkg --compare-versions "$qt_version" ge 6.8; then
    kept='Qt>=6.8' dropped='Qt<6.8'
    cp "$web/screen-reader.js" "$stage/"
else
    kept='Qt<6.8' dropped='Qt>=6.8'
fi
sed -e "/<!-- begin $dropped -->/,/<!-- end $dropped -->/d" -e "/<!-- \(begin\|end\) $kept -->/d" \
    "$web/index.html" >"$stage/index.html"
for size in 48 64 128 256; do
    cp "$repo/pictures/icons/verlanor_$size.png" "$stage/"
done
copy_pictures "$stage"
# The licences: the program's, Qt's (LGPL-3, which builds on the GPL-3) with
# Debian's account of the parts Qt carries (FreeType, HarfBuzz, the faces of
# its browser platform, ...), the face's (OFL), and emscripten's, whose C and
# C++ libraries are in the module.
copy_licences "$stage/licenses"
cp /usr/share/doc/emscripten/copyright "$stage/licenses/emscripten.txt"

# The service worker keeps every file but itself, under a name that changes
# with any of them, so that a new folder on the server replaces the old one
# in the browsers.
files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
key=$(cd "$stage" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | sed "s/.*/'&'/" | paste -sd, - | sed "s/^/'.\/', /")
sed -e "s|@VERSION@|$version-$key|" -e "s|@FILES@|$list|" "$web/service-worker.js.in" >"$stage/service-worker.js"

zip=$out/verlanor-$version-web.zip
rm -f "$zip"
(cd "$out" && zip -q -r -X "$zip" verlanor)
raw=$(find "$stage" -type f -printf "%s\n" | awk "{ s += \$1 } END { print s }")
gz=$(find "$stage" -type f -exec sh -c 'gzip -9 -c "$1" | wc -c' _ {} \; | awk '{ s += $1 } END { print s }')
echo "build-web/verlanor: $raw bytes, $gz bytes with gzip -9 of each file"
ls -l "$zip"
