#!/usr/bin/env bash
# Reads back what Windows reads of the Windows build's files, with Debian's
# icoutils and msitools:
#   check_resources.sh <verlanor.exe> <folder of the installers> <version>
# - the icon of the program, the installer and the uninstaller holds every
#   size Windows shows (16 to 256 px), each in 32-bit colour;
# - the program's application manifest: run as the invoking user, Windows
#   10 and 11, per-monitor DPI aware as Qt sets it; the installer's: run as
#   the invoking user, so that an install for one user asks for nothing;
# - the version information names each program for what it is, in French
#   and in English;
# - each MSI, the French one and the English one: for all users, in its
#   language, the fixed UpgradeCode with its upgrade rules (an older version
#   and one of the same version, the other language's, are replaced), the
#   maker's web address, the shortcut's description and working folder and
#   the message that refuses a downgrade, in its language.
set -uo pipefail
exe=${1:?usage}
dir=${2:?usage}
version=${3:?usage}
setup=$dir/verlanor-$version-setup.exe
uninstaller=$dir/desinstaller.exe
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

# Each language's texts (the French and the English one) in the program's
# version resources, and the translations the exe lists.
version_info() { # program text...
    local program=$1 text
    shift
    wrestool -x --raw --type=16 "$program" >"$tmp/version" 2>/dev/null || return 1
    for text in "$@"; do holds_text "$tmp/version" "$text" || { echo "  no \"$text\""; return 1; }; done
}
check "verlanor.exe describes itself in French and English" \
    version_info "$exe" "Verlanor - Fonctions logiques de base" "Verlanor - Basic logic functions"
check "verlanor.exe's version information is French and English" version_info "$exe" "040C04B0" "040904B0"
check "the installer describes itself in French and English" \
    version_info "$setup" "Installation de Verlanor" "Verlanor Setup"
check "the uninstaller describes itself in French and English" \
    version_info "$uninstaller" "Désinstallation de Verlanor" "Verlanor Uninstall"

upgrade_code='{75396EEC-BC0A-44F5-AF78-7E10805CC312}'
while IFS='|' read -r name lcid language description comment newer; do
    msi=$dir/$name
    msi_table() { msiinfo export "$msi" "$1" 2>/dev/null | tr -d '\r'; }
    check "$name is for all users" grep -qx 'ALLUSERS	1' <(msi_table Property)
    check "$name is $language" grep -qx "ProductLanguage	$lcid" <(msi_table Property)
    check "$name is a 64-bit $language package" grep -qx "Template: x64;$lcid" <(msiinfo suminfo "$msi" 2>/dev/null)
    check "$name describes itself in $language" grep -qx "Subject: $description" <(msiinfo suminfo "$msi" 2>/dev/null)
    check "$name gives the maker's web address" grep -qx 'ARPURLINFOABOUT	https://www.tavro.example/' <(msi_table Property)
    check "$name has the fixed UpgradeCode" grep -qx "UpgradeCode	$upgrade_code" <(msi_table Property)
    check "$name replaces an older version" \
        grep -q "^$upgrade_code		$version		.*	WIX_UPGRADE_DETECTED\$" <(msi_table Upgrade)
    check "$name replaces one of version $version, the other language's" \
        grep -qx "$upgrade_code	$version	$version		769		WIX_SAME_VERSION_UPGRADE_DETECTED" <(msi_table Upgrade)
    check "$name refuses a downgrade in $language" grep -qx "NOT WIX_DOWNGRADE_DETECTED	$newer" <(msi_table LaunchCondition)
    check "$name's shortcut has its $language description and working folder" \
        grep -q "^StartMenu	ProgramMenuFolder	Verlanor	Program	\[INSTALLDIR\]verlanor.exe		$comment	.*	INSTALLDIR	" \
        <(msi_table Shortcut)
done <<EOF
verlanor-$version.msi|1036|French|Verlanor - Fonctions logiques de base|Découvrir les sept fonctions logiques : circuit, table de vérité et symbole|Une version plus récente de Verlanor est déjà installée.
verlanor-$version-en.msi|1033|English|Verlanor - Basic logic functions|Learn the seven basic logic functions: circuit, truth table and symbol|A newer version of Verlanor is already installed.
EOF
exit "$failed"
