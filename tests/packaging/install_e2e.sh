#!/usr/bin/env bash
# Installs the package on this machine for real with apt, looks its manual
# pages up in English and French as whatis does, starts the installed
# program as a desktop menu does and works it in Xvfb
# (tests/e2e/run_e2e.sh --desktop-entry), then purges the package and checks
# that none of its files is left. The package is purged however the test
# ends. Needs root, as CI has; skipped otherwise (exit status 77).
#   install_e2e.sh <deb-dir> <source-dir> <id>
set -uo pipefail
out=${1:?} src=${2:?} id=${3:?}

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing the package needs root (CI runs as root); run the test suite as root to include it"
    exit 77
fi

note() { echo "install: $*"; }
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
installed() { dpkg-query -W -f='${Status}' verlanor 2>/dev/null | grep -q 'ok installed'; }

debs=("$out"/verlanor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { note "FAILED: no single package in $out"; exit 1; }
# apt fetches local packages as its own user, who must be able to read them.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-install.XXXXXX") || exit 1
chmod 755 "$tmp" && cp "${debs[0]}" "$tmp/" && chmod 644 "$tmp"/*.deb || exit 1

status=0
purge_and_check() {
    local leftovers=() path
    if installed; then
        dpkg-query -L verlanor >"$tmp/files" 2>/dev/null
        apt_get purge verlanor >"$tmp/purge.log" 2>&1 || { cat "$tmp/purge.log"; note "FAILED: apt-get purge verlanor"; status=1; }
    fi
    if installed; then
        note "FAILED: verlanor is still installed after the purge"
        status=1
    elif [ -s "$tmp/files" ]; then
        # Folders shared with other packages stay; nothing of ours may.
        while read -r path; do
            [ -e "$path" ] || continue
            if [ ! -d "$path" ] || ! dpkg-query -S "$path" >/dev/null 2>&1; then
                leftovers+=("$path")
            fi
        done <"$tmp/files"
        if [ ${#leftovers[@]} -eq 0 ]; then
            note "ok: purged; of its $(wc -l <"$tmp/files") paths only folders that other packages own remain"
        else
            note "FAILED: left after the purge: ${leftovers[*]}"
            status=1
        fi
    fi
    rm -rf "$tmp"
}
trap 'purge_and_check; exit $status' EXIT
trap 'status=2; exit' INT TERM HUP

installed && note "verlanor was installed already; it is replaced, and purged at the end"
note "apt-get install $(basename "${debs[0]}")"
apt_get install --no-install-recommends "$tmp/$(basename "${debs[0]}")" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; note "FAILED: apt-get install"; status=1; exit; }
installed || { note "FAILED: apt-get install left verlanor not installed"; status=1; exit; }
note "ok: installed $(dpkg-query -W -f='${Version}' verlanor)"

# The manual pages as the installed system finds them: man-db's trigger
# indexes the NAME section of each, in its language, for whatis and apropos.
if [ -e /var/lib/man-db/auto-update ]; then
    for row in 'en|learn the seven basic logic functions' 'fr|découvrir les sept fonctions logiques de base'; do
        said=$(env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 whatis -L "${row%%|*}" verlanor 2>&1 | tr -s ' ')
        if [ "$said" = "verlanor (1) - ${row#*|}" ]; then
            note "ok: whatis -L ${row%%|*} verlanor: $said"
        else
            note "FAILED: whatis -L ${row%%|*} verlanor says \"$said\", not the page's ${row%%|*} NAME line"
            status=1
        fi
    done
else
    note "man-db indexes no pages on this system (no /var/lib/man-db/auto-update): whatis left out"
fi

entry=/usr/share/applications/$id.desktop
found=$(PATH=/usr/local/bin:/usr/bin:/bin command -v verlanor)
[ "$found" = /usr/bin/verlanor ] ||
    { note "FAILED: the menu's PATH finds ${found:-no verlanor}, not the package's /usr/bin/verlanor"; status=1; exit; }
bash "$src/tests/e2e/run_e2e.sh" --desktop-entry "$entry" || status=1
exit
