#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from the folder
# that holds its picture files.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/setup.sh" --for run
cmake -S "$repo" -B "$repo/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$repo/build-release" --target verlanor
cd "$repo/pictures"
exec "$repo/build-release/verlanor"
