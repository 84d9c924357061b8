# Shared by the scripts that build a cross Qt (scripts/windows/build-qt.sh,
# scripts/web/build-qt.sh): Qt is built from Debian's own qt6-base source of
# the very version of the host's Qt, whose moc, rcc and uic the cross build
# runs and which must be of its own version, once per machine.
#
# The result is kept in a cache folder named after that version and a hash
# of what decides the build: Qt's Debian source version, the cross
# toolchain's version, the patches applied and the configure options. A
# change to the scripts' comments or to how they are written builds nothing
# again. One build of a cross Qt runs at a time on a machine, under a lock in
# the cache folder (flock): a second run waits for the first and then takes
# its result. Once a build is complete, the prefixes of that cross Qt it
# supersedes and the work folders of builds that were stopped are removed.
#
# The calling script sets, before cross_qt_prepare:
#   toolchain        the cross toolchain's versions (and whatever of its set-up
#                    decides the build)
#   patches          the patches to apply to Qt's source, in order (an array)
#   configure        the configure options (an array)
# and then calls cross_qt_prepare, cross_qt_fetch_source, cross_qt_build and
# cross_qt_finish, in that order.

# What both cross Qts leave out, on top of their own options: the modules
# and features the program never uses, Qt's own copies of FreeType and the
# rest (the program renders with Qt's FreeType engine everywhere, so that its
# glyphs are the Linux ones), and the widgets, dialogs and styles it never
# shows, which are that much less to build (and, in the static browser
# build, to link: whatever a style or a factory can name is linked in, used
# or not).
cross_qt_trimmed=(
    -no-feature-tabletevent -no-dbus -no-icu -no-openssl
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-style-stylesheet -no-feature-style-fusion
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-errormessage
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-movie -no-feature-splashscreen
    -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-toolbox
    -qt-freetype -qt-harfbuzz -qt-zlib -qt-libpng -qt-pcre -no-libjpeg -no-gif
)

# cross_qt_version: sets debian_version (the host Qt's Debian source version,
# which is fetched) and version (its upstream version).
cross_qt_version() {
    read -r debian_version version < <(dpkg-query -W -f='${source:Version} ${source:Upstream-Version}\n' qt6-base-dev) \
        || { echo "build-qt.sh: the host's Qt (qt6-base-dev) is not installed" >&2; exit 1; }
    version=${version%%+*}
}

# cross_qt_prepare NAME: sets prefix and work. When that prefix is complete,
# prints it and ends the script; otherwise takes the lock of the cross Qt
# NAME (waiting for another build of it to end, and ending the script with
# its prefix if that was this one), and starts a work folder afresh.
cross_qt_prepare() {
    local name=$1
    [ -n "${version:-}" ] || cross_qt_version
    # What decides the build, and nothing else: the folder of this checkout
    # (in the options, as the toolchain file's) and the patches' descriptions
    # above their first hunk do not.
    local key
    key=$(
        echo "qt6-base $debian_version"
        echo "toolchain $toolchain"
        printf 'option %s\n' "${configure[@]//"$repo"/<repo>}"
        for patch in "${patches[@]}"; do
            echo "patch ${patch##*/}"
            sed -n '/^--- /,$p' "$patch"
        done
    )
    key=$(sha256sum <<<"$key" | cut -c1-12)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/verlanor
    cross_qt_name=$name
    prefix=$cache/qt-$version-$name-$key
    work=$cache/work-$name-$version-$key
    [ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }

    mkdir -p "$cache"
    # Held until this script ends; the build's own processes end with it.
    exec {cross_qt_lock}>"$cache/qt-$name.lock"
    if ! flock -n "$cross_qt_lock"; then
        echo "build-qt.sh: another build of Qt for $name runs on this machine; waiting for it to end" >&2
        flock "$cross_qt_lock"
    fi
    [ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }
    rm -rf "$work" "$prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
}

# cross_qt_fetch_source: unpacks that source into $work/src, setting src, and
# applies the patches. A deb-src line is written for each of the machine's
# own Debian archives (the release, its updates and its security fixes,
# wherever the host's Qt came from), into a source list of our own: the
# machine's configuration is read, never changed.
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
    local patch
    for patch in "${patches[@]}"; do
        patch -d "$src" -p1 --quiet --forward --no-backup-if-mismatch <"$patch"
    done
}

# cross_qt_build WHAT JOBS: configures Qt with the configure options, builds
# it and installs it into $prefix, saying how long it took (on stderr and in
# $prefix/build-times.txt), and puts Qt's licence texts in $prefix/licenses.
cross_qt_build() {
    local what=$1 jobs=$2
    local start configured built
    start=$(date +%s)
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" -prefix "$prefix" -qt-host-path /usr \
        -opensource -confirm-license -nomake examples -nomake tests "${configure[@]}") >"$work/configure.log" 2>&1 \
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

# cross_qt_finish: marks the prefix complete, drops the work folder, removes
# the prefixes of this cross Qt that it supersedes (other keys, other Qt
# versions) and the work folders that stopped builds of it left, and prints
# the prefix, on the script's last line.
cross_qt_finish() {
    touch "$prefix/.complete"
    rm -rf "$work"
    local old
    for old in "$cache"/qt-*-"$cross_qt_name"-* "$cache"/work-"$cross_qt_name"-*; do
        [ -d "$old" ] && [ "$old" != "$prefix" ] || continue
        echo "build-qt.sh: removing ${old##*/}, which this build supersedes" >&2
        rm -rf "$old"
    done
    echo "$prefix"
}
