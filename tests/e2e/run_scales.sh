#!/usr/bin/env bash
# End-to-end test of the window at other densities: for each screen, starts
# the real program in a private Xvfb server of that size whose X resources
# give Xft.dpi that density, shows the ET page, and checks that the whole
# window lies on the screen and that a vertical and a horizontal wire of the
# circuit, 1 px at 96 dpi, are as thick as the window's scale rounds to.
#   run_scales.sh [--window-manager <command>] <path-to-verlanor> <source-dir> <W>x<H>@<dpi>...
# Prints, for each screen, the window's place and size and the two wires'
# thickness. With a window manager (such as openbox, which tells its frame in
# _NET_FRAME_EXTENTS), the window's frame must lie on the screen too. Needs
# Xvfb (xvfb), xrdb (x11-xserver-utils), xdotool (xdotool), xwininfo and
# xprop (x11-utils) and import and convert (imagemagick). On a failure the
# screenshots and the program's output are kept.
set -uo pipefail

usage='usage: run_scales.sh [--window-manager <command>] <path-to-verlanor> <source-dir> <W>x<H>@<dpi>...'
wm=''
if [ "${1:-}" = --window-manager ]; then
    wm=${2:?$usage}
    shift 2
fi
exe=${1:?$usage}
src=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
title="Verlanor - Un programme de Tavro V${VERLANOR_VERSION:?names no version: the title ends with PROJECT_VERSION}"

passed=0 failed=0
tmp='' xvfb_pid='' app_pid='' wm_pid=''

note() { echo "e2e_scales: $*"; }

stop() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    app_pid='' wm_pid='' xvfb_pid=''
}
cleanup() {
    stop
    if [ -n "$tmp" ]; then
        if [ "$failed" -eq 0 ]; then rm -rf "$tmp"; else note "screenshots and logs kept in $tmp"; fi
    fi
    note "$passed passed, $failed failed"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

bad() { failed=$((failed + 1)); note "$screen FAILED: $*"; }

for tool in Xvfb:xvfb xrdb:x11-xserver-utils xdotool:xdotool xwininfo:x11-utils xprop:x11-utils \
            import:imagemagick convert:imagemagick ${wm:+$wm:$wm}; do
    command -v "${tool%%:*}" >/dev/null || { note "${tool%%:*} is not installed (Debian package ${tool#*:})"; exit 1; }
done
[ -x "$exe" ] || { note "no program at $exe"; exit 1; }
exe=$(realpath "$exe") # the program runs from a folder of its own
tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-scales.XXXXXX") || exit 1
mkdir -p "$tmp/run" "$tmp/xdg" && chmod 700 "$tmp/xdg"
for name in $(cat "$src/pictures/picture-files.txt"); do
    cp "$src/pictures/$name" "$tmp/run/" || { note "pictures/$name is missing from $src"; exit 1; }
done
export XDG_RUNTIME_DIR=$tmp/xdg
unset QT_QPA_PLATFORM QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
# The program speaks the system's language, LANGUAGE's first: French here,
# whatever the machine's.
export LANGUAGE=fr

geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                                      /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }

# The colours of a 1-px line of the screenshot, one a line.
pixels() { convert "$1" -crop "$2" +repage txt:- | awk 'NR > 1 { print $3 }'; }

# The length of the first run of pixels other than `face` in a line of
# the screenshot, and its colours.
run_in() {
    pixels "$1" "$2" | awk -v face="$3" '
        $1 != face && !done { if (!start) start = NR; seen[$1] = 1; last = NR; next }
        start { done = 1 }
        END { c = ""; for (k in seen) c = c " " k; print (start ? last - start + 1 : 0) c }'
}

for screen in "$@"; do
    [[ $screen =~ ^([0-9]+)x([0-9]+)@([0-9]+)$ ]] || { bad "not <W>x<H>@<dpi>"; continue; }
    sw=${BASH_REMATCH[1]} sh=${BASH_REMATCH[2]} dpi=${BASH_REMATCH[3]}
    # -noreset: the resources stay once xrdb, the only client then, leaves.
    Xvfb -displayfd 3 -screen 0 "${sw}x${sh}x24" -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    [ -s "$tmp/display" ] || { bad "Xvfb did not start"; stop; continue; }
    export DISPLAY=":$(head -n1 "$tmp/display")"
    : >"$tmp/display"
    echo "Xft.dpi: $dpi" | xrdb -merge || { bad "xrdb could not set Xft.dpi"; stop; continue; }
    if [ -n "$wm" ]; then
        "$wm" >"$tmp/wm.log" 2>&1 &
        wm_pid=$!
        sleep 1
    fi
    (cd "$tmp/run" && exec "$exe") >"$tmp/app-$screen.log" 2>&1 &
    app_pid=$!
    win=''
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { bad "no window titled \"$title\" within 10 s"; stop; continue; }
    read -r _ _ bar_w bar_h < <(geometry "$win")
    # Enter on the focused "OUI" shows a page; then "ET", at the selector
    # bar's place for it at the window's scale.
    xdotool windowfocus --sync "$win" && xdotool key Return
    for _ in $(seq 50); do
        read -r x y w h < <(geometry "$win")
        [ "$h" -gt "$bar_h" ] && break
        sleep 0.1
    done
    f=$(awk -v w="$w" 'BEGIN { print w / 912 }')
    at() { awk -v v="$1" -v f="$f" 'BEGIN { printf "%d", v * f + 0.5 }'; }
    xdotool mousemove $((x + $(at 212))) $((y + $(at 28))) click 1
    sleep 1
    read -r x y w h < <(geometry "$win")
    import -window "$win" "$tmp/$screen.png" 2>/dev/null || { bad "no screenshot"; stop; continue; }
    face=$(pixels "$tmp/$screen.png" "1x1+$(at 21)+$(at 157)")
    # The long plate's wire down from the top wire (page x 48), and the
    # bottom wire (page y 488); the page lies at 1,57 in the client area.
    vertical=$(run_in "$tmp/$screen.png" "$(at 40)x1+$(at 29)+$(at 157)" "$face")
    horizontal=$(run_in "$tmp/$screen.png" "1x$(at 40)+$(at 151)+$(at 525)" "$face")
    line=$(awk -v f="$f" 'BEGIN { printf "%d", f + 0.5 }')
    note "$screen: window $x,$y ${w}x$h (bar alone ${bar_w}x$bar_h), scale $f; vertical wire ${vertical%% *} px (${vertical#* }), horizontal wire ${horizontal%% *} px (${horizontal#* })"
    ok=1
    # The frame around the client area, as the window manager tells it.
    read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    fl=${fl:-0} fr=${fr:-0} ft=${ft:-0} fb=${fb:-0}
    [ -n "$wm" ] && note "$screen: frame $fl,$fr,$ft,$fb (left, right, top, bottom)"
    if [ $((x - fl)) -lt 0 ] || [ $((y - ft)) -lt 0 ] || [ $((x + w + fr)) -gt "$sw" ] || [ $((y + h + fb)) -gt "$sh" ]; then
        bad "the window $x,$y ${w}x$h with its frame is not within the screen ${sw}x$sh"; ok=0
    fi
    for wire in "${vertical%% *}" "${horizontal%% *}"; do
        [ "$wire" = "$line" ] || { bad "a 1-px wire is $wire px, not $line"; ok=0; }
    done
    [ "$ok" = 1 ] && passed=$((passed + 1))
    stop
done
[ "$failed" -eq 0 ]
