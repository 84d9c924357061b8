#!/usr/bin/env bash
# The Windows build's tests, under Wine, in two steps:
#   test-windows.sh suite [ctest options...]
#       builds the program, its installer and its archive
#       (scripts/package-windows.sh), then runs the widget tests, cross-built,
#       on Qt's offscreen platform with the same expectations as on Linux (the
#       page grabs in tests/look included);
#   test-windows.sh tests [ctest options...]
#       runs those tests on the build that package-windows.sh made already;
#   test-windows.sh e2e <Linux verlanor>
#       runs the installer, the MSIs and the archive that the suite step made
#       end to end in Xvfb, against the Linux program's pixels, then reads
#       the program as a UI Automation client (tests/windows/uia_wine.sh).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() { echo "usage: test-windows.sh suite|tests [ctest options...] | e2e <Linux verlanor>" >&2; exit 2; }
jobs=${VERLANOR_JOBS:-$(nproc)}
[ "$jobs" -le 8 ] || jobs=8

case ${1:-} in
suite | tests)
    [ "$1" = tests ] || "$repo/scripts/package-windows.sh" "$jobs"
    shift
    # A prefix of the tests' own, made afresh, before the tests start in parallel.
    export VERLANOR_WINEPREFIX=$repo/build-windows/wine-tests
    rm -rf "$VERLANOR_WINEPREFIX"
    qt=$("$repo/scripts/windows/build-qt.sh" | tail -n 1)
    "$repo/tests/windows/wine-run.sh" "$qt" wineboot --init
    ctest --test-dir "$repo/build-windows/tree" --output-on-failure -j "$jobs" "$@"
    ;;
e2e)
    linux_program=$(realpath "${2:-}") || usage
    [ -n "${2:-}" ] || usage
    . "$repo/scripts/lib/packaging.sh"
    # The version the suite step built, which names the packages and ends
    # the window's title.
    export VERLANOR_VERSION
    VERLANOR_VERSION=$(project_version "$repo/build-windows/tree")
    out=$repo/build-windows/verlanor-$VERLANOR_VERSION
    status=0
    "$repo/tests/windows/e2e_wine.sh" "$out-setup.exe" "$out.msi" "$out-en.msi" "$out-windows.zip" "$linux_program" \
        "$repo" \
        || status=1
    "$repo/tests/windows/uia_wine.sh" "$repo/build-windows/tree" "$repo" || status=1
    exit "$status"
    ;;
*) usage ;;
esac
