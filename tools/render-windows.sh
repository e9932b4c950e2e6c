#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window (splash, the four exercises, settings, about, the exit question)
# to PNG files in BUILD/screenshots, under Xvfb when no display is running.
#   tools/render-windows.sh [BUILD]      (default build; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out="$build/screenshots"
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/render/ordano_render" "$out"
fi
exec "$build/tools/render/ordano_render" "$out"
