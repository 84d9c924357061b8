#!/usr/bin/env bash
# Builds Verlanor for the browser (WebAssembly) with Debian's emscripten and
# a Qt built from Debian's source (scripts/web/build-qt.sh, cached per
# machine), and makes in build-web/:
#   verlanor/                 the static folder any web server can serve:
#                             index.html, the program (compressed, named by
#                             its content), its ten pictures, the release list
#   verlanor-<version>-web.zip that folder, archived (<version>: the build's
#                             PROJECT_VERSION, CMakeLists.txt)
# Every path in the folder is relative, so that it works from a sub-folder.
# Prints the folder's size, its compressed transfer (gzip -9 of each file)
# and what a first visit moves from a server that compresses nothing.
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

# The folder as it lies on the server. The program's files are named by
# their content, so that a browser may keep them for good and a new release
# brings new names; the release's list, asked of the server at each start,
# says which they are. The two large ones are kept compressed, so that they
# cross the network compressed from a server that compresses nothing; the
# page inflates them.
stage=$out/verlanor
rm -rf "$stage"
mkdir -p "$stage/licenses"
web=$repo/packaging/web
# content_named FILE NAME EXT [WITH]: puts FILE in the folder as
# NAME.<hash>.EXT, the hash of its content (and of WITH), and prints that name.
content_named() {
    local named
    named=$2.$(cat "$1" <(echo "${4:-}") | sha256sum | cut -c1-16).$3
    cp "$1" "$stage/$named"
    echo "$named"
}
# Zopfli writes the smallest gzip streams there are, which any gzip reader
# (the browser's DecompressionStream among them) inflates.
zopfli -c "$tree/verlanor.wasm" >"$tree/verlanor.wasm.gz"
zopfli -c "$tree/verlanor.js" >"$tree/verlanor.js.gz"
wasm=$(content_named "$tree/verlanor.wasm.gz" verlanor wasm.gz)
script=$(content_named "$tree/verlanor.js.gz" verlanor js.gz)
texts=$(content_named "$web/texts.js" texts js)
# With Qt 6.8 and later the program hands its accessible objects to the page,
# whose reader screen readers read; an older Qt's build cannot be read, and
# its page says so.
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' "$qt"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake | head -n 1)
[ -n "$qt_version" ] || { echo "package-web.sh: no Qt version in $qt" >&2; exit 1; }
reader=''
if dpkg --compare-versions "$qt_version" ge 6.8; then
    kept='Qt>=6.8' dropped='Qt<6.8'
    reader=$(content_named "$web/screen-reader.js" screen-reader js)
else
    kept='Qt<6.8' dropped='Qt>=6.8'
fi
# The page fetches the pictures that the build's list names.
pictures=$(picture_files | sed "s/.*/'&'/" | paste -sd, - | sed 's/,/, /g')
sed "s|/\* @PICTURE_FILES@:[^*]*\*/|$pictures|" "$web/page.js" >"$tree/page.js"
grep -qF "[$pictures]" "$tree/page.js" || { echo "package-web.sh: page.js has no @PICTURE_FILES@ list to fill" >&2; exit 1; }
# The page script's name changes with the texts too: the release list tells
# a page kept from a release before by its script.
page=$(content_named "$tree/page.js" page js "$texts")
for html in index.html closed.html; do
    sed -e "s|<script src=\"page.js\">|<script src=\"$page\">|" -e "s|<script src=\"texts.js\">|<script src=\"$texts\">|" \
        -e "s|<script src=\"screen-reader.js\">|<script src=\"$reader\">|" \
        -e "/<!-- begin $dropped -->/,/<!-- end $dropped -->/d" -e "/<!-- \\(begin\\|end\\) $kept -->/d" \
        "$web/$html" >"$stage/$html"
    grep -qF "\"$texts\"" "$stage/$html" || { echo "package-web.sh: $html does not load texts.js" >&2; exit 1; }
done
grep -qF "\"$page\"" "$stage/index.html" || { echo "package-web.sh: index.html does not load page.js" >&2; exit 1; }
cp "$web/manifest.webmanifest" "$stage/"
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

size_of() { stat -c %s "$1"; }
key=$(cd "$stage" && find . -type f | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -c1-16)
cat >"$stage/release.json" <<EOF
{
  "release": "$version-$key",
  "page": "$page",
  "script": {"name": "$script", "bytes": $(size_of "$stage/$script"), "inflated": $(size_of "$tree/verlanor.js")},
  "wasm": {"name": "$wasm", "bytes": $(size_of "$stage/$wasm"), "inflated": $(size_of "$tree/verlanor.wasm")}
}
EOF

# The service worker keeps every file but itself; installing it fetches only
# what a start with no network needs and the page does not fetch through it.
quoted() { sed "s/.*/'&'/" | paste -sd, - | sed 's/,/, /g'; }
files=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | quoted)
named=$(printf '%s\n' "$page" "$texts" ${reader:+"$reader"} "$script" "$wasm" | quoted)
shell=$(printf '%s\n' index.html "$page" "$texts" ${reader:+"$reader"} closed.html manifest.webmanifest verlanor_48.png \
            verlanor_64.png verlanor_128.png verlanor_256.png | quoted)
sed -e "s|@FILES@|$files|" -e "s|@CONTENT_NAMED@|$named|" -e "s|@SHELL@|$shell|" \
    "$web/service-worker.js.in" >"$stage/service-worker.js"

zip=$out/verlanor-$version-web.zip
rm -f "$zip"
(cd "$out" && zip -q -r -X "$zip" verlanor)
raw=$(find "$stage" -type f -printf "%s\n" | awk "{ s += \$1 } END { print s }")
gz=$(find "$stage" -type f -exec sh -c 'gzip -9 -c "$1" | wc -c' _ {} \; | awk '{ s += $1 } END { print s }')
# What a first visit fetches: every file but the licences.
first=$(cd "$stage" && find . -type f -not -path './licenses/*' -printf "%s\n" | awk '{ s += $1 } END { print s }')
echo "build-web/verlanor: $raw bytes, $gz bytes with gzip -9 of each file;" \
    "a first visit moves $first bytes from a server that compresses nothing"
ls -l "$zip"
