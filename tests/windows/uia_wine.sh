#!/usr/bin/env bash
# The Windows program read as Windows' screen readers read it, under Wine in
# a private Xvfb and a fresh prefix:
#   uia_wine.sh <Windows build tree> <source-dir>
# The program starts in a folder holding its pictures; a UI Automation
# client (uia_client.exe) walks its tree and listens for notifications while
# the mouse opens the ET page, actuates S1 and checks the empty table. The
# window's element must be a window named by the title; each element the
# walk reaches that is one of the selector buttons must be a button named by
# its caption; and where this system's UI Automation can deliver
# notifications, the three actions must be heard as the status line says
# them. What Wine's UI Automation lacks for this is printed as
# "lacks: <what>", and those checks are left out; where Wine's
# UiaRaiseNotificationEvent is a stub, which hands nothing on to a client,
# the three must still be raised, as Wine's trace of the program shows.
# Needs wine64, Xvfb, xdotool and x11-utils.
set -uo pipefail
tree=$(realpath "${1:?usage}")
src=$(realpath "${2:?usage}")
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Everything runs in an X server of its own (tests/windows/in-xvfb.sh), which
# also ends the fresh prefix's processes.
if [ -z "${VERLANOR_UIA_DIR:-}" ]; then
    VERLANOR_UIA_DIR=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-uia.XXXXXX") || exit 1
    export VERLANOR_UIA_DIR VERLANOR_WINEPREFIX=$VERLANOR_UIA_DIR/prefix
    exec "$repo/tests/windows/in-xvfb.sh" "$0" "$tree" "$src"
fi
tmp=$VERLANOR_UIA_DIR
title="Verlanor - Un programme de Tavro V${VERLANOR_VERSION:?names no version: the title ends with PROJECT_VERSION}"
app_pid='' client_pid=''
test_name=uia-wine fail_log=client.log
stop() {
    [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
}
. "$repo/tests/windows/wine-test.sh"

unset QT_QPA_PLATFORM
qt=$("$repo/scripts/windows/build-qt.sh" | tail -n 1)
run() { "$repo/tests/windows/wine-run.sh" "$qt" "$@"; }
run wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed"

mkdir -p "$tmp/pictures"
for name in $(cat "$src/pictures/picture-files.txt"); do
    cp "$src/pictures/$name" "$tmp/pictures/"
done
# Wine notes each call of a function of its UI Automation that is only a
# stub, with its arguments.
(cd "$tmp/pictures" && WINEDEBUG=-all,fixme+uiautomation exec "$repo/tests/windows/wine-run.sh" "$qt" \
    "$tree/verlanor.exe") >"$tmp/app.log" 2>&1 &
app_pid=$!
win=''
for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --maxdepth 1 --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
    sleep 0.1
done
[ -n "$win" ] || fail "no window titled \"$title\" within 30 s"
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 1

run "$tree/tests/uia_client.exe" "$title" 12 >"$tmp/client.log" 2>&1 &
client_pid=$!
# The walk ends, or gives up, before the client listens.
for _ in $(seq 300); do
    grep -q '^listening\|^lacks notification\|^done' "$tmp/client.log" && break
    sleep 0.1
done
read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
click() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; sleep 1.5; }
click 212 28  # the ET button
click 505 193 # S1, in the page at 1,57
click 793 501 # "Vérification", in the truth table's box
wait "$client_pid"
client_pid=''
# Wine's console ends its lines with CR LF.
sed -i 's/\r$//' "$tmp/client.log"
sed 's/^/    /' "$tmp/client.log"

grep -qxF "element 0 50032 $title" "$tmp/client.log" \
    || fail "the window's element is not a window (50032) named \"$title\""
note "the window's element is a window named by its title"
# Each selector button reached: a button (50000) named by its caption.
walked=0
for caption in OUI NON ET OU NON-ET NON-OU OUX Quitter; do
    line=$(grep -E "^element [0-9]+ [0-9]+ $caption\$" "$tmp/client.log" | head -n1)
    [ -n "$line" ] || continue
    walked=$((walked + 1))
    [ "$(echo "$line" | cut -d' ' -f3)" = 50000 ] || fail "\"$caption\" is not a button: $line"
done
if grep -q '^lacks navigation' "$tmp/client.log"; then
    note "lacks: the elements below the window (UiaNavigate into a program's provider never returns)"
elif [ "$walked" -ne 8 ]; then
    fail "the walk reached $walked of the 8 selector buttons"
else
    note "the selector buttons are buttons named by their captions"
fi
expected=$'Page Fonction ET ou fonction AND\nInterrupteur S1 actionné, lampe éteinte\naucune réponse juste, 4 à refaire'
# The notifications that reached Wine's stub, as "<kind> <processing>
# <text>": Wine writes a character outside ASCII as \ and 4 hex digits.
stubbed=$(sed -n 's/^[0-9a-f]*:fixme:uiautomation:UiaRaiseNotificationEvent ([^,]*, \([0-9]*\), \([0-9]*\), L"\(.*\)", L"[^"]*"): stub$/\1 \2 \3/p' \
    "$tmp/app.log" | sed 's/\\\([0-9a-f]\{4\}\)/\\u\1/g')
if grep -q '^lacks UiaRaiseNotificationEvent\|^lacks notification events' "$tmp/client.log"; then
    note "lacks: notifications ($(grep '^lacks UiaRaiseNotificationEvent\|^lacks notification events' "$tmp/client.log" | sed 's/^lacks //' | paste -sd ';' | sed 's/;/; /g'))"
elif [ -n "$stubbed" ]; then
    note "lacks: notification delivery (UiaRaiseNotificationEvent is a stub that hands nothing on to a client)"
    raised=$(LC_ALL=C.UTF-8 printf '%b\n' "$stubbed")
    # Other (4), spoken after whatever is being spoken (2), once each.
    [ "$raised" = "$(sed 's/^/4 2 /' <<<"$expected")" ] || fail "raised: $(echo "$raised" | paste -sd '|')"
    note "the page, the switch and the check are raised as notifications"
else
    heard=$(sed -n 's/^notification //p' "$tmp/client.log")
    [ "$heard" = "$expected" ] || fail "heard: $(echo "$heard" | paste -sd '|')"
    note "the page, the switch and the check are heard as notifications"
fi
note "all passed"
