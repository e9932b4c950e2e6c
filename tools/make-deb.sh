#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ordano for /usr in a folder of its own and makes its Debian packages there:
#   tools/make-deb.sh [BUILD_DIR] [OUT_DIR]     (default build-deb, the packages in it)
# ordano, libqortmidi1 and libqortmidi-dev; then `sudo apt install ./build-deb/*.deb`.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-deb}
out=${2:-$build}
# Debian's build flags (hardening: fortify, stack protector, relro and bindnow), read by
# CMake at the first configure of the folder.
eval "$(dpkg-buildflags --export=sh)"
cmake -S "$here" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORDANO_BUILD_TESTS=OFF -DORDANO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
ls "$out"/*.deb
