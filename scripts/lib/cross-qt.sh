# Shared by the scripts that build a cross Qt (scripts/windows/build-qt.sh,
# scripts/web/build-qt.sh): Qt is built from Debian's own qt6-base source of
# the very version of the host's Qt, whose moc, rcc and uic the cross build
# runs and which must be of its own version, once per machine; the result is
# kept in a cache folder named after that version and a hash of what decides
# the build, and reused while that is unchanged.
#
# cross_qt_prepare NAME KEYTEXT: sets debian_version, version, prefix and
# work; when that prefix is complete, prints it and ends the script.
cross_qt_prepare() {
    local name=$1 keytext=$2
    # The host's Qt: its Debian source version (to fetch) and upstream version.
    read -r debian_version version < <(dpkg-query -W -f='${source:Version} ${source:Upstream-Version}\n' qt6-base-dev) \
        || { echo "build-qt.sh: the host's Qt (qt6-base-dev) is not installed" >&2; exit 1; }
    version=${version%%+*}
    local key
    key=$(cat "$0" "${BASH_SOURCE[0]}" <(echo "$debian_version $keytext") | sha256sum | cut -c1-12)
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/verlanor
    prefix=$cache/qt-$version-$name-$key
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    work=$cache/work-$name-$version-$key
    rm -rf "$work" "$prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
}

# cross_qt_fetch_source: unpacks that source into $work/src, setting src. A
# deb-src line is written for each of the machine's own Debian archives (the
# release, its updates and its security fixes, wherever the host's Qt came
# from), into a source list of our own: the machine's configuration is read,
# never changed.
cross_qt_fetch_source() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' 2>/dev/null \
        | grep -E '/debian(-security)?/? ' | sort -u \
        | while read -r uri release component; do
            echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $release $component"
        done >"$work/apt/sources.list"
    if ! [ -s "$work/apt/sources.list" ]; then
        local suite
        suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian/ $suite main" \
            >"$work/apt/sources.list"
    fi
    local apt_opts=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
        -o Debug::NoLocking=1)
    apt-get "${apt_opts[@]}" update -qq
    (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq --download-only qt6-base="$debian_version" \
        && dpkg-source --no-check -x qt6-base_"${debian_version#*:}".dsc qt6-base >/dev/null)
    src=$work/src/qt6-base
}

# cross_qt_build WHAT JOBS CONFIGURE-OPTIONS...: configures, builds and
# installs Qt into $prefix, saying how long it took (on stderr and in
# $prefix/build-times.txt), and puts Qt's licence texts in $prefix/licenses.
cross_qt_build() {
    local what=$1 jobs=$2
    shift 2
    local start configured built
    start=$(date +%s)
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr \
        -opensource -confirm-license -nomake examples -nomake tests "$@") >"$work/configure.log" 2>&1 \
        || { tail -n 60 "$work/configure.log"; exit 1; }
    configured=$(date +%s)
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
    built=$(date +%s)
    echo "Qt $version for $what: configured in $((configured - start)) s, built and installed in $((built - configured)) s with $jobs jobs" >&2
    echo "configure $((configured - start)) s, build $((built - configured)) s, $jobs jobs" >"$prefix/build-times.txt"
    mkdir -p "$prefix/licenses"
    cp "$src/LICENSES/"LGPL-3.0-only.txt "$src/LICENSES/"GPL-3.0-only.txt "$prefix/licenses/" 2>/dev/null \
        || cp "$src"/LICENSE.LGPL3 "$src"/LICENSE.GPL3 "$prefix/licenses/"
}

# cross_qt_finish: marks the prefix complete, drops the work folder and
# prints the prefix, on the script's last line.
cross_qt_finish() {
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}
