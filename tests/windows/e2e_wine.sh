#!/usr/bin/env bash
# End-to-end test of the Windows program under Wine, in a private Xvfb:
#   e2e_wine.sh <setup.exe> <archive.zip> <Linux verlanor> <source-dir>
# In a fresh Wine prefix whose desktop colours are Qt's Linux palette and
# which has Windows' bitmap face named "MS Sans Serif", the
# installer runs silently; the program starts as its Start Menu shortcut
# starts it (its target, in its working folder), shows no box, and has its
# ET page worked by the mouse; each state's window must equal, to the pixel,
# the Linux build's window worked the same way in the same server. "Quitter"
# must end it with status 0, and the silent uninstall must leave no file or
# registry key of it. The same then for the archive, unzipped elsewhere; and
# the archive again at 120, 144 and 192 dpi (Wine's LogPixels), against the
# Linux build at the same Xft.dpi.
# Needs wine64, fonts-wine, Xvfb, xrdb (x11-xserver-utils), xdotool,
# x11-utils and imagemagick.
set -uo pipefail
setup=${1:?usage}
archive=${2:?usage}
linux_exe=${3:?usage}
src=${4:?usage}
title='Verlanor - Un programme de Tavro V1.1'
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-wine-e2e.XXXXXX")
xvfb_pid='' app_pid='' failed=0
note() { echo "e2e-wine: $*"; }
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && "$wineserver" -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ "$failed" -eq 0 ]; then rm -rf "$tmp"; else note "screenshots and logs kept in $tmp"; fi
}
trap cleanup EXIT
fail() {
    failed=1
    note "FAILED: $*"
    [ -s "$tmp/app.log" ] && sed 's/^/    /' "$tmp/app.log"
    exit 1
}

# A screen the window fits at its place even at 200 %; -noreset keeps the X
# resources (Xft.dpi) once xrdb, then the only client, leaves.
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR=$tmp/xdg
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# No Mono or Gecko to install, and no menu entries or icons for the Unix
# desktop from the shortcuts the installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' WINEARCH=win64

# Visible top-level windows named $1.
windows_named() { xdotool search --onlyvisible --maxdepth 1 --name "^$1\$" 2>/dev/null; }

win=''
wait_for_window() {
    win=''
    for _ in $(seq 300); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
        win=$(windows_named "$title" | head -n1)
        [ -n "$win" ] && return 0
        sleep 0.1
    done
    fail "no window titled \"$title\" within 30 s"
}

# Works the ET page as a learner would and keeps the window after each step
# as $tmp/$1-<state>.png. The places are the 96-dpi ones, as much larger as
# the window is.
work_et_page() {
    local side=$1 x y w
    read -r x y w < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                                                /Width:/ { w = $2 } END { print x, y, w }')
    click() {
        xdotool mousemove $((x + ($1 * w + 456) / 912)) $((y + ($2 * w + 456) / 912)) click 1
        sleep 1.5
    }
    shoot() { import -window "$win" "$tmp/$side-$1.png" 2>/dev/null || fail "no screenshot of $1"; }
    # Wine activates the window it maps; with no window manager X does not.
    xdotool windowfocus --sync "$win" 2>/dev/null
    sleep 1.5
    shoot start
    click 212 28; shoot ET-rest     # the ET button
    click 505 193; shoot ET-s1      # S1, in the page at 1,57
    click 505 353; shoot ET-s1s2    # S2
    click 505 193; shoot ET-s2
    click 844 28                    # "Quitter"
}

# same_as_linux <side> [<Linux side>]
same_as_linux() {
    local state n linux=${2:-linux}
    for state in start ET-rest ET-s1 ET-s1s2 ET-s2; do
        n=$(compare -metric AE "$tmp/$linux-$state.png" "$tmp/$1-$state.png" "$tmp/$1-$state-diff.png" 2>&1) \
            || fail "$1: the window $state differs from the Linux build's in $n pixels"
    done
    note "$1: the window equals the Linux build's in all five states"
}

quit_status() {
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "$1: still running 10 s after \"Quitter\""
    wait "$app_pid"
    local status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "$1: exited with status $status"
}

# The Linux build, in a folder holding the pictures.
mkdir -p "$tmp/linux"
for name in image1 image2 image3 image4 image5 image6 image7 image8 Lampe0 Lampe1; do
    cp "$src/pictures/$name.bmp" "$tmp/linux/"
done
(cd "$tmp/linux" && exec "$linux_exe") >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_for_window
work_et_page linux
quit_status linux

# A fresh prefix with Qt's Linux palette as the desktop's colours.
export WINEPREFIX=$tmp/prefix
"$wine" wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed"
colours=(ButtonFace "239 239 239" ButtonHilight "255 255 255" ButtonLight "202 202 202"
    ButtonShadow "159 159 159" ButtonDkShadow "118 118 118" ButtonText "0 0 0"
    Window "255 255 255" WindowText "0 0 0" Hilight "48 140 198" HilightText "255 255 255")
for ((i = 0; i < ${#colours[@]}; i += 2)); do
    "$wine" reg add 'HKCU\Control Panel\Colors' /v "${colours[i]}" /t REG_SZ /d "${colours[i + 1]}" /f >/dev/null 2>&1 \
        || fail "cannot set ${colours[i]}"
done
drive=$WINEPREFIX/drive_c
# Windows' own bitmap "MS Sans Serif", registered as Windows registers it
# (Wine's copy, from Debian's fonts-wine): the program must still draw in
# the shipped face.
raster=${VERLANOR_RASTER_FACE:-/usr/share/wine/fonts/sserife.fon}
[ -r "$raster" ] || fail "no bitmap MS Sans Serif at $raster (Debian package fonts-wine)"
cp "$raster" "$drive/windows/Fonts/sserife.fon"
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'MS Sans Serif 8,10,12,14,18,24' \
    /t REG_SZ /d sserife.fon /f >/dev/null 2>&1 || fail "cannot register the bitmap MS Sans Serif"
"$wineserver" -w
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort) >"$tmp/files-$1"
    for hive in system.reg user.reg; do grep -i 'verlanor\|tavro' "$WINEPREFIX/$hive"; done >"$tmp/registry-$1" || true
}
snapshot before

# --- the installer
cp "$setup" "$tmp/setup.exe"
"$wine" "$tmp/setup.exe" /S >"$tmp/setup.log" 2>&1 || fail "the silent install failed"
"$wineserver" -w
installed="$drive/Program Files/Verlanor"
lnk="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Verlanor.lnk"
[ -f "$installed/verlanor.exe" ] || fail "no verlanor.exe in Program Files\\Verlanor"
[ -f "$lnk" ] || fail "no Start Menu shortcut \"Verlanor\""
for name in image1 image2 image3 image4 image5 image6 image7 image8 Lampe0 Lampe1; do
    cmp -s "$installed/$name.bmp" "$src/pictures/$name.bmp" || fail "$name.bmp is not installed"
done
grep -q '"Publisher"="Tavro"' "$WINEPREFIX/system.reg" || fail "no uninstall entry published by Tavro"
# The shortcut's working folder is the installed folder, where the
# pictures are; its target is started there, as the shortcut starts it.
strings -el "$lnk" | grep -qx 'C:\\Program Files\\Verlanor' \
    || fail "the shortcut's working folder is not C:\\Program Files\\Verlanor: $(strings -el "$lnk" | tr '\n' ' ')"
snapshot installed
touch "$tmp/started"
(cd "$installed" && exec "$wine" 'C:\Program Files\Verlanor\verlanor.exe') >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_for_window
[ -z "$(windows_named Verlanor)" ] || fail "installed: a box showed at start"
work_et_page installed
quit_status installed
# The program writes nothing: no file outside Windows' own folder (its
# user folders included), no registry key of its own.
"$wineserver" -w
written=$(find "$drive" -path "$drive/windows" -prune -o -type f -newer "$tmp/started" -print)
[ -z "$written" ] || fail "the program wrote: $written"
snapshot ran
diff "$tmp/registry-installed" "$tmp/registry-ran" >"$tmp/registry.diff" || fail "the program wrote to the registry: $(cat "$tmp/registry.diff")"
same_as_linux installed
"$wine" "$installed/desinstaller.exe" /S >"$tmp/uninstall.log" 2>&1 || fail "the silent uninstall failed"
"$wineserver" -w
# The uninstaller copies itself out and ends before its copy has finished.
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
snapshot after
diff "$tmp/files-before" "$tmp/files-after" >"$tmp/files.diff" || fail "files left after uninstalling: $(cat "$tmp/files.diff")"
diff "$tmp/registry-before" "$tmp/registry-after" >"$tmp/registry.diff" || fail "registry keys left after uninstalling: $(cat "$tmp/registry.diff")"
note "installer: installs and uninstalls silently, leaving nothing"

# --- the archive, unzipped elsewhere
mkdir -p "$drive/portable"
unzip -q "$archive" -d "$drive/portable" || fail "cannot unzip the archive"
dir=$(find "$drive/portable" -mindepth 1 -maxdepth 1 -type d | head -n1)
(cd "$dir" && exec "$wine" verlanor.exe) >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_for_window
[ -z "$(windows_named Verlanor)" ] || fail "archive: a box showed at start"
work_et_page archive
quit_status archive
same_as_linux archive

# --- the archive at other densities, beside the Linux build at the same one
for dpi in 120 144 192; do
    echo "Xft.dpi: $dpi" | xrdb -merge || fail "xrdb could not set Xft.dpi"
    (cd "$tmp/linux" && exec "$linux_exe") >"$tmp/app.log" 2>&1 &
    app_pid=$!
    wait_for_window
    work_et_page "linux-$dpi"
    quit_status "Linux at $dpi dpi"
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 \
        || fail "cannot set LogPixels"
    # Wine reads the density when its server starts.
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w
    (cd "$dir" && exec "$wine" verlanor.exe) >"$tmp/app.log" 2>&1 &
    app_pid=$!
    wait_for_window
    work_et_page "archive-$dpi"
    quit_status "archive at $dpi dpi"
    size=$(identify -format %wx%h "$tmp/archive-$dpi-ET-rest.png")
    # The clicks found the switch where it is drawn at that density.
    compare -metric AE "$tmp/linux-$dpi-ET-rest.png" "$tmp/linux-$dpi-ET-s1.png" null: 2>/dev/null \
        && fail "at $dpi dpi the click on S1 changed nothing"
    same_as_linux "archive-$dpi" "linux-$dpi"
    note "archive at $dpi dpi: the window, $size with a page, equals the Linux build's"
done
note "all passed"
