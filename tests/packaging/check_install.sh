#!/usr/bin/env bash
# Installs the build under the prefix /usr into a folder of the build tree
# (DESTDIR) and checks the installed files as the desktop and Debian read
# them: the file list, the desktop entry and the metainfo through their
# validators, what the entry points at, the icons, the manual page and the
# changelog.
#   check_install.sh <build-dir> <source-dir> <id> <version>
# Needs desktop-file-validate (desktop-file-utils), appstreamcli (appstream),
# file (file), man (man-db) and dpkg-parsechangelog (dpkg-dev).
set -uo pipefail
build=${1:?} src=${2:?} id=${3:?} version=${4:?}
. "$src/tests/packaging/common.sh"

work=$build/packaging-test
root=$work/install
rm -rf "$root" && mkdir -p "$root" || exit 1
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }

expected_files >"$work/expected-files"
(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/installed-files"
check "cmake --install puts exactly the expected files in place" same_files "$work/expected-files" "$work/installed-files"

# Runs a validator, shows what it said and passes when it said nothing.
says_nothing() {
    local output status
    output=$("$@" 2>&1)
    status=$?
    [ -n "$output" ] && echo "$output" | sed 's/^/  /'
    [ "$status" -eq 0 ] && [ -z "$output" ]
}
# appstreamcli closes with a success line; any issue is a line of its own
# that starts with its severity. The id's top-level domain, .example (the
# maker's address), is not in AppStream's list of domains, which it reports
# as a hint (cid-maybe-not-rdns); that hint is counted as pedantic here.
# AppStream before 1.0 (Debian 12's 0.16) does not know the <developer>
# element that 1.0 asks for in place of <developer_name>, and reports it as an
# unknown tag, a hint: there the metainfo is valid all the same, and that one
# hint alone is let through, without --strict.
appstream_says_nothing() {
    local output status strict=--strict known='^$'
    if dpkg --compare-versions "$(appstreamcli --version | awk '{ print $NF }')" lt 1.0; then
        strict='' known=': unknown-tag developer$'
    fi
    output=$(appstreamcli validate --no-net $strict --override=cid-maybe-not-rdns=pedantic "$1" 2>&1)
    status=$?
    echo "$output" | sed '/^$/d; s/^/  /'
    [ "$status" -eq 0 ] && ! echo "$output" | grep '^[EWI]: ' | grep -qv "$known"
}
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate reports nothing" says_nothing desktop-file-validate "$desktop"
check "appstreamcli validate --no-net reports nothing" appstream_says_nothing "$metainfo"

value() { # key: its value in the entry's [Desktop Entry] group
    awk -v key="$1" '/^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
path=$(value Path)
pictures_in_path() {
    local name ok=0
    for name in $(picture_files); do
        cmp -s "$src/pictures/$name" "$root$path/$name" || { echo "  $path/$name"; ok=1; }
    done
    return $ok
}
check "the entry's Path, $path, holds the ten picture files" pictures_in_path
check "the entry's Exec, $(value Exec), is the installed program" \
    test "$(value Exec)" = verlanor -a -x "$root/usr/bin/verlanor"
check "the entry's Icon is the id" test "$(value Icon)" = "$id"
check "the entry has one main category, Education" test "$(value Categories)" = "Education;Electronics;"

tag() { sed -n "s:.*<$1[^>]*>\\([^<]*\\)</$1>.*:\\1:p" "$metainfo" | head -n1; }
check "the metainfo's id is the id" test "$(tag id)" = "$id"
check "the metainfo launches the entry" test "$(tag launchable)" = "$id.desktop"
check "the metainfo's release is $version" grep -q "<release version=\"$version\"" "$metainfo"

icon_is() { # size picture
    local file=$root/usr/share/icons/hicolor/$1x$1/apps/$id.png
    file -b "$file" | grep -q "^PNG image data, $1 x $1, 8-bit/color RGBA" && cmp -s "$src/pictures/$2" "$file"
}
for size in 16 22 24 48 64 128 256; do
    check "the $size-px icon is icons/verlanor_$size.png" icon_is "$size" "icons/verlanor_$size.png"
done
check "the 32-px icon is the program's own" icon_is 32 verlanor.png

man_page=$root/usr/share/man/man1/verlanor.1.gz
man_is_clean() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 >/dev/null)
    [ -n "$warnings" ] && echo "$warnings" | sed 's/^/  /'
    [ -z "$warnings" ]
}
check "the manual page formats without a warning" man_is_clean
check "the manual page names the picture folder $path" sh -c "zcat '$man_page' | grep -qF '$path'"
zcat "$root/usr/share/doc/verlanor/changelog.gz" >"$work/changelog"
check "the changelog's last entry is version $version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version"
finish
