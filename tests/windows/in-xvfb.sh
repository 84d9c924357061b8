#!/usr/bin/env bash
# Runs a command with a private X server of its own for a display, as a test
# of the Windows build that needs Qt's Windows platform (whose windows Wine
# draws through X) does: in-xvfb.sh COMMAND [ARGS...]. The server chooses
# its display, and ends with the command, whose status this returns. Wine's
# processes of the prefix in VERLANOR_WINEPREFIX, whose desktop would keep
# the ended display, end with it.
set -uo pipefail
tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-xvfb.XXXXXX") || exit 1
# -noreset: a server that resets as its last client leaves refuses a client
# that connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
end() {
    [ -n "${VERLANOR_WINEPREFIX:-}" ] && WINEPREFIX=$VERLANOR_WINEPREFIX "${WINESERVER:-/usr/lib/wine/wineserver}" -k 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap end EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
"$@"
