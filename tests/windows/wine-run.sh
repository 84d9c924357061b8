#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine for CTest: wine-run.sh QT EXE
# [ARGS...], with QT the cross Qt's prefix, whose DLLs (and the compiler
# runtime's) the program finds through WINEPATH. Wine hides the Unix
# variables named QT_* from the program and passes WINEQT_* under their QT_
# names, so each QT_* is handed on that way. The prefix is the tests' own
# (VERLANOR_WINEPREFIX, or build-windows/wine-tests).
set -euo pipefail
qt=$1
shift
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${VERLANOR_WINEPREFIX:-$repo/build-windows/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
windows() { local p=$1; echo "Z:${p//\//\\}"; }
export WINEPATH="$(windows "$qt/bin");$(windows "$gcc_dir");$(windows /usr/x86_64-w64-mingw32/lib)"
# The tests' folders as Unix paths would resolve against the current drive,
# which a test's temporary working folder moves to C:; Z: is the Unix root.
while IFS='=' read -r name _; do
    case $name in
    QT_*) export "WINE$name=${!name}" ;;
    VERLANOR_*_DIR) [[ ${!name} == /* ]] && export "$name=Z:${!name}" ;;
    esac
done < <(env)
# Under Wine a test's default output to the console is lost on the way to a
# pipe; named as a file it comes through, so that CTest shows it.
[[ $(basename "$1") == tst_* ]] && set -- "$@" -o -,txt
# The program speaks the user's Windows UI language, which Wine takes from
# LC_ALL; it leaves LANGUAGE, which names a test's language as on Linux,
# aside. So the test's language is handed on as LC_ALL: French unless the
# test names another (en, or a full name such as en_GB).
language=${LANGUAGE:-fr}
language=${language%%:*}
case $language in
*_*) ;;
en) language=en_US ;;
*) language=${language}_${language^^} ;;
esac
# Debian puts the 64-bit loader out of PATH (the wine package adds a wrapper).
exec env LC_ALL="$language.UTF-8" "${WINE:-/usr/lib/wine/wine64}" "$@"
