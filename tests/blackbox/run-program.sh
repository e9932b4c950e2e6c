#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server (Xvfb), driven by real key presses (xdotool), with
# the MIDI output logged: start, the splash handing over to the melody window, and the
# exit through the Exit button and the exit question answered with its default button.
#   run-program.sh PATH_TO_ORDANO
set -euo pipefail
program=$1
if [ -z "${ORDANO_BLACKBOX_INNER:-}" ]; then
    export ORDANO_BLACKBOX_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
log="$work/midi.log"
ORDANO_MIDI_OUT="log:$log" QT_QPA_PLATFORM=xcb "$program" &
pid=$!

fail() {
    echo "FAIL: $*"
    echo "--- MIDI log:"; cat "$log" 2>/dev/null || true
    exit 1
}
wait_for() { # seconds, command...
    local t=$1; shift
    for _ in $(seq 1 $((t * 10))); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
window_named() { # the visible window whose title is exactly $1
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
log_lines() { [ -f "$log" ] && [ "$(wc -l <"$log")" -ge "$1" ]; }

wait_for 15 visible_windows >/dev/null || fail "no window appeared"
[ ! -s "$log" ] || fail "MIDI sent before the melody window loaded"
splash=$(visible_windows | head -n 1)
xdotool windowfocus --sync "$splash"
sleep 0.3
xdotool key space
wait_for 10 log_lines 6 || fail "the melody window did not load"
expected="open 0
short B0 0A 40 00 0
short C0 18 00 00 0
open 0
short C0 18 00 00 0
short B0 0A 40 00 0"
[ "$(head -n 6 "$log")" = "$expected" ] || fail "load and activation sent something else"
melody=$(window_named "Ordano 1.0 Melody")
[ -n "$melody" ] || fail "no melody window"

# The Exit button (Alt+X, wherever the window's layout puts it) asks the exit question;
# Return takes its default, Yes.
xdotool windowfocus --sync "$melody"
sleep 0.3
xdotool key alt+x
wait_for 10 window_named "Ordano 1.0" >/dev/null || fail "no exit question"
question=$(window_named "Ordano 1.0")
xdotool windowfocus --sync "$question"
sleep 0.3
xdotool key Return
wait_for 10 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end after Yes"
set +e
wait "$pid"
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
[ "$(tail -n 2 "$log")" = "close 0
close 5" ] || fail "the exit did not close the output"
echo "program ok"
