#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's source of the host's own Qt (whose
# moc, rcc and uic the build runs) with Debian's emscripten, once per
# machine: the result is kept in a cache folder named after the Qt version
# and a hash of this script and the emscripten version, and reused while they
# are unchanged. Qt's wasm CMake expects an emsdk; a stand-in one, made of
# links to Debian's emscripten, lies inside the prefix (emsdk/), so that
# nothing outside the cache folder is touched. Qt for wasm is static (the
# browser loads one module). Prints the Qt prefix on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
jobs=${1:-${VERLANOR_JOBS:-8}}

# The host's Qt, e.g. 6.4.2+dfsg-10: the source package of that very version.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${debian_version#*:}
version=${version%%[+~-]*}
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null || emcc --version | head -n 1)

key=$(cat "${BASH_SOURCE[0]}" <(echo "$debian_version $emscripten_version") | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/verlanor
prefix=$cache/qt-$version-wasm-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-wasm-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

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

# The machine's own Debian archives (the release and its updates and security
# suites, where a newer Qt may come from), as its apt configuration names
# them, as deb-src lines in a source list of our own: the machine's
# configuration is read, never changed.
apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 2>/dev/null \
    | grep -E '/debian(-security)?/? ' | sort -u \
    | while read -r uri release; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $release main"
    done >"$work/apt/sources.list"
if ! [ -s "$work/apt/sources.list" ]; then
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian/ $suite main" \
        >"$work/apt/sources.list"
fi
apt_opts=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq --download-only "qt6-base=$debian_version" \
    && dpkg-source --no-check -x qt6-base_*.dsc qt6-base >/dev/null)
src=$work/src/qt6-base

start=$(date +%s)
mkdir -p "$work/build"
cd "$work/build"
# Only what the program uses: Core, Gui and Widgets, on the wasm platform,
# whose backing store draws through WebGL (hence OpenGL ES stays on), with
# no threads (wasm's default, which needs no cross-origin isolation). The
# same trimming as the Windows Qt, and Qt's own FreeType, so that the glyphs
# are the Linux ones; optimised for size, since every byte is downloaded. The
# widgets, dialogs and styles the program never shows are left out too: in a
# static Qt, whatever a style or a factory can name is linked in, used or not.
"$src/configure" -prefix "$prefix" -platform wasm-emscripten -qt-host-path /usr \
    -release -static -optimize-size -opensource -confirm-license \
    -nomake examples -nomake tests \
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
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log"; exit 1; }
configured=$(date +%s)
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
cmake --install . >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
built=$(date +%s)
echo "Qt $version for wasm: configured in $((configured - start)) s, built and installed in $((built - configured)) s with $jobs jobs" >&2
echo "configure $((configured - start)) s, build $((built - configured)) s, $jobs jobs" >"$prefix/build-times.txt"
# Qt's licence texts, and Debian's account of whose work Qt carries (FreeType,
# HarfBuzz, the faces of Qt's browser platform, ...), with their licences.
mkdir -p "$prefix/licenses"
cp "$src/LICENSES/"LGPL-3.0-only.txt "$src/LICENSES/"GPL-3.0-only.txt "$prefix/licenses/" 2>/dev/null \
    || cp "$src"/LICENSE.LGPL3 "$src"/LICENSE.GPL3 "$prefix/licenses/"
cp "$src/debian/copyright" "$prefix/licenses/Qt-copyright.txt"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
