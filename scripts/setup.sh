#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and the
# tests need and this machine lacks (with sudo when not run as root).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libfontconfig-dev qt6-translations-l10n fonts-liberation
    qt6-base-private-dev
    xvfb xdotool x11-utils imagemagick
    dbus dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev
    dpkg-dev lintian desktop-file-utils appstream man-db file
    g++-mingw-w64-x86-64-posix wine64 fonts-wine nsis zip unzip xz-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
