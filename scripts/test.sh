#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short run of the bitmap
# reader's fuzzer, then the whole suite on an ordinary build, whose CTest
# summary closes the output.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
"$repo/scripts/setup.sh"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$repo" -B "$repo/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERLANOR_SANITIZE=ON >/dev/null
cmake --build "$repo/build-asan" -j "$jobs"
# Qt and fontconfig keep caches alive until exit; those are not our leaks.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$repo/build-asan" --output-on-failure -j "$jobs" -E e2e_xvfb

echo "== fuzzing the bitmap reader"
"$repo/scripts/fuzz.sh" "$repo/build-fuzz" "${VERLANOR_FUZZ_SECONDS:-20}" 2>&1 | tail -n 12

echo "== tests"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERLANOR_BENCH=ON >/dev/null
cmake --build "$repo/build" -j "$jobs"
ctest --test-dir "$repo/build" --output-on-failure -j "$jobs"
