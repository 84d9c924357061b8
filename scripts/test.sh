#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, a short run
# of the fuzzers, then the whole suite on an ordinary build, whose CTest
# summary closes the output.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
"$repo/scripts/setup.sh"

# Builds quietly; the compiler's output shows only when the build fails.
build() {
    local dir=$1
    shift
    cmake -S "$repo" -B "$dir" -G Ninja "$@" >"$dir.log" 2>&1 && cmake --build "$dir" -j "$jobs" >>"$dir.log" 2>&1 \
        || { cat "$dir.log"; return 1; }
}

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
build "$repo/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVERLANOR_SANITIZE=ON
# LeakSanitizer is on: a leak fails the test that made it. The suppression
# file names the few system libraries that never free what they allocate.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$repo/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$repo/build-asan" --output-on-failure -j "$jobs"

echo "== fuzzing the bitmap reader, and drawing what it reads"
"$repo/scripts/fuzz.sh" "$repo/build-fuzz" "${VERLANOR_FUZZ_SECONDS:-20}" 2>&1 | tail -n 40

echo "== tests"
build "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERLANOR_BENCH=ON
"$repo/scripts/test-windows.sh" "$repo/build/verlanor"
ctest --test-dir "$repo/build" --output-on-failure -j "$jobs"
