#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up on Debian 12: installs what is missing, builds, then starts Ordano or runs the tests.
#   tools/setup.sh run     build and start ordano
#   tools/setup.sh test    build and run every test (a private null-sink sound server and a
#                          JACK dummy server are started for the tests that need them,
#                          unless PULSE_SERVER and JACK_DEFAULT_SERVER name running ones;
#                          RealtimeKit's cases need the system bus, where one runs)
#   tools/setup.sh bench   build and run every benchmark on such a null sink (and under
#                          Xvfb when no display runs); prints their figures
# ORDANO_BUILD_DIR (default build) and ORDANO_SANITIZE=1 (address and undefined) pick the build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
mode=${1:-run}
build=${ORDANO_BUILD_DIR:-build}

tools/install-packages.sh

sanitize=OFF
[ "${ORDANO_SANITIZE:-0}" = 1 ] && sanitize=ON
cmake -S . -B "$build" -DORDANO_SANITIZE="$sanitize" -DORDANO_BUILD_BENCH=ON
cmake --build "$build" -j "$(nproc)"

case "$mode" in
run)
    exec "$build/app/ordano"
    ;;
test)
    server_dir=$(mktemp -d)
    trap 'tools/null-sound-server.sh stop "$server_dir"; tools/jack-dummy-server.sh stop "$server_dir"; rm -rf "$server_dir"' EXIT
    if [ -z "${PULSE_SERVER:-}" ]; then
        eval "$(tools/null-sound-server.sh start "$server_dir")"
    fi
    if [ -z "${JACK_DEFAULT_SERVER:-}" ]; then
        eval "$(tools/jack-dummy-server.sh start "$server_dir")"
    fi
    export ORDANO_REQUIRE_SOUND=1 ORDANO_REQUIRE_JACK=1
    # Where a system bus runs, RealtimeKit (installed above) must answer on it.
    if dbus-send --system --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId 2>/dev/null; then
        export ORDANO_REQUIRE_RTKIT=1
    fi
    (cd "$build" && ctest --output-on-failure --timeout 300)
    ;;
bench)
    server_dir=$(mktemp -d)
    trap 'tools/null-sound-server.sh stop "$server_dir"; rm -rf "$server_dir"' EXIT
    server_pid=
    if [ -z "${PULSE_SERVER:-}" ]; then
        eval "$(tools/null-sound-server.sh start "$server_dir")"
        server_pid=$(cat "$server_dir/pulse.pid")
    fi
    b="$build/bench"
    "$b/bench_midi"
    "$b/bench_wait"
    "$b/bench_nosound"
    "$b/bench_startup"
    "$b/bench_startup" --cold
    "$b/bench_progress"
    "$b/bench_onset"
    launch=("$b/bench_launch" --key --title Melody)
    [ -n "$server_pid" ] && launch+=(--server "$server_pid")
    launch+=(-- "$build/app/ordano")
    under_x() {
        if [ -n "${DISPLAY:-}" ]; then
            "$@"
        else
            xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
        fi
    }
    under_x "${launch[@]}"
    under_x "$b/bench_keypress" 50 -- "$build/app/ordano"
    under_x "$b/bench_progress_menu" 5 -- "$build/app/ordano"
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
