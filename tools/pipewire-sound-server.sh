#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private PipeWire, WirePlumber and pipewire-pulse, as Debian 12's GNOME desktop
# runs them, each with a session bus of its own and a runtime folder of its own, and a null
# sink "ordano_null" as the default: for the benchmarks that measure what a PipeWire desktop
# gives. Prints the environment to use:
#   eval "$(tools/pipewire-sound-server.sh start DIR)"   ...   tools/pipewire-sound-server.sh stop DIR
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder for the sockets and pid files}
case "$cmd" in
start)
    mkdir -p "$dir"
    chmod 700 "$dir"
    for program in pipewire wireplumber pipewire-pulse dbus-daemon; do
        command -v "$program" >/dev/null || {
            echo "$program is not installed (packages pipewire, wireplumber, pipewire-pulse, dbus)" >&2
            exit 1
        }
    done
    dbus-daemon --session --fork --nopidfile --print-pid=3 --print-address=4 \
        3>"$dir/dbus.pid" 4>"$dir/dbus.address" </dev/null >/dev/null
    run=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$dir" XDG_RUNTIME_DIR="$dir"
        DBUS_SESSION_BUS_ADDRESS="$(head -1 "$dir/dbus.address")")
    "${run[@]}" pipewire </dev/null >"$dir/pipewire.log" 2>&1 &
    echo $! >"$dir/pipewire.pid"
    for _ in $(seq 1 50); do
        [ -S "$dir/pipewire-0" ] && break
        sleep 0.1
    done
    "${run[@]}" wireplumber </dev/null >"$dir/wireplumber.log" 2>&1 &
    echo $! >"$dir/wireplumber.pid"
    "${run[@]}" pipewire-pulse </dev/null >"$dir/pipewire-pulse.log" 2>&1 &
    echo $! >"$dir/pipewire-pulse.pid"
    server="unix:$dir/pulse/native"
    for _ in $(seq 1 100); do
        if PULSE_SERVER=$server pactl info >/dev/null 2>&1; then
            PULSE_SERVER=$server pactl load-module module-null-sink sink_name=ordano_null \
                rate=44100 channels=2 >/dev/null
            PULSE_SERVER=$server pactl set-default-sink ordano_null
            echo "export PULSE_SERVER=$server PIPEWIRE_REMOTE=$dir/pipewire-0"
            exit 0
        fi
        sleep 0.1
    done
    echo "PipeWire's pulse server did not start; its logs:" >&2
    cat "$dir"/*.log >&2
    exit 1
    ;;
stop)
    for name in pipewire-pulse wireplumber pipewire dbus; do
        if [ -f "$dir/$name.pid" ]; then
            kill -TERM "$(cat "$dir/$name.pid")" 2>/dev/null || true
            rm -f "$dir/$name.pid"
        fi
    done
    ;;
*)
    echo "usage: $0 start DIR | stop DIR" >&2
    exit 2
    ;;
esac
