#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each one for a while. The program's
# libraries are built there too, so that a warning that only clang gives
# fails the build (VERLANOR_WERROR).
#   scripts/fuzz.sh [build-dir] [seconds]     (defaults: build-fuzz, 20 per target)
# The build directory is taken relative to the current directory. The targets:
#   fuzz_bitmap  the bitmap reader alone;
#   fuzz_draw    the reader, then the controls' transparent-picture path and drawing.
# Each starts from its committed, minimised corpus (fuzz/corpus/<name>), which
# it only reads; new inputs go to <build-dir>/corpus-<name>. Crashing,
# leaking or hanging inputs are written to <build-dir>/ and the script fails.
# Needs: cmake, clang (clang++) and libclang-rt-dev (libFuzzer), Qt 6.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-build-fuzz}")
seconds=${2:-20}
targets=(fuzz_bitmap fuzz_draw)

mkdir -p "$build"
cmake -S "$repo" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVERLANOR_FUZZ=ON -DVERLANOR_WERROR=ON -DBUILD_TESTING=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target "${targets[@]}" verlanor_pages verlanor_app verlanor_icon -j "${VERLANOR_JOBS:-$(nproc)}"

# A decode never needs long: 10 s for one input is a hang. 2 GiB is far above
# what the largest picture the reader allows costs (128 MiB, and as much again
# for its file's bytes).
# libFuzzer's check after each input looks for a leak whenever an input has
# freed less than it allocated; for fuzz_draw that also happens when Qt's
# pooled threads free their share a moment after the input has returned, and
# it once flagged an input that never leaked when run again. fuzz_draw leaves
# leaks to LeakSanitizer's check at exit, which sees every leak that builds up.
declare -A leaks_per_input=([fuzz_bitmap]=1 [fuzz_draw]=0)

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    mkdir -p "$build/corpus-$name"
    rm -f "$build/$target-"*
    echo "-- $target, $seconds s"
    status=0
    LSAN_OPTIONS=suppressions="$repo/tests/lsan.supp" "$build/fuzz/$target" "$build/corpus-$name" "$repo/fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -detect_leaks="${leaks_per_input[$target]}" \
        -artifact_prefix="$build/$target-" >"$build/$target.log" 2>&1 || status=$?
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)' "$build/$target.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$build/$target.log"
        echo "$target failed (status $status); the input is in $build/$target-*" >&2
        exit 1
    fi
done
