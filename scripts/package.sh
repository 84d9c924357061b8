#!/usr/bin/env bash
# Installs what is missing and builds the Debian package: a Release build in
# a folder of its own, build-package/, with Debian's compiler flags for
# packages, packed by CPack into build-package/verlanor_<version>_<arch>.deb.
# Install it with: sudo apt install ./build-package/verlanor_*.deb
# (as root: apt install ./build-package/verlanor_*.deb)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-package
"$repo/scripts/setup.sh" --for package

# dpkg-buildflags gives Debian's optimisation and hardening flags, every
# hardening feature included; CMake reads no CPPFLAGS, so they go with the
# compiler's. It maps the source folder to "." from the current directory.
cd "$repo"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --target verlanor
rm -f "$build"/verlanor_*.deb
(cd "$build" && cpack -G DEB)
