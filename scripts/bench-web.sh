#!/usr/bin/env bash
# Measures how soon the browser build's window shows and what crosses the
# network for it: the folder served on 127.0.0.1 as python's http.server
# serves it and opened in headless Chromium, a first visit in a fresh profile
# and a later one, on the loopback and at 10 and 2 Mbit/s (Chromium's network
# emulation), [runs] times each (5 by default); prints each run, the medians
# and the extremes of the time to the window and of the bytes moved (see
# tests/web/bench_web.js). Builds the folder first if there is none.
#
# Usage: bench-web.sh [runs]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
[ -f "$repo/build-web/verlanor/index.html" ] || "$repo/scripts/package-web.sh"
dir=$repo/build-web/bench
mkdir -p "$dir"
cp "$repo"/tests/web/{bench_web.js,harness.js,webkit.js,package.json,package-lock.json} "$dir/"
if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.package-lock.json.source" 2>/dev/null; then
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
    cp "$dir/package-lock.json" "$dir/node_modules/.package-lock.json.source"
fi
VERLANOR_WEB_DIR=$repo/build-web/verlanor VERLANOR_LOOK_DIR=$repo/tests/look node "$dir/bench_web.js" "$runs"
