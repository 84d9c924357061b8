#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source, of
# the very version of the host's Qt (whose moc, rcc and uic the build runs,
# and which a cross Qt needs of its own version), once per machine and Qt
# version: the result is kept in a cache folder named after that version and
# a hash of this script and the toolchain file, and reused while they are
# unchanged.
# Qt is built as DLLs, so that whoever receives the program can replace them
# (LGPL-3). Prints the Qt prefix on its last line.
#
# Usage: build-qt.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
# The host's Qt: its Debian source version (to fetch) and upstream version.
read -r debian_version version < <(dpkg-query -W -f='${source:Version} ${source:Upstream-Version}\n' qt6-base-dev) \
    || { echo "build-qt.sh: the host's Qt (qt6-base-dev) is not installed" >&2; exit 1; }
version=${version%%+*}
toolchain=$repo/cmake/mingw-w64-x86_64.cmake

key=$(cat "${BASH_SOURCE[0]}" "$toolchain" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/verlanor
prefix=$cache/qt-$version-mingw-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$version-$key
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

# A deb-src line for each of the machine's own package sources, as its apt
# configuration names them (the release, its updates and its security
# fixes, wherever the host's Qt came from), in a source list of our own: the
# machine's configuration is read, never changed.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u \
    | while read -r uri release component; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $release $component"
    done >"$work/apt/sources.list"
apt_opts=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq --download-only qt6-base="$debian_version" \
    && dpkg-source --no-check -x qt6-base_"${debian_version#*:}".dsc qt6-base >/dev/null)
src=$work/src/qt6-base

start=$(date +%s)
mkdir -p "$work/build"
cd "$work/build"
# Only what the program and its tests use: Core, Gui, Widgets and Test, the
# Windows platform plugin and the offscreen one the tests draw on. FreeType
# is Qt's own copy: the program renders with Qt's FreeType engine on Windows
# too, so that its glyphs are the Linux ones. Debian's repack drops the
# Wintab headers, hence no tablet events.
"$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -opensource -confirm-license \
    -nomake examples -nomake tests \
    -no-feature-tabletevent -no-opengl -no-dbus -no-icu -no-openssl \
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml \
    -qt-freetype -qt-harfbuzz -qt-zlib -qt-libpng -qt-pcre -no-libjpeg -no-gif \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log"; exit 1; }
configured=$(date +%s)
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
cmake --install . >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
built=$(date +%s)
echo "Qt $version for Windows: configured in $((configured - start)) s, built and installed in $((built - configured)) s with $jobs jobs" >&2
# Qt's licence texts travel with the DLLs.
mkdir -p "$prefix/licenses"
cp "$src/LICENSES/"LGPL-3.0-only.txt "$src/LICENSES/"GPL-3.0-only.txt "$prefix/licenses/" 2>/dev/null \
    || cp "$src"/LICENSE.LGPL3 "$src"/LICENSE.GPL3 "$prefix/licenses/"
# Qt's own texts in French, from Debian's translations of this Qt, where the
# tests' Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_fr.qm "$prefix/translations/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
