#!/usr/bin/env bash
# End-to-end test of what a screen reader finds: starts a private Xvfb server
# and a private D-Bus session, in which the AT-SPI accessibility bus starts on
# demand, and has atspi_e2e.py run the real program with Qt's bridge on,
# reading it over the bus while working it with the mouse.
#   run_atspi.sh <path-to-verlanor> <source-dir>
# in French, or in English with VERLANOR_E2E_LANGUAGE=en.
# Needs Xvfb (xvfb), xdotool (xdotool), dbus-run-session (dbus-daemon), the
# AT-SPI bus and registry (at-spi2-core) and Debian's python3 with
# python3-pyatspi and gir1.2-atspi-2.0. On a failure the program's output and
# the servers' logs are kept and named.
set -uo pipefail

exe=${1:?usage: run_atspi.sh <path-to-verlanor> <source-dir>}
src=${2:?usage: run_atspi.sh <path-to-verlanor> <source-dir>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3 # Debian's, which python3-pyatspi installs into

tmp='' xvfb_pid='' status=1

note() { echo "e2e_atspi: $*"; }

cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "$tmp" ]; then
        if [ "$status" -eq 0 ]; then
            rm -rf "$tmp"
        else
            for log in app dbus xvfb; do
                [ -s "$tmp/$log.log" ] && { note "$log.log:"; sed 's/^/    /' "$tmp/$log.log"; }
            done
            note "logs kept in $tmp"
        fi
    fi
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

fail() { note "FAILED: $*"; note "0 passed, 1 failed"; exit 1; }

for tool in Xvfb:xvfb xdotool:xdotool dbus-run-session:dbus-daemon \
            /usr/libexec/at-spi-bus-launcher:at-spi2-core $python:python3; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $python (Debian packages python3-pyatspi, gir1.2-atspi-2.0)"
[ -x "$exe" ] || fail "no program at $exe"
exe=$(realpath "$exe") # the program runs from a folder of its own

tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-atspi.XXXXXX") || fail "no temporary directory"
mkdir -p "$tmp/run" "$tmp/xdg" && chmod 700 "$tmp/xdg"
for name in $(cat "$src/pictures/picture-files.txt"); do
    cp "$src/pictures/$name" "$tmp/run/" 2>/dev/null || fail "pictures/$name is missing from $src"
done

# VERLANOR_E2E_SCREEN=<W>x<H>@<dpi> runs it on a screen of that size and
# density (Xft.dpi); -noreset keeps the resource once xrdb has left.
screen=${VERLANOR_E2E_SCREEN:-1280x1024@96}
[[ $screen =~ ^([0-9]+x[0-9]+)@([0-9]+)$ ]] || fail "VERLANOR_E2E_SCREEN is not <W>x<H>@<dpi>: $screen"
size=${BASH_REMATCH[1]} dpi=${BASH_REMATCH[2]}
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_pid=''; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not announce a display within 10 s"
export DISPLAY=":$(head -n1 "$tmp/display")"
if [ "$dpi" != 96 ]; then
    command -v xrdb >/dev/null || fail "xrdb is not installed (Debian package x11-xserver-utils)"
    echo "Xft.dpi: $dpi" | xrdb -merge || fail "xrdb could not set Xft.dpi"
fi
export XDG_RUNTIME_DIR=$tmp/xdg
# The accessibility bus is this session's own, found through the session bus
# and the private X server, never one that the calling environment names.
unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
# The program speaks the system's language, LANGUAGE's first: the run's,
# French unless VERLANOR_E2E_LANGUAGE names English (en), whatever the
# machine's. atspi_e2e.py expects what the program says in it.
export LANGUAGE=${VERLANOR_E2E_LANGUAGE:-fr}

# The session bus, the accessibility bus it starts and the registry on that
# bus end with the client.
dbus-run-session -- "$python" "$here/atspi_e2e.py" "$exe" "$tmp/run" 2>"$tmp/dbus.log"
status=$?
exit "$status"
