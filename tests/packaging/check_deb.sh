#!/usr/bin/env bash
# Checks the Debian package that make_deb.sh made: its name and control
# fields, that its Depends name the libraries and what running the program
# needs besides, its files and their modes, a stripped program, and lintian.
#   check_deb.sh <deb-dir> <source-dir> <id> <version>
# Needs dpkg-deb (dpkg), file (file) and lintian (lintian).
set -uo pipefail
out=${1:?} src=${2:?} id=${3:?} version=${4:?}
. "$src/tests/packaging/common.sh"

arch=$(dpkg --print-architecture)
deb=$out/verlanor_${version}_$arch.deb
debs=$(find "$out" -maxdepth 1 -name '*.deb' -printf '%f ')
[ "$debs" = "$(basename "$deb") " ] || { echo "FAILED: expected $(basename "$deb") alone in $out, found: ${debs:-nothing}"; exit 1; }
echo "ok: cpack made $(basename "$deb")"
dpkg-deb -f "$deb" | sed 's/^/  /'

field() { dpkg-deb -f "$deb" "$1"; }
check "Package is verlanor" test "$(field Package)" = verlanor
check "Version is $version" test "$(field Version)" = "$version"
check "Architecture is $arch" test "$(field Architecture)" = "$arch"
check "Section is education" test "$(field Section)" = education
check "it has a Maintainer" test -n "$(field Maintainer)"
check "it has a Description with a long part" test "$(field Description | wc -l)" -gt 2

# The package names, without versions or alternatives.
depends=" $(field Depends | tr ',|' '\n\n' | awk '{ print $1 }' | tr '\n' ' ') "
# dpkg-shlibdeps finds the libraries; Qt's French texts are named by hand.
# The face is built into the program, so no font package is needed. Debian
# 13 renamed Qt Core's package for its 64-bit time_t (libqt6core6t64).
names_one() { # the names a package may have, separated by |
    local name
    for name in ${1//|/ }; do
        [ "${depends/ $name /}" != "$depends" ] && return 0
    done
    return 1
}
for package in libc6 libstdc++6 'libqt6core6|libqt6core6t64' libqt6gui6 libqt6widgets6 qt6-translations-l10n; do
    check "Depends names ${package//|/ or }" names_one "$package"
done
check "Depends names no font package" test "${depends/ fonts-/}" = "$depends"

dpkg-deb -c "$deb" >"$out/contents"
# dpkg-deb -c: mode owner/group size date time ./path
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$out/contents" | LC_ALL=C sort >"$out/files"
expected_files >"$out/expected-files"
check "the package holds exactly the expected files" same_files "$out/expected-files" "$out/files"
modes_are_right() {
    awk '$2 != "root/root" { print "  owner " $2 ": " $6; bad = 1 }
        $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "  mode " $1 ": " $6; bad = 1 }
        $1 ~ /^-/ && $1 != ($6 == "./usr/bin/verlanor" ? "-rwxr-xr-x" : "-rw-r--r--") { print "  mode " $1 ": " $6; bad = 1 }
        $1 !~ /^[-d]/ { print "  not a file or folder: " $6; bad = 1 }
        END { exit bad }' "$out/contents"
}
check "every file and folder is root's, 0755 for folders and the program, 0644 for the rest" modes_are_right
rm -rf "$out/extracted" && dpkg-deb -x "$deb" "$out/extracted"
check "the program is stripped" sh -c "file -b '$out/extracted/usr/bin/verlanor' | grep -q ', stripped'"

echo "lintian $(lintian --version | awk '{ print $2 }'):"
lintian --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1
status=$?
# As root, lintian says so first; CI runs as root.
grep -v 'running with root privileges' "$out/lintian.txt" | sed 's/^/  /'
check "lintian reports no error and no warning" test "$status" -eq 0
finish
