#!/usr/bin/env bash
# Reads back what Windows reads of the Windows build's files, with Debian's
# icoutils and msitools:
#   check_resources.sh <verlanor.exe> <folder of the installers> <version>
# - the icon of the program, the installer and the uninstaller holds every
#   size Windows shows (16 to 256 px), each in 32-bit colour;
# - the program's application manifest: run as the invoking user, Windows
#   10 and 11, per-monitor DPI aware as Qt sets it; the installer's: run as
#   the invoking user, so that an install for one user asks for nothing;
# - the version information names each program for what it is, in French;
# - the MSI: for all users, French, the fixed UpgradeCode with its upgrade
#   rule, the maker's web address, the shortcut's description and working
#   folder.
set -uo pipefail
exe=${1:?usage}
dir=${2:?usage}
version=${3:?usage}
setup=$dir/verlanor-$version-setup.exe
uninstaller=$dir/desinstaller.exe
msi=$dir/verlanor-$version.msi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-resources.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
# Whether file $1 holds the text $2 in UTF-16, as Windows writes its texts.
holds_text() {
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$1" "$2"
}

icon_sizes() {
    wrestool -x --type=14 "$1" >"$tmp/icon.ico" 2>/dev/null || return 1
    icotool -l "$tmp/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32 .*/\1/p' | sort -n | tr '\n' ' '
}
every_size() { [ "$(icon_sizes "$1")" = "16 20 24 32 40 48 64 256 " ]; }
for program in "$exe" "$setup" "$uninstaller"; do
    check "$(basename "$program"): its icon has 16 to 256 px in 32-bit colour (has: $(icon_sizes "$program"))" every_size "$program"
done

manifest() { wrestool -x --raw --type=24 "$1" 2>/dev/null; }
manifest "$exe" >"$tmp/program.manifest"
manifest "$setup" >"$tmp/setup.manifest"
check "verlanor.exe runs as the invoking user" grep -q 'requestedExecutionLevel level="asInvoker"' "$tmp/program.manifest"
check "verlanor.exe supports Windows 10 and 11" grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' "$tmp/program.manifest"
check "verlanor.exe is per-monitor DPI aware (v2)" grep -q '<dpiAwareness[^>]*>PerMonitorV2' "$tmp/program.manifest"
check "verlanor.exe is per-monitor DPI aware (before v2)" grep -q '<dpiAware[^>]*>true/pm<' "$tmp/program.manifest"
check "the installer runs as the invoking user" grep -q 'requestedExecutionLevel level="asInvoker"' "$tmp/setup.manifest"

version_info() { wrestool -x --raw --type=16 "$1" >"$tmp/version" 2>/dev/null && holds_text "$tmp/version" "$2"; }
check "verlanor.exe describes itself" version_info "$exe" "Verlanor - Fonctions logiques de base"
check "verlanor.exe's version information is French" version_info "$exe" "040C04B0"
check "the installer describes itself" version_info "$setup" "Installation de Verlanor"
check "the uninstaller describes itself" version_info "$uninstaller" "Désinstallation de Verlanor"

msi_table() { msiinfo export "$msi" "$1" 2>/dev/null | tr -d '\r'; }
check "the MSI is for all users" grep -qx 'ALLUSERS	1' <(msi_table Property)
check "the MSI is French" grep -qx 'ProductLanguage	1036' <(msi_table Property)
check "the MSI gives the maker's web address" grep -qx 'ARPURLINFOABOUT	https://www.tavro.example/' <(msi_table Property)
check "the MSI has the fixed UpgradeCode" grep -qx 'UpgradeCode	{75396EEC-BC0A-44F5-AF78-7E10805CC312}' <(msi_table Property)
check "the MSI replaces an older version" grep -q '^{75396EEC-BC0A-44F5-AF78-7E10805CC312}		'"$version"'		.*	WIX_UPGRADE_DETECTED$' <(msi_table Upgrade)
check "the MSI is a 64-bit French package" grep -qx 'Template: x64;1036' <(msiinfo suminfo "$msi" 2>/dev/null)
check "the MSI's shortcut has its description and working folder" \
    grep -q '^StartMenu	ProgramMenuFolder	Verlanor	Program	\[INSTALLDIR\]verlanor.exe		Découvrir les sept fonctions logiques : circuit, table de vérité et symbole	.*	INSTALLDIR	' <(msi_table Shortcut)
exit "$failed"
