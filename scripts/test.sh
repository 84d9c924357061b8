#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests, in stages:
#   sanitizers  the whole suite under AddressSanitizer, LeakSanitizer and
#               UndefinedBehaviorSanitizer;
#   fuzzers     a short run of each fuzzer;
#   tests       the whole suite on an ordinary build;
#   windows     the Windows build, cross-built, its widget tests under Wine;
#   windows-e2e its installer, MSI and archive under Wine, against the Linux
#               program's pixels;
#   web         the browser build, worked in Chromium and Firefox ESR against
#               the Linux build's grabs and the Linux program's boxes.
#
# Usage: scripts/test.sh [STAGE...]
# With no stage named, all of them run; otherwise only those named, in the
# order above, and only their packages are installed (scripts/setup.sh
# --for STAGE). An unknown name stops the command with the list of stages
# and exit status 2. A stage that needs what another makes builds it when
# that stage is not in the run (windows-e2e the Windows build and the Linux
# program, web the Linux program), and fails when that stage failed to make
# it.
#
# Every named stage runs, whether or not one before it failed, and each
# fails at its first failing step: a build that fails ends its stage before
# any test runs. The output ends with one line over all stages,
# "N passed, N failed" (", N skipped" where some were), counting each test
# CTest ran and each other stage as one, and then a line for each stage that
# failed. The exit status is 1 when any failed.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VERLANOR_JOBS:-$(nproc)}
all_stages=(sanitizers fuzzers tests windows windows-e2e web)

for name in "$@"; do
    [[ " ${all_stages[*]} " == *" $name "* ]] && continue
    echo "test.sh: no stage named \"$name\"; the stages are: ${all_stages[*]}" >&2
    echo "usage: scripts/test.sh [STAGE...]" >&2
    exit 2
done
stages=()
for name in "${all_stages[@]}"; do
    (($# == 0)) || [[ " $* " == *" $name "* ]] && stages+=("$name")
done
if (($# == 0)); then
    "$repo/scripts/setup.sh" --for test || exit
else
    "$repo/scripts/setup.sh" $(printf -- '--for %s ' "${stages[@]}") || exit
fi
. "$repo/scripts/lib/stages.sh"

# The ordinary build: the tests stage's, whose program the Windows and
# browser builds are compared with.
linux_build=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERLANOR_BENCH=ON -DVERLANOR_WERROR=ON)
linux_program() {
    once linux-build build --target verlanor "$repo/build" "${linux_build[@]}"
}
windows_package() {
    # At most 8 jobs, as scripts/test-windows.sh has them.
    once windows-package "$repo/scripts/package-windows.sh" $((jobs < 8 ? jobs : 8))
}

sanitizers() {
    build "$repo/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVERLANOR_SANITIZE=ON -DVERLANOR_WERROR=ON
    # LeakSanitizer is on: a leak fails the test that made it. The suppression
    # file names the few system libraries that never free what they allocate.
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$repo/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        run_ctest "$repo/build-asan"
}

fuzzers() {
    "$repo/scripts/fuzz.sh" "$repo/build-fuzz" "${VERLANOR_FUZZ_SECONDS:-20}" 2>&1 | tail -n 40
}

tests() {
    once linux-build build "$repo/build" "${linux_build[@]}"
    run_ctest "$repo/build"
}

windows() {
    windows_package
    "$repo/scripts/test-windows.sh" tests --output-junit "$stage_reports/build-windows.xml"
}

windows_e2e() {
    windows_package
    linux_program
    "$repo/scripts/test-windows.sh" e2e "$repo/build/verlanor"
}

web() {
    "$repo/scripts/package-web.sh" "$jobs" >"$repo/build-web.log" 2>&1 || { cat "$repo/build-web.log"; return 1; }
    # The Linux program, whose boxes the browser's must equal.
    linux_program
    local dir=$repo/build-web/tests
    mkdir -p "$dir"
    cmake -S "$repo/tests/web" -B "$dir" -DVERLANOR_WEB_DIR="$repo/build-web/verlanor" \
        -DVERLANOR_LINUX_PROGRAM="$repo/build/verlanor" >"$dir.log" 2>&1 || { cat "$dir.log"; return 1; }
    run_ctest "$dir"
}

stages_begin
for name in "${stages[@]}"; do
    stage "$name" "${name//-/_}"
done
stages_end
