#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks for one
# purpose, listed in scripts/packages/:
#   scripts/setup.sh --for run       build and run the program (run.txt)
#   scripts/setup.sh --for package   and make its Debian package (+ package.txt)
#   scripts/setup.sh --for test      and run every test (+ test.txt; the default)
#   scripts/setup.sh --for X --list  print the packages and install nothing
# As root it runs apt-get itself, otherwise through sudo. Without either it
# says what to install and fails; when apt fails, it repeats what apt said.
set -euo pipefail
lists=$(cd "$(dirname "${BASH_SOURCE[0]}")/packages" && pwd)

purpose=test list=0
while (($#)); do
    case $1 in
    --for) purpose=${2:-}; shift 2 || shift ;;
    --for=*) purpose=${1#--for=}; shift ;;
    --list) list=1; shift ;;
    *) echo "usage: $0 [--for run|package|test] [--list]" >&2; exit 2 ;;
    esac
done
case $purpose in
run) files=(run) ;;
package) files=(run package) ;;
test) files=(run package test) ;;
*) echo "usage: $0 [--for run|package|test] [--list]" >&2; exit 2 ;;
esac

packages=()
for f in "${files[@]}"; do
    while read -r p _; do
        [[ -z $p || $p == \#* ]] || packages+=("$p")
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
