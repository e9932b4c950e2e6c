#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private PulseAudio daemon with a null sink "ordano_null", for tests that sound
# notes and record what was heard. Prints the environment to use:
#   eval "$(tools/null-sound-server.sh start DIR [stock|desktop])"   ...   tools/null-sound-server.sh stop DIR
# "stock": the server's main thread stays as PulseAudio makes it (not realtime), as on a
# desktop, for the benchmarks that measure what a user gets.
# "desktop": configured as a desktop has it: the system's default.pa (suspend on idle, role
# corking, the restore modules, ...) and a null sink that rewinds, as a sound card's does.
# Such a sink renders two seconds ahead as it resumes, which the tests' own sink
# (norewinds=1) never does.
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder for the socket and pid file}
stock=${3:-}
case "$cmd" in
start)
    mkdir -p "$dir"
    if [ "$stock" = desktop ]; then
        config=() sink="module-null-sink sink_name=ordano_null rate=44100 channels=2"
    else
        config=(-n) sink="module-null-sink sink_name=ordano_null rate=44100 channels=2 norewinds=1"
    fi
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$dir" XDG_RUNTIME_DIR="$dir" \
        pulseaudio --daemonize=no --use-pid-file=no "${config[@]}" --exit-idle-time=-1 \
        --disallow-exit \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        --load="$sink" --log-target=stderr </dev/null >"$dir/pulse.log" 2>&1 &
    echo $! >"$dir/pulse.pid"
    for _ in $(seq 1 100); do
        if PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1; then
            PULSE_SERVER="unix:$dir/native" pactl set-default-sink ordano_null >/dev/null 2>&1 || true
            # The server's main thread passes every request and every block of a stream; on
            # a busy machine it is late at times and a stream with a short buffer drops out.
            # Made realtime like its sink thread (where allowed), it leaves any dropout in a
            # test to the program.
            if [ -z "$stock" ]; then
                chrt -r -p 5 "$(cat "$dir/pulse.pid")" >/dev/null 2>&1 || true
            fi
            echo "export PULSE_SERVER=unix:$dir/native"
            exit 0
        fi
        sleep 0.1
    done
    echo "the sound server did not start; its log:" >&2
    cat "$dir/pulse.log" >&2
    exit 1
    ;;
stop)
    if [ -f "$dir/pulse.pid" ]; then
        kill -TERM "$(cat "$dir/pulse.pid")" 2>/dev/null || true
        rm -f "$dir/pulse.pid"
    fi
    ;;
*)
    echo "usage: $0 start DIR [stock|desktop] | stop DIR" >&2
    exit 2
    ;;
esac
