#!/usr/bin/env bash
# Builds the bitmap reader's fuzzer with clang and runs it.
#   scripts/fuzz.sh [build-dir] [seconds]     (defaults: build-fuzz, 20)
# The build directory is taken relative to the current directory. New inputs
# go to <build-dir>/fuzz-corpus; the BMP Suite beside the repository seeds
# it. Crashing inputs are written to <build-dir>/ and the script fails.
# Needs: cmake, clang (clang++) and libclang-rt-14-dev (libFuzzer), Qt 6.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-build-fuzz}")
seconds=${2:-20}
suite="$repo/../shared/bmpsuite"

mkdir -p "$build"
cmake -S "$repo" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVERLANOR_FUZZ=ON -DBUILD_TESTING=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_bitmap -j "$(nproc)"

seeds=()
for d in g q b x; do
    [ -d "$suite/$d" ] && seeds+=("$suite/$d")
done
[ ${#seeds[@]} -gt 0 ] || echo "warning: no seeds in $suite, starting from an empty corpus" >&2
mkdir -p "$build/fuzz-corpus"

# A decode never needs long: 10 s for one input is a hang. 2 GiB is far above
# the largest picture the reader allows (128 MiB).
exec "$build/fuzz/fuzz_bitmap" "$build/fuzz-corpus" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/"
