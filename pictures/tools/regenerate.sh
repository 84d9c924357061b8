#!/bin/sh
# Builds the picture generators and redraws the committed pictures in pictures/.
#   pictures/tools/regenerate.sh [build folder]   (default: build/)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
tools=$build/pictures/tools

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target draw_contacts
export QT_QPA_PLATFORM=offscreen
"$tools/draw_contacts" "$root/pictures"
# The gate symbols have a generator of their own; draw them only when it builds.
if cmake --build "$build" --target draw_symbols; then
    "$tools/draw_symbols" "$root/pictures"
else
    echo "regenerate.sh: draw_symbols did not build, gate symbols left as they are" >&2
fi
