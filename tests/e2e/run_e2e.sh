#!/usr/bin/env bash
# End-to-end test: starts the real program in a private Xvfb server and works
# it with the mouse and the keyboard, reading the screen back to judge it.
#   run_e2e.sh <path-to-verlanor> <source-dir>
#   run_e2e.sh --desktop-entry <installed .desktop file>
# The first form runs a built program in a folder holding the source tree's
# picture files. The second starts an installed program as a desktop menu
# does, from the entry's Exec and Path, out of a shell whose working
# directory is elsewhere, and checks that the window's WM_CLASS is the
# entry's StartupWMClass.
# Needs Xvfb (xvfb), xdotool (xdotool), xwininfo and xprop (x11-utils) and
# import and convert (imagemagick). Every place below is in the main window's
# client area; with no window manager the client area is the whole window. On
# a failure the screenshots and the program's output are kept and named.
set -uo pipefail

usage='usage: run_e2e.sh <path-to-verlanor> <source-dir> | --desktop-entry <file>'
entry='' exe='' src=''
if [ "${1:-}" = --desktop-entry ]; then
    entry=${2:?$usage}
else
    exe=${1:?$usage}
    src=${2:?$usage}
fi
title="Verlanor - Un programme de Tavro V${VERLANOR_VERSION:?names no version: the title ends with PROJECT_VERSION}"

passed=0 failed=0 step=0
tmp='' xvfb_pid='' app_pid='' win='' shot='' seen=''

note() { echo "e2e: $*"; }

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "$tmp" ]; then
        if [ "$failed" -eq 0 ]; then rm -rf "$tmp"; else note "screenshots and logs kept in $tmp"; fi
    fi
    note "$passed passed, $failed failed"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

fail() {
    failed=$((failed + 1))
    note "step $step FAILED: $*"
    [ -n "$seen" ] && note "  last seen: $seen"
    if [ -n "$app_pid" ] && ! alive; then
        wait "$app_pid"
        note "  verlanor is no longer running (exit status $?)"
        app_pid=''
    fi
    if [ -n "$xvfb_pid" ]; then
        note "  visible windows: $(visible_windows)"
        import -window root "$tmp/screen-at-failure.png" 2>/dev/null
    fi
    if [ -s "$tmp/app.log" ]; then
        note "  verlanor's output:"
        sed 's/^/    /' "$tmp/app.log"
    fi
    exit 1
}

begin() { step=$((step + 1)); seen=''; }
pass() { passed=$((passed + 1)); note "step $step ok: $*"; }

# The program is a direct child, so a zombie counts as gone.
alive() {
    local state
    state=$(ps -o stat= -p "$app_pid" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# Visible top-level windows; the search also lists the root window itself.
top_windows() {
    local root
    root=$(printf '%d' "$(xwininfo -root | awk '/Window id:/ { print $4 }')")
    xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null | grep -vx "$root"
}

visible_windows() {
    local w names=()
    for w in $(top_windows); do
        names+=("\"$(xdotool getwindowname "$w" 2>/dev/null)\"")
    done
    echo "${names[*]:-none}"
}

# Calls "$@" every 0.1 s, with a fresh screenshot each time, until it holds
# or about $1 seconds have passed.
poll() {
    local tries=$(($1 * 10))
    shift
    while :; do
        if [ -n "$app_pid" ] && ! alive; then
            fail "verlanor ended while waiting for: $*"
        fi
        shoot && "$@" && return 0
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

shoot() { import -window "$win" "$shot" 2>/dev/null; }

size() { xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { seen="window size $(size)"; [ "$(size)" = "$1" ]; }

# Client coordinates to screen coordinates for the pointer. No --sync: it
# waits for a motion that never comes when the pointer is already there, and
# the server replays the motion and the click in order anyway.
click() { xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click 1; }

# A gate page lies at 1,57 in the client area; regions are WxH+X+Y.
click_page() { click $(($1 + 1)) $(($2 + 57)); }
on_page() { echo "${1}x${2}+$(($3 + 1))+$(($4 + 57))"; }

# Number of distinct pixel columns in the screenshot region holding the
# colour #RRGGBB, or with a leading "!" any other colour. Columns rather
# than pixels, so that the 1-px text cursor never passes for a digit.
columns() {
    local want=${2#!} other=0
    [ "$2" != "$want" ] && other=1
    convert "$shot" -crop "$1" +repage -depth 8 txt:- | awk -v want="$want" -v other="$other" '
        NR > 1 {
            for (i = 2; i <= NF; i++) if (substr($i, 1, 1) == "#") break
            if ((toupper(substr($i, 1, 7)) == want) != other) { split($1, xy, ","); hit[xy[1]] = 1 }
        }
        END { n = 0; for (c in hit) n++; print n }'
}

# How much more red and green than blue a region holds on average: pale
# glass scores low, a lit bulb high.
yellowness() { convert "$1" -crop "$2" +repage -format '%[fx:(mean.r+mean.g)/2-mean.b]' info:; }
region_hash() { convert "$shot" -crop "$1" +repage -format '%#' info:; }
differs_from() { [ "$(region_hash "$1")" != "$2" ]; } # region hash

# The lamp picture box shows the lamp file unscaled from its top-left corner,
# so the glass in the screenshot must match one of the two files.
glass_in_file='56x70+20+50'
lamp_is() { # lit|off <glass region in the client area>
    local y
    y=$(yellowness "$shot" "$2")
    seen="bulb yellowness $y (Lampe0.bmp $lamp_off, Lampe1.bmp $lamp_lit)"
    awk -v y="$y" -v off="$lamp_off" -v lit="$lamp_lit" -v want="$1" 'BEGIN {
        d = (want == "lit") ? y - lit : y - off
        o = (want == "lit") ? y - off : y - lit
        exit !(d * d < o * o && d * d < 0.05 * 0.05) }'
}

# Truth-table entry fields of a two-input page, rows 1 to 4, each 25x32; the
# inner part leaves out the sunken border.
field() { on_page 25 32 832 $((296 + 32 * ($1 - 1))); }
field_inside() { on_page 19 26 835 $((299 + 32 * ($1 - 1))); }

fields_show() { # colour row...
    local colour=$1 row n
    shift
    seen=''
    for row in "$@"; do
        n=$(columns "$(field "$row")" "$colour")
        seen+="field $row: $n columns of $colour; "
        [ "$n" -ge 3 ] || return 1
    done
}

blank() { # region: nothing but white, bar the text cursor
    local n
    n=$(columns "$1" '!#FFFFFF')
    seen="$n non-white columns in $1"
    [ "$n" -le 2 ]
}

# A key's value in the desktop entry's [Desktop Entry] group.
entry_value() {
    awk -v key="$1" '
        /^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}

# --- step 1: server and program -------------------------------------------
begin
for tool in Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils xprop:x11-utils import:imagemagick convert:imagemagick; do
    command -v "${tool%%:*}" >/dev/null ||
        fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-e2e.XXXXXX") || fail "no temporary directory"
shot=$tmp/shot.png
mkdir -p "$tmp/run" "$tmp/xdg" && chmod 700 "$tmp/xdg"
if [ -n "$entry" ]; then
    [ -r "$entry" ] || fail "no desktop entry at $entry"
    exec_line=$(entry_value Exec)
    pictures=$(entry_value Path)
    wm_class=$(entry_value StartupWMClass)
    [[ $exec_line != *[\"\'\\]* ]] || fail "quoted Exec lines are not handled: $exec_line"
    read -ra command <<<"$exec_line"
    # Field codes stand for files and URLs; a menu passes none here.
    for i in "${!command[@]}"; do
        [[ ${command[$i]} == %? ]] && unset 'command[i]'
    done
    [ ${#command[@]} -gt 0 ] || fail "the entry has no Exec"
    [ -n "$pictures" ] || fail "the entry has no Path"
    [ -n "$wm_class" ] || fail "the entry has no StartupWMClass"
else
    [ -x "$exe" ] || fail "no program at $exe"
    pictures=$tmp/run
    for name in $(cat "$src/pictures/picture-files.txt"); do
        cp "$src/pictures/$name" "$tmp/run/" 2>/dev/null || fail "pictures/$name is missing from $src"
    done
fi
for name in Lampe0 Lampe1; do
    [ -r "$pictures/$name.bmp" ] || fail "no $name.bmp in $pictures"
done
lamp_off=$(yellowness "$pictures/Lampe0.bmp" "$glass_in_file")
lamp_lit=$(yellowness "$pictures/Lampe1.bmp" "$glass_in_file")
awk -v a="$lamp_off" -v b="$lamp_lit" 'BEGIN { exit !(b - a > 0.1) }' ||
    fail "the lamp pictures do not tell off ($lamp_off) from lit ($lamp_lit) in the glass"

# -noreset: a server that resets as its last client leaves (an xdotool
# looking for the window) refuses the program connecting meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_pid=''; cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not announce a display within 10 s"
display=$(head -n1 "$tmp/display")
export DISPLAY=":$display"
export XDG_RUNTIME_DIR=$tmp/xdg
unset QT_QPA_PLATFORM
# The program speaks the system's language, LANGUAGE's first: French here,
# whatever the machine's.
export LANGUAGE=fr

if [ -n "$entry" ]; then
    # As a menu does: a process whose working directory is not the picture
    # folder changes to Path and runs Exec, found on the standard PATH.
    mkdir -p "$tmp/elsewhere" "$tmp/home"
    (cd "$tmp/elsewhere" &&
        exec env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" HOME="$tmp/home" \
            PATH=/usr/local/bin:/usr/bin:/bin bash -c 'cd -- "$1" && shift && exec "$@"' menu "$pictures" "${command[@]}") \
        >"$tmp/app.log" 2>&1 &
else
    (cd "$tmp/run" && exec "$exe") >"$tmp/app.log" 2>&1 &
fi
app_pid=$!
# Any other window first, such as an error box, would hold up the run.
for _ in $(seq 100); do
    alive || fail "verlanor ended before its window showed"
    for w in $(top_windows); do
        name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
        [ "$name" = "$title" ] || fail "a window \"$name\" showed besides the main one (an error box?)"
        win=$w
    done
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || fail "no window titled \"$title\" within 10 s"
if [ -n "$entry" ]; then
    # WM_CLASS(STRING) = "instance", "class": docks match the class to StartupWMClass.
    class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*= *"[^"]*", *"\([^"]*\)".*/\1/p')
    [ "$class" = "$wm_class" ] || fail "the window's WM_CLASS class is \"$class\", the entry's StartupWMClass \"$wm_class\""
    pass "\"$exec_line\" started in $pictures shows \"$title\" on $DISPLAY, WM_CLASS class \"$class\""
else
    pass "verlanor shows \"$title\" on $DISPLAY"
fi

# --- step 2: the window fits the selector bar ----------------------------------
begin
read -r origin_x origin_y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
[ "$origin_x,$origin_y" = "217,124" ] || fail "window at $origin_x,$origin_y, not 217,124"
size_is 912x56 || fail "window is not 912x56 with no page shown"
pass "window at 217,124, 912x56"

# --- step 3: Enter on the focused OUI button ----------------------------------
begin
xdotool windowfocus --sync "$win" || fail "cannot give the window the keyboard focus"
xdotool key Return
poll 5 size_is 912x638 || fail "Return did not show a page (window not 912x638)"
# The OUI page has its truth-table box further left than the two-input
# pages and 4 px lower than NON; its lamp is off at rest.
oui_field=$(on_page 19 26 723 303)
poll 5 blank "$oui_field" || fail "no empty OUI entry field at page 720,300"
lamp_is off "$(on_page 56 70 236 342)" || fail "the OUI lamp is not off at rest"
pass "Return shows the OUI page; window 912x638"

# --- step 4: ET switches and lamp ------------------------------------------
begin
click 212 28
poll 5 blank "$(field_inside 1)" || fail "\"ET\" did not show the ET page (no empty entry field at page 832,296)"
size_is 912x638 || fail "window is not 912x638 on the ET page"
glass=$(on_page 56 70 236 338)
lamp_is off "$glass" || fail "the ET lamp is not off with both switches at rest"
s1=$(on_page 161 161 424 56)
s1_at_rest=$(region_hash "$s1")
click_page 504 136
poll 5 differs_from "$s1" "$s1_at_rest" || fail "S1 did not change its picture when clicked"
lamp_is off "$glass" || fail "the lamp lit with S1 alone"
click_page 504 296
poll 5 lamp_is lit "$glass" || fail "the lamp did not light with S1 and S2 actuated"
click_page 504 136
poll 5 lamp_is off "$glass" || fail "the lamp stayed lit after S1 was released"
pass "ET lamp: off, off with S1, lit with S1+S2, off again with S1 released"

# --- step 5: truth table -----------------------------------------------------
begin
click_page 844 312
xdotool key 0 Tab 0 Tab 0 Tab 1
poll 5 fields_show '#FF00FF' 1 2 3 4 || fail "typed answers do not show in fuchsia"
xdotool key Return
poll 5 fields_show '#008000' 1 2 3 4 || fail "right answers 0 0 0 1 did not all turn green"
for row in 1 2 3 4; do
    [ "$(columns "$(field "$row")" '#FF00FF')" -eq 0 ] || fail "field $row still shows fuchsia after the check"
done
click_page 844 312
xdotool key ctrl+a 1 Return
poll 5 blank "$(field_inside 1)" || fail "the wrong answer 1 in row 1 was not emptied"
fields_show '#008000' 2 3 4 || fail "a second check changed the right answers of rows 2 to 4"
xdotool key 0
poll 5 fields_show '#FF00FF' 1 || fail "text typed into the emptied field is not fuchsia"
pass "0 0 0 1 turn green; a wrong 1 is emptied and turns fuchsia"

# --- step 6: Escape hides the page ----------------------------------------
begin
xdotool key Escape
poll 5 size_is 912x56 || fail "Escape did not hide the ET page (window not back to 912x56)"
pass "Escape hides the page; window 912x56"

# --- step 7: Quitter ends the program with status 0 ----------------------------
begin
click 844 28
for _ in $(seq 50); do
    alive || break
    sleep 0.1
done
alive && fail "verlanor still runs 5 s after \"Quitter\""
wait "$app_pid"
status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "verlanor exited with status $status"
pass "\"Quitter\" ends verlanor with status 0"
