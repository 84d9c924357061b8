#!/usr/bin/env bash
# Builds Verlanor for 64-bit Windows with Debian's MinGW-w64 and a Qt built
# from Debian's source (scripts/windows/build-qt.sh, cached per machine), and
# makes in build-windows/:
#   verlanor-<version>-setup.exe   the installer (NSIS), for the current user
#                                  or for all users; /S installs silently
#   verlanor-<version>.msi         the Windows Installer package (Debian's
#                                  wixl), for all users, as Group Policy
#                                  deploys it, in French
#   verlanor-<version>-en.msi      the same in English
#   verlanor-<version>-windows.zip the portable program, run where it is
#                                  unzipped
# where <version> is the build's PROJECT_VERSION (CMakeLists.txt).
# Qt comes as its own DLLs beside the program, so that it can be replaced.
# The uninstaller is written by a program that NSIS makes for it, run once
# under Wine in a prefix of the packaging's own (build-windows/wine-package).
#
# Usage: package-windows.sh [jobs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${1:-${VERLANOR_JOBS:-8}}
. "$repo/scripts/lib/packaging.sh"
package_start build-windows scripts/windows/build-qt.sh

# The program, and with it the widget tests, which scripts/test-windows.sh
# runs; a warning of MinGW-w64's in the program's libraries stops it.
cmake -S "$repo" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERLANOR_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/tests/windows/wine-run.sh;$qt" \
    >"$tree.log" 2>&1 && cmake --build "$tree" -j "$jobs" >>"$tree.log" 2>&1 || { cat "$tree.log"; exit 1; }
version=$(project_version "$tree")

# What is installed, as it lies in Program Files\Verlanor or the archive.
stage=$out/verlanor-$version
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/translations" "$stage/licenses"
cp "$tree/verlanor.exe" "$repo/packaging/windows/qt.conf" "$stage/"
copy_pictures "$stage"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$stage/translations/"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir/libgcc_s_seh-1.dll" "$gcc_dir/libstdc++-6.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
# Debugging symbols stay in the build tree.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
# The licences: the program's, Qt's (LGPL-3, which builds on the GPL-3), the
# face's (OFL), and the compiler runtime's (GPL-3 with the GCC Runtime
# Library Exception; winpthreads under its own terms).
copy_licences "$stage/licenses"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64-winpthreads.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.0.txt"
# Windows' own programs read text files with CR LF.
for f in "$stage/licenses/"*.txt "$stage/qt.conf"; do
    sed -i 's/\r*$/\r/' "$f"
done

# The installer's file lists, from the staged tree.
(
    cd "$stage"
    find . -type d | sort | while read -r d; do
        win=${d#.}
        echo "SetOutPath \"\$INSTDIR${win//\//\\}\""
        find "$d" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$stage/${f#./}\""; done
    done >"$stage.install.nsh"
    {
        find . -type f | sort | while read -r f; do f=${f#./}; echo "Delete \"\$INSTDIR\\${f//\//\\}\""; done
        find . -mindepth 1 -type d | sort -r | while read -r d; do d=${d#./}; echo "RMDir \"\$INSTDIR\\${d//\//\\}\""; done
    } >"$stage.uninstall.nsh"
)
size_kb=$(du -sk "$stage" | cut -f1)
nsis=(makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DVERSION="$version" -DSIZE_KB="$size_kb"
    -DICON="$repo/pictures/verlanor.ico")
# The uninstaller, with its own version information.
builder=$out/make-uninstaller.exe
rm -f "$out/desinstaller.exe"
"${nsis[@]}" -DUNINSTALLER_BUILDER -DOUTFILE="$builder" "$repo/packaging/windows/installer.nsi"
(
    export WINEPREFIX=$out/wine-package WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    "${WINE:-/usr/lib/wine/wine64}" "$builder" /S && "${WINESERVER:-/usr/lib/wine/wineserver}" -w
) >"$out/make-uninstaller.log" 2>&1
[ -f "$out/desinstaller.exe" ] || { cat "$out/make-uninstaller.log"; echo "no uninstaller was written" >&2; exit 1; }
setup=$out/verlanor-$version-setup.exe
"${nsis[@]}" -DOUTFILE="$setup" -DUNINSTALLER="$out/desinstaller.exe" "$repo/packaging/windows/installer.nsi"

# The MSIs, one a language (a Windows Installer package has one, and wixl
# makes no language transforms): the staged files but the program, which the
# package lists itself with its shortcut. wixl takes only paths relative to
# where it runs.
msis=()
(
    cd "$out"
    cp "$repo/pictures/verlanor.ico" verlanor.ico
    find "verlanor-$version" -type f ! -path "verlanor-$version/verlanor.exe" | sort \
        | wixl-heat -p "verlanor-$version/" --component-group Files --directory-ref INSTALLDIR --var var.Stage --win64 \
            >files.wxs
)
for language in 1036:verlanor-$version.msi 1033:verlanor-$version-en.msi; do
    lcid=${language%%:*} msi=$out/${language#*:}
    msis+=("$msi")
    (
        cd "$out"
        rm -f "$msi"
        wixl -a x64 -D Win64=yes -D Stage="verlanor-$version" -D Version="$version" -D Icon=verlanor.ico \
            -D Language="$lcid" -o "$msi" "$repo/packaging/windows/verlanor.wxs" files.wxs
        # wixl writes English as the template's language whatever the
        # package's; the subject is the package's description.
        msibuild "$msi" -s "$(msiinfo suminfo "$msi" | sed -n 's/^Subject: //p')" "Tavro" "x64;$lcid"
        # A product of this very version, the other language's or another
        # build's, is replaced like an older one: the rule WiX's
        # AllowSameVersionUpgrades adds, which Debian 12's wixl (0.101) does
        # not know.
        property() { msiinfo export "$msi" Property | tr -d '\r' | sed -n "s/^$1\t//p"; }
        msibuild "$msi" \
            -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
                VALUES ('$(property UpgradeCode)', '$version', '$version', 769, 'WIX_SAME_VERSION_UPGRADE_DETECTED')" \
            -q "UPDATE \`Property\` SET \`Value\` = '$(property SecureCustomProperties);WIX_SAME_VERSION_UPGRADE_DETECTED'
                WHERE \`Property\` = 'SecureCustomProperties'"
    )
done

zip=$out/verlanor-$version-windows.zip
rm -f "$zip"
(cd "$out" && zip -q -r -X "$zip" "verlanor-$version")
ls -l "$setup" "${msis[@]}" "$zip"
