#!/usr/bin/env bash
# End-to-end test of the Windows program under Wine, in a private Xvfb:
#   e2e_wine.sh <setup.exe> <French MSI> <English MSI> <archive.zip> <Linux verlanor> <source-dir>
# In a fresh Wine prefix whose desktop colours are Qt's Linux palette and
# which has Windows' bitmap face named "MS Sans Serif", each install runs
# silently; the program starts as its Start Menu shortcut starts it (its
# target, in its working folder), shows no box, and has its ET page worked
# by the mouse; each state's window must equal, to the pixel, the Linux
# build's window worked the same way in the same server. "Quitter" must end
# it with status 0, and the silent uninstall must leave no file or registry
# key of it. So in turn: the installer for all users, then for the current
# user alone (nothing for all users then), an install into a folder of its
# own followed by plain one and by one moved elsewhere (one copy each time,
# where the entry says), the MSI, and the archive, unzipped elsewhere; and
# the archive again at 120, 144 and 192 dpi (Wine's LogPixels), against the
# Linux build at the same Xft.dpi. Windows is French there, as the Linux
# build's pixels are; the installer and the MSIs run in English besides: the
# installer's language dialog and window in a French and an English Windows,
# its language kept by the install, an upgrade and the uninstaller, /LANG=,
# and the English MSI replacing the French one.
# Needs wine64, fonts-wine, Xvfb, xrdb (x11-xserver-utils), xdotool,
# x11-utils, imagemagick and python3.
set -uo pipefail
setup=${1:?usage}
msi=${2:?usage}
msi_en=${3:?usage}
archive=${4:?usage}
linux_exe=${5:?usage}
src=${6:?usage}
title="Verlanor - Un programme de Tavro V${VERLANOR_VERSION:?names no version: the title ends with PROJECT_VERSION}"
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-wine-e2e.XXXXXX")
xvfb_pid='' app_pid=''
test_name=e2e-wine fail_log=app.log
stop() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && "$wineserver" -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
. "$(dirname "${BASH_SOURCE[0]}")/wine-test.sh"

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
# Windows' language, which Wine takes from the Unix locale's messages:
# French unless a step asks for another. A fresh Debian has none of these
# locales, so they are built here.
mkdir -p "$tmp/locale"
for locale in fr_FR en_US de_DE; do
    localedef -i "$locale" -f UTF-8 "$tmp/locale/$locale.UTF-8" 2>/dev/null || fail "localedef cannot build $locale.UTF-8"
done
unset LC_ALL LANGUAGE
export LOCPATH=$tmp/locale
# For the programs this starts: this shell read its locales' folder when it
# started, so it keeps its own messages and would only warn.
export LC_MESSAGES=fr_FR.UTF-8 2>/dev/null
english=en_US.UTF-8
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
for name in $(cat "$src/pictures/picture-files.txt"); do
    cp "$src/pictures/$name" "$tmp/linux/"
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
    {
        (cd "$drive" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort)
        # In the users' folders, whatever bears the program's name.
        (cd "$drive" && find ./users -iname '*verlanor*' | sort)
    } >"$tmp/files-$1"
    for hive in system.reg user.reg; do grep -i 'verlanor\|tavro' "$WINEPREFIX/$hive"; done >"$tmp/registry-$1" || true
}
# Nothing of the program is left since the snapshot "before".
left_nothing() {
    snapshot after
    diff "$tmp/files-before" "$tmp/files-after" >"$tmp/files.diff" || fail "$1: files left after uninstalling: $(cat "$tmp/files.diff")"
    diff "$tmp/registry-before" "$tmp/registry-after" >"$tmp/registry.diff" \
        || fail "$1: registry keys left after uninstalling: $(cat "$tmp/registry.diff")"
}
# The uninstaller copies itself out and ends before its copy has finished.
uninstall() {
    local dir=$1
    "$wine" "$dir/desinstaller.exe" /S >"$tmp/uninstall.log" 2>&1 || fail "the silent uninstall from $dir failed"
    "$wineserver" -w
    for _ in $(seq 100); do [ -e "$dir" ] || break; sleep 0.1; done
}
# The install in folder $1 (a Unix path) with its shortcut $2, named $3:
# every picture is there, the shortcut's working folder is the installed
# folder, and its target, started there as the shortcut starts it, shows the
# Linux build's pixels.
check_installed() {
    local dir=$1 lnk=$2 side=$3 windir
    windir=$(windows_path "$dir")
    [ -f "$dir/verlanor.exe" ] || fail "$side: no verlanor.exe in $windir"
    [ -f "$lnk" ] || fail "$side: no Start Menu shortcut \"Verlanor\" at $lnk"
    for name in $(cat "$src/pictures/picture-files.txt"); do
        cmp -s "$dir/$name" "$src/pictures/$name" || fail "$side: $name is not installed"
    done
    # Windows Installer writes a folder with its closing backslash.
    { holds_string "$lnk" "$windir" || holds_string "$lnk" "$windir\\"; } \
        || fail "$side: the shortcut's working folder is not $windir: $(strings -el "$lnk" | tr '\n' ' ')"
    holds_string "$lnk" "$description" || fail "$side: the shortcut has no description"
    (cd "$dir" && exec "$wine" "$windir\\verlanor.exe") >"$tmp/app.log" 2>&1 &
    app_pid=$!
    wait_for_window
    [ -z "$(windows_named Verlanor)" ] || fail "$side: a box showed at start"
    work_et_page "$side"
    quit_status "$side"
    same_as_linux "$side"
}
# The Windows path of a folder under drive C:.
windows_path() {
    local p=${1#"$drive"}
    p=${p//\//\\}
    echo "C:$p"
}
# The uninstall entry of hive $1 (system.reg or user.reg) named $2, with
# value $3 matching the extended regular expression $4.
entry_has() {
    KEY=$2 awk 'index($0, "[" ENVIRON["KEY"] "]") == 1 { on = 1; next } /^\[/ { on = 0 } on' "$WINEPREFIX/$1" \
        | grep -qE "^\"$3\"=$4"
}
# Whether shortcut $1 holds the string $2 whole: in UTF-16 after its length,
# as a shortcut stores its description, working folder and arguments (Wine
# counts the closing null in the length too).
holds_string() {
    python3 -c 'import struct, sys; text = sys.argv[2].encode("utf-16-le"); n = len(sys.argv[2])
data = open(sys.argv[1], "rb").read()
sys.exit(not any(struct.pack("<H", count) + text in data for count in (n, n + 1)))' "$1" "$2"
}
uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Verlanor'
description='Découvrir les sept fonctions logiques : circuit, table de vérité et symbole'
english_description='Learn the seven basic logic functions: circuit, truth table and symbol'
# The window whose title matches $1 once it shows, within 20 s.
shows() {
    local w
    for _ in $(seq 100); do
        w=$(windows_named "$1" | head -n1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.2
    done
    return 1
}
# Presses keys $2... in the window titled $1 once it shows and has settled
# (Wine activates the window it maps; with no window manager xdotool only
# focuses it).
answer() {
    local w
    w=$(shows "$1") || return 1
    xdotool windowfocus --sync "$w" 2>/dev/null
    sleep 1.5
    xdotool key "${@:2}"
}
# Waits for every Wine process to end, at most 20 s.
all_ended() { timeout 20 "$wineserver" -w; }
visible_titles() { xdotool search --onlyvisible --maxdepth 1 --name . getwindowname %@ 2>/dev/null | tr '\n' '|'; }
snapshot before

# --- the installer, for all users
cp "$setup" "$tmp/setup.exe"
"$wine" "$tmp/setup.exe" /S >"$tmp/setup.log" 2>&1 || fail "the silent install failed"
"$wineserver" -w
installed="$drive/Program Files/Verlanor"
machine_lnk="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Verlanor.lnk"
[ -f "$installed/verlanor.exe" ] || fail "no verlanor.exe in Program Files\\Verlanor"
grep -q '"Publisher"="Tavro"' "$WINEPREFIX/system.reg" || fail "no uninstall entry published by Tavro"
entry_has system.reg "$uninstall_key" URLInfoAbout '"https://www.tavro.example/"' || fail "the uninstall entry has no web address"
entry_has system.reg "$uninstall_key" InstallDate "\"$(date +%Y%m%d)\"" || fail "the uninstall entry has not today as its install date"
entry_has system.reg "$uninstall_key" Language 'dword:0000040c' || fail "the uninstall entry does not keep the install's language, French (1036)"
snapshot installed
touch "$tmp/started"
check_installed "$installed" "$machine_lnk" installed
# The program writes nothing: no file outside Windows' own folder (its
# user folders included), no registry key of its own.
"$wineserver" -w
written=$(find "$drive" -path "$drive/windows" -prune -o -type f -newer "$tmp/started" -print)
[ -z "$written" ] || fail "the program wrote: $written"
snapshot ran
diff "$tmp/registry-installed" "$tmp/registry-ran" >"$tmp/registry.diff" || fail "the program wrote to the registry: $(cat "$tmp/registry.diff")"
uninstall "$installed"
left_nothing installer
note "installer: installs for all users and uninstalls silently, leaving nothing"

# --- the installer, for the current user alone: nothing for all users, no
# administrator's folder or registry key
"$wine" "$tmp/setup.exe" /S /CurrentUser >"$tmp/setup.log" 2>&1 || fail "the silent install for the current user failed"
"$wineserver" -w
mine=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
user_installed="$mine/AppData/Local/Programs/Verlanor"
[ ! -e "$installed" ] || fail "the install for the current user wrote Program Files\\Verlanor"
grep -qi 'verlanor\|tavro' "$WINEPREFIX/system.reg" && fail "the install for the current user wrote the machine's registry"
entry_has user.reg "$uninstall_key" InstallLocation '".*\\\\AppData\\\\Local\\\\Programs\\\\Verlanor"' \
    || fail "no uninstall entry of the current user's install"
check_installed "$user_installed" "$mine/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Verlanor.lnk" current-user
uninstall "$user_installed"
left_nothing current-user
note "installer: installs for the current user alone and uninstalls silently, leaving nothing"

# --- an upgrade stays in the folder of the install it finds, and one moved
# to another folder leaves no copy behind
copies() { find "$drive" -path "$drive/windows" -prune -o -name desinstaller.exe -printf '%h\n' | sort; }
# Wine reads a program's arguments in the locale's character set, and quotes
# one that holds a space, where NSIS reads /D= only unquoted (as cmd passes
# it): so the folder comes in two words, which Wine joins with a space.
LC_CTYPE=C.UTF-8 "$wine" "$tmp/setup.exe" /S '/D=C:\Logiciels' 'Élèves\Verlanor' >"$tmp/setup.log" 2>&1 || fail "the install into a folder of its own failed"
"$wineserver" -w
"$wine" "$tmp/setup.exe" /S >"$tmp/setup.log" 2>&1 || fail "the install over it failed"
"$wineserver" -w
[ "$(copies)" = "$drive/Logiciels Élèves/Verlanor" ] || fail "a second install left: $(copies | tr '\n' ' ')"
[ -f "$drive/Logiciels Élèves/Verlanor/verlanor.exe" ] || fail "the second install left no program in the first one's folder"
"$wine" "$tmp/setup.exe" /S '/D=C:\Autre\Verlanor' >"$tmp/setup.log" 2>&1 || fail "the install into another folder failed"
"$wineserver" -w
[ "$(copies)" = "$drive/Autre/Verlanor" ] || fail "an install moved elsewhere left: $(copies | tr '\n' ' ')"
# The folder above the install's, which the first install made, stays, as
# an uninstaller leaves it.
[ ! -e "$drive/Logiciels Élèves/Verlanor" ] || fail "an install moved elsewhere left the first folder: $(find "$drive/Logiciels Élèves")"
rmdir "$drive/Logiciels Élèves"
entry_has system.reg "$uninstall_key" InstallLocation '"C:\\\\Autre\\\\Verlanor"' || fail "the uninstall entry does not name the new folder"
uninstall "$drive/Autre/Verlanor"
rmdir "$drive/Autre"
left_nothing upgrade
note "installer: an upgrade installs into the folder it finds, one moved elsewhere leaves one copy"

# --- the installer's language: a first install asks for it, Windows' own
# chosen already (French where it is neither French nor English), and its
# window then speaks it; Escape on the first page ends it with nothing done
while IFS='|' read -r windows keys installer_title; do
    LC_MESSAGES=$windows "$wine" "$tmp/setup.exe" </dev/null >"$tmp/setup.log" 2>&1 &
    # shellcheck disable=SC2086 # keys: none, or the ones that change the choice
    answer Verlanor $keys Return || fail "no language dialog \"Verlanor\" in a $windows Windows: $(visible_titles)"
    answer "$installer_title" Escape \
        || fail "in a $windows Windows, after \"$keys\" Return, no window \"$installer_title\": $(visible_titles)"
    all_ended || fail "the installer still runs after Escape on its first page"
    left_nothing "the installer ended on its first page"
    note "installer in a $windows Windows: the language dialog${keys:+, $keys,} then \"$installer_title\""
done <<EOF
fr_FR.UTF-8||Installation de Verlanor
$english||Verlanor Setup
fr_FR.UTF-8|Up|Verlanor Setup
de_DE.UTF-8||Installation de Verlanor
EOF

# --- the language kept: an install in an English Windows, upgraded in a
# French one, stays English, shortcut and uninstaller; /LANG= chooses in any
LC_MESSAGES=$english "$wine" "$tmp/setup.exe" /S >"$tmp/setup.log" 2>&1 || fail "the silent install in English failed"
"$wineserver" -w
"$wine" "$tmp/setup.exe" /S >"$tmp/setup.log" 2>&1 || fail "the upgrade in a French Windows failed"
"$wineserver" -w
entry_has system.reg "$uninstall_key" Language 'dword:00000409' || fail "the install in English, upgraded, is not English (1033)"
holds_string "$machine_lnk" "$english_description" || fail "the shortcut of the install in English has not its English description"
"$wine" "$installed/desinstaller.exe" >"$tmp/uninstall.log" 2>&1 &
# (MUI's uninstall pages put a blank after the title.)
answer "Verlanor Uninstall ?" Escape || fail "the uninstaller of the install in English, in a French Windows, is not English: $(visible_titles)"
all_ended || fail "the uninstaller still runs after Escape"
uninstall "$installed"
left_nothing "english"
LC_MESSAGES=$english "$wine" "$tmp/setup.exe" /S /LANG=1036 >"$tmp/setup.log" 2>&1 || fail "the silent install with /LANG=1036 failed"
"$wineserver" -w
entry_has system.reg "$uninstall_key" Language 'dword:0000040c' || fail "/LANG=1036 in an English Windows did not install in French"
holds_string "$machine_lnk" "$description" || fail "the shortcut of the install with /LANG=1036 has not its French description"
uninstall "$installed"
left_nothing "/LANG=1036"
note "installer: its language stays with the install, its upgrade and its uninstaller; /LANG= chooses it"

# --- the MSI, for all users, installed and removed as deployment tools do
# (from Windows' own folder, which the snapshots leave out)
cp "$msi" "$drive/windows/temp/verlanor.msi"
"$wine" msiexec /i 'C:\windows\temp\verlanor.msi' /qn >"$tmp/msi.log" 2>&1 || fail "the silent MSI install failed"
"$wineserver" -w
# The machine's uninstall entries of Windows Installer named Verlanor.
msi_entries() {
    grep -o '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{[0-9A-F-]*}\]' "$WINEPREFIX/system.reg" \
        | tr -d '[]' | while read -r key; do entry_has system.reg "$key" DisplayName '"Verlanor"' && echo "$key"; done
}
msi_key=$(msi_entries | head -n1)
[ -n "$msi_key" ] || fail "the MSI made no uninstall entry named Verlanor"
entry_has system.reg "$msi_key" Publisher '"Tavro"' || fail "the MSI's uninstall entry has no publisher"
entry_has system.reg "$msi_key" URLInfoAbout '"https://www.tavro.example/"' || fail "the MSI's uninstall entry has no web address"
entry_has system.reg "$msi_key" InstallDate "\"$(date +%Y%m%d)\"" || fail "the MSI's uninstall entry has not today as its install date"
# Windows Installer puts the shortcut of a package for all users in the
# machine's Start Menu; Wine 8's resolves the Start Menu folder for the user
# who installs, even then.
msi_lnk=$machine_lnk
[ -f "$msi_lnk" ] || msi_lnk=$(find "$drive/users" -path '*/Start Menu/Programs/Verlanor.lnk' | head -n1)
check_installed "$installed" "${msi_lnk:-$machine_lnk}" msi
entry_has system.reg "$msi_key" Language 'dword:0000040c' || fail "the French MSI's uninstall entry is not French (1036)"
# The English MSI of this version takes the French one's place: one entry,
# English, and the shortcut's English description.
cp "$msi_en" "$drive/windows/temp/verlanor-en.msi"
LC_MESSAGES=$english "$wine" msiexec /i 'C:\windows\temp\verlanor-en.msi' /qn >"$tmp/msi.log" 2>&1 || fail "the English MSI's install failed"
"$wineserver" -w
msi_keys=$(msi_entries)
[ "$(echo "$msi_keys" | wc -w)" -eq 1 ] && [ "$msi_keys" != "$msi_key" ] \
    || fail "the English MSI did not replace the French one: uninstall entries $msi_keys (the French one's: $msi_key)"
entry_has system.reg "$msi_keys" Language 'dword:00000409' || fail "the English MSI's uninstall entry is not English (1033)"
holds_string "${msi_lnk:-$machine_lnk}" "$english_description" || fail "the English MSI's shortcut has not its English description"
"$wine" msiexec /x 'C:\windows\temp\verlanor-en.msi' /qn >"$tmp/msi.log" 2>&1 || fail "the English MSI's silent uninstall failed"
"$wineserver" -w
rm "$drive/windows/temp/verlanor.msi" "$drive/windows/temp/verlanor-en.msi"
left_nothing msi
note "MSI: installs for all users and uninstalls silently, leaving nothing; the English one replaces the French one"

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
