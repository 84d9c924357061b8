#!/usr/bin/env bash
# Makes the Debian package from the build folder with CPack, as a user does,
# into <out-dir>, which holds no other package afterwards.
#   make_deb.sh <build-dir> <out-dir>
set -euo pipefail
build=${1:?} out=${2:?}
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
