#!/usr/bin/env bash
# Installs what is missing, builds the program and the bare Qt window it is
# measured against (Release), and times their starts side by side in one
# private Xvfb: exec to the first map, resident memory, and the ratios.
#   scripts/bench-startup.sh [runs]     (default 15 starts of each)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-startup"
"$repo/scripts/setup.sh" --for test
mkdir -p "$build"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVERLANOR_BENCH=ON \
    >"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
cmake --build "$build" --target verlanor bare_window startup_bench >>"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
exec "$build/bench/startup_bench" --program "$build/verlanor" --bare "$build/bench/bare_window" \
    --pictures "$repo/pictures" --runs "${1:-15}"
