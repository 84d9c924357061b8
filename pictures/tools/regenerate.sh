#!/bin/sh
# Builds the picture generators and redraws the committed pictures in pictures/.
#   pictures/tools/regenerate.sh [build folder]   (default: build-pictures/)
# A folder of its own by default, so that it never fights over build/ with
# the configure the README gives; a new folder is configured with Ninja, as
# there, and a folder already configured keeps its generator.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-pictures}
tools=$build/pictures/tools

if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target draw_contacts draw_symbols
export QT_QPA_PLATFORM=offscreen
"$tools/draw_contacts" "$root/pictures"
"$tools/draw_symbols" "$root/pictures"
