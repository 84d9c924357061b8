#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks for one
# purpose or more, listed in scripts/packages/:
#   scripts/setup.sh --for run       build and run the program (run.txt)
#   scripts/setup.sh --for package   and make its Debian package (+ package.txt)
#   scripts/setup.sh --for STAGE     and run one stage of scripts/test.sh:
#                                    sanitizers, fuzzers, tests, windows,
#                                    windows-e2e or web (the lists below)
#   scripts/setup.sh --for test      and run every stage (all the lists; the
#                                    default)
#   scripts/setup.sh --for X --list  print the packages and install nothing
# --for may be given more than once. As root it runs apt-get itself,
# otherwise through sudo. Without either it says what to install and fails;
# when apt fails, it repeats what apt said.
set -euo pipefail
lists=$(cd "$(dirname "${BASH_SOURCE[0]}")/packages" && pwd)

# What each purpose needs: run.txt for all, x11.txt for a real window,
# suite.txt for the Linux suite, cross-qt.txt for a Qt built for another
# machine, and each stage's own.
declare -A needs=(
    [run]="run"
    [package]="run package"
    [sanitizers]="run x11 suite"
    [fuzzers]="run fuzzers"
    [tests]="run package x11 suite tests"
    [windows]="run x11 cross-qt windows"
    [windows-e2e]="run x11 cross-qt windows"
    [web]="run x11 cross-qt web"
    [test]="run package x11 suite tests fuzzers cross-qt windows web"
)
usage() {
    echo "usage: $0 [--for run|package|test|sanitizers|fuzzers|tests|windows|windows-e2e|web]... [--list]" >&2
    exit 2
}

purposes=() list=0
while (($#)); do
    case $1 in
    --for) purposes+=("${2:-}"); shift 2 || shift ;;
    --for=*) purposes+=("${1#--for=}"); shift ;;
    --list) list=1; shift ;;
    *) usage ;;
    esac
done
((${#purposes[@]})) || purposes=(test)
files=()
for purpose in "${purposes[@]}"; do
    [ -n "$purpose" ] && [ -n "${needs[$purpose]:-}" ] || usage
    files+=(${needs[$purpose]})
done

packages=()
for f in $(printf '%s\n' "${files[@]}" | awk '!seen[$0]++'); do
    while read -r p _; do
        [[ -z $p || $p == \#* ]] || [[ " ${packages[*]} " == *" $p "* ]] || packages+=("$p")
    done <"$lists/$f.txt"
done
if ((list)); then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# A package counts as there when it is installed, or when an installed
# package provides it (a nodejs from elsewhere that brings its own npm).
provided=$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | sed -n 's/^install ok installed|//p' \
    | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
        || grep -qx -- "$p" <<<"$provided" || missing+=("$p")
done
((${#missing[@]})) || exit 0

# Root is what is missing: someone who has it can install the packages.
needs_root() {
    echo "setup: $1. Ask someone with root to install these Debian packages:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || needs_root "installing needs root, and there is no sudo"
    sudo -v || needs_root "installing needs root, and sudo did not give it"
    sudo=(sudo)
fi
# Anything else that stops apt is apt's to say: its errors are repeated at
# the end, where they are not lost in its progress.
errors=$(mktemp "${TMPDIR:-/tmp}/verlanor-setup.XXXXXX")
trap 'rm -f "$errors"' EXIT
apt_get() {
    local status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors" || status=$?
    if ((status)); then
        echo "setup: apt-get $1 did not succeed${sudo:+ through sudo}; apt said:" >&2
        sed 's/^/  /' "$errors" >&2
        echo "setup: the packages wanted: ${missing[*]}" >&2
        exit 1
    fi
    cat "$errors" >&2
}
echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
