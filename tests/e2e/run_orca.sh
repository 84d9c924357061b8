#!/usr/bin/env bash
# End-to-end test with the real Orca: a private Xvfb server, a private D-Bus
# session (in which the AT-SPI bus starts on demand), a private HOME and XDG
# folders, a French locale and speech through speech-dispatcher and
# espeak-ng to ALSA's null device; orca_e2e.py starts Orca and the real
# program there and works every page with the keyboard, listening to Orca.
# With VERLANOR_E2E_LANGUAGE=en the locale, Orca and its voice are English,
# and so is the program.
#   run_orca.sh <path-to-verlanor> <source-dir>
# Orca refuses to start while another Orca of the same user runs, and its
# --replace kills every Orca of that user, so the whole run lives in a PID
# namespace of its own (unshare, from util-linux): Orca sees only itself, and
# whatever the run started ends with it. Needs xvfb, xdotool, dbus-daemon,
# at-spi2-core, orca, speech-dispatcher, speech-dispatcher-espeak-ng,
# espeak-ng and locales. On a failure the logs are kept and named.
set -uo pipefail

exe=${1:?usage: run_orca.sh <path-to-verlanor> <source-dir>}
src=${2:?usage: run_orca.sh <path-to-verlanor> <source-dir>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3 # Debian's, which Orca and pyatspi run on

note() { echo "e2e_orca: $*"; }
fail() { note "FAILED: $*"; note "0 passed, 1 failed"; exit 1; }

if [ -z "${VERLANOR_ORCA_NAMESPACE:-}" ]; then
    for tool in Xvfb:xvfb xdotool:xdotool dbus-run-session:dbus-daemon orca:orca \
                speech-dispatcher:speech-dispatcher localedef:libc-bin unshare:util-linux mount:mount; do
        command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is not installed (Debian package ${tool#*:})"
    done
    [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || fail "no espeak-ng voice (Debian package speech-dispatcher-espeak-ng)"
    [ -f /usr/share/i18n/locales/fr_FR ] && [ -f /usr/share/i18n/locales/en_US ] \
        || fail "no French or English locale source (Debian package locales)"
    [ -x "$exe" ] || fail "no program at $exe"
    exe=$(realpath "$exe")
    user=()
    [ "$(id -u)" -eq 0 ] || user=(--user --map-root-user)
    namespace=(unshare "${user[@]}" --pid --fork --mount-proc)
    if ! "${namespace[@]}" true 2>/dev/null; then
        # In a chroot "/" is no mount point, so unshare cannot make the whole
        # mount tree private: make /proc alone private, so that the new proc
        # stays in the namespace, and mount it there.
        namespace=(unshare "${user[@]}" --pid --fork --mount --propagation unchanged
            bash -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' namespace)
    fi
    "${namespace[@]}" true 2>/dev/null || fail "cannot make a PID namespace with ${namespace[*]}"

    # The X server stays out of the namespace. An Xvfb inside it would take
    # every other server's lock file for a stale one, since the process the
    # lock names is not in its namespace, and other servers would take its
    # lock for stale the same way: two servers on one display.
    xvfb_log=$(mktemp "${TMPDIR:-/tmp}/verlanor-orca-xvfb.XXXXXX") || fail "no temporary file"
    display_file=$(mktemp "${TMPDIR:-/tmp}/verlanor-orca-display.XXXXXX") || fail "no temporary file"
    # -noreset: a server that resets as its last client leaves refuses a
    # client that connects meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$xvfb_log" "$display_file"' EXIT
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        sed 's/^/    /' "$xvfb_log"
        fail "Xvfb did not announce a display within 10 s"
    fi
    VERLANOR_ORCA_NAMESPACE=1 VERLANOR_ORCA_DISPLAY=":$(head -n1 "$display_file")" \
        "${namespace[@]}" bash "${BASH_SOURCE[0]}" "$exe" "$src"
    status=$?
    if [ "$status" -ne 0 ] && [ -s "$xvfb_log" ]; then
        note "xvfb.log:"
        tail -n 40 "$xvfb_log" | sed 's/^/    /'
    fi
    exit "$status"
fi

# From here on this shell is the namespace's first process: when it ends,
# every process of the run ends with it, but for the X server outside.
tmp='' status=1
cleanup() {
    if [ -n "$tmp" ]; then
        if [ "$status" -eq 0 ]; then
            rm -rf "$tmp"
        else
            for log in app orca dbus; do
                [ -s "$tmp/$log.log" ] && { note "$log.log:"; tail -n 40 "$tmp/$log.log" | sed 's/^/    /'; }
            done
            note "logs kept in $tmp (orca.debug: all that Orca logged)"
        fi
    fi
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

tmp=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-orca.XXXXXX") || fail "no temporary directory"
home=$tmp/home
mkdir -p "$tmp/run" "$tmp/xdg" "$home/.config/speech-dispatcher" "$tmp/locale" && chmod 700 "$tmp/xdg"
for name in $(cat "$src/pictures/picture-files.txt"); do
    cp "$src/pictures/$name" "$tmp/run/" 2>/dev/null || fail "pictures/$name is missing from $src"
done

# The learner's language, built here rather than asked of the system.
language=${VERLANOR_E2E_LANGUAGE:-fr}
case $language in
fr) locale=fr_FR ;;
en) locale=en_US ;;
*) fail "no run in the language $language: fr or en" ;;
esac
localedef -i "$locale" -f UTF-8 "$tmp/locale/$locale.UTF-8" 2>/dev/null || fail "localedef cannot build $locale.UTF-8"
export LOCPATH=$tmp/locale LANG=$locale.UTF-8 LANGUAGE=$language
# (bash itself has no such locale to take, and would say so.)
unset LC_ALL LC_MESSAGES 2>/dev/null

# The voice speaks to ALSA's null device: there is no sound card to hear it.
cat >"$home/.config/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
DefaultLanguage "$language"
EOF

export DISPLAY=${VERLANOR_ORCA_DISPLAY:?the X server is started outside the namespace}
export HOME=$home XDG_RUNTIME_DIR=$tmp/xdg XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache GSETTINGS_BACKEND=memory PYTHONUNBUFFERED=1
unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SPEECHD_ADDRESS

# The script that starts Orca and works the program: orca_e2e.py, or the one
# VERLANOR_ORCA_DRIVER names, given the same arguments (the browser build's,
# tests/web/orca_web.py, is given the browser as the program).
dbus-run-session -- "$python" "${VERLANOR_ORCA_DRIVER:-$here/orca_e2e.py}" "$exe" "$tmp/run" "$tmp" 2>"$tmp/dbus.log"
status=$?
exit "$status"
