#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a JACK server on the dummy driver (no sound card needed), for the tests of MIDI
# output and input through JACK. Prints the environment to use:
#   eval "$(tools/jack-dummy-server.sh start DIR)"   ...   tools/jack-dummy-server.sh stop DIR
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder for the pid file and log}
name=ordano-test-$$
case "$cmd" in
start)
    mkdir -p "$dir"
    # JACK keeps servers that were killed (not ended) in its registry and refuses new ones
    # once it holds eight: with no JACK server running at all, what it holds is stale.
    if ! pgrep -x jackd >/dev/null && ! pgrep -x jackdbus >/dev/null; then
        rm -f /dev/shm/jack-shm-registry /dev/shm/jack_sem.* 2>/dev/null || true
    fi
    JACK_NO_AUDIO_RESERVATION=1 jackd --no-realtime -n "$name" -d dummy -r 48000 -p 256 \
        </dev/null >"$dir/jackd.log" 2>&1 &
    echo $! >"$dir/jackd.pid"
    if timeout 15 jack_wait -s "$name" -w -t 10 >/dev/null 2>&1; then
        echo "export JACK_DEFAULT_SERVER=$name"
        exit 0
    fi
    echo "the JACK server did not start; its log:" >&2
    cat "$dir/jackd.log" >&2
    exit 1
    ;;
stop)
    if [ -f "$dir/jackd.pid" ]; then
        kill -TERM "$(cat "$dir/jackd.pid")" 2>/dev/null || true
        rm -f "$dir/jackd.pid"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
