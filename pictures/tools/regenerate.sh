#!/bin/sh
# Builds the picture generators and redraws the committed pictures in pictures/.
#   pictures/tools/regenerate.sh [build folder]   (default: build/)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
tools=$build/pictures/tools

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target draw_contacts draw_symbols
export QT_QPA_PLATFORM=offscreen
"$tools/draw_contacts" "$root/pictures"
"$tools/draw_symbols" "$root/pictures"
