#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ordano's start, memory, note delay and Progress, in one run beside Minuet on this machine:
#   ROUNDS interleaved launches of each (Ordano to its melody window after a key pressed at
#          once at the splash, Minuet to its window) and their RSS 5 s later; a note key
#          pressed at the melody window's first paint, to its sound;
#   a key press to sound through Ordano, 50 notes idle, then 50 with every core busy, on
#   PulseAudio and again on a PipeWire, WirePlumber and pipewire-pulse of its own;
#   note-on to sound for notes in a row and for notes after the output rested;
#   Progress over 100,000 answers through its menu entry, to its first paint.
# All on a private null sink whose server runs as a desktop's does (its main thread not
# realtime), under a private Xvfb when no display runs, in a fresh home. Needs the benchmarks
# built (tools/setup.sh bench builds them), minuet, stress-ng and FluidR3_GM.
#   bench/beside-minuet.sh [ROUNDS]     (ORDANO_BUILD_DIR: the build, default build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${ORDANO_BUILD_DIR:-build}
rounds=${1:-10}
b="$build/bench"

missing=()
command -v minuet >/dev/null || missing+=(minuet)
# Debian's minuet does not depend on the QML modules its window is made of.
for module in qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts \
    qml-module-qtquick-window2; do
    dpkg-query -W -f='${Status}' "$module" 2>/dev/null | grep -q 'ok installed' || missing+=("$module")
done
command -v stress-ng >/dev/null || missing+=(stress-ng)
for program in pipewire wireplumber pipewire-pulse; do
    command -v "$program" >/dev/null || missing+=("$program")
done
command -v Xvfb >/dev/null || missing+=(xvfb)
[ -f /usr/share/sounds/sf2/FluidR3_GM.sf2 ] || missing+=(fluid-soundfont-gm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "needs: apt-get install ${missing[*]}" >&2
    exit 1
fi
for tool in bench_launch bench_keypress bench_onset bench_progress_menu; do
    if [ ! -x "$b/$tool" ]; then
        echo "no $b/$tool: build the benchmarks first (tools/setup.sh bench)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
stress_pid=
cleanup() {
    [ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    tools/null-sound-server.sh stop "$work/sound"
    tools/pipewire-sound-server.sh stop "$work/pipewire"
    rm -rf "$work"
}
trap cleanup EXIT

eval "$(tools/null-sound-server.sh start "$work/sound" stock)"
server_pid=$(cat "$work/sound/pulse.pid")
unset JACK_DEFAULT_SERVER
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
fi
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The n-th figure in milliseconds or MiB after a label in bench_launch's line.
figure() { sed -n "s/.*$2 \([0-9.]*\) $3.*/\1/p" <<<"$1"; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== launch, $rounds interleaved rounds"
: >"$work/rounds"
for i in $(seq 1 "$rounds"); do
    o=$("$b/bench_launch" --key --title Melody --note --server "$server_pid" -- "$build/app/ordano" \
        2>"$work/ordano.err" | tail -1) || true
    m=$("$b/bench_launch" --server "$server_pid" -- minuet 2>"$work/minuet.err" | tail -1) || true
    echo "round $i: Ordano: $o"
    echo "round $i: Minuet: $m"
    ow=$(figure "$o" "after the key" ms)
    mw=$(figure "$m" "first window" ms)
    orss=$(figure "$o" RSS MiB)
    mrss=$(figure "$m" RSS MiB)
    if [ -z "$ow" ] || [ -z "$mw" ] || [ -z "$orss" ]; then
        echo "round $i gave no figure" >&2
        tail -n 5 "$work/ordano.err" "$work/minuet.err" >&2
        exit 1
    fi
    onote=$(sed -n 's/.*first note [0-9.]* ms (\([-0-9.]*\) ms after the paint).*/\1/p' <<<"$o")
    echo "$ow $mw $orss $mrss ${onote:-9999}" >>"$work/rounds"
done
ratio=$(awk '{print $1 / $2}' "$work/rounds" | median)
o_median=$(awk '{print $1}' "$work/rounds" | median)
m_median=$(awk '{print $2}' "$work/rounds" | median)
rss_max=$(awk '{print $3}' "$work/rounds" | sort -n | tail -1)
rss_min=$(awk '{print $3}' "$work/rounds" | sort -n | head -1)
m_rss=$(awk '{print $4}' "$work/rounds" | median)
note_after_paint=$(awk '{print $5}' "$work/rounds" | median)
notes_lost=$(awk '$5 == 9999' "$work/rounds" | wc -l)

echo "== a key press to sound, idle"
idle=$("$b/bench_keypress" 50 -- "$build/app/ordano" 2>/dev/null | tail -1)
echo "$idle"
echo "== a key press to sound, every core busy (stress-ng --cpu $(nproc))"
stress-ng --cpu "$(nproc)" --timeout 900 >/dev/null 2>&1 &
stress_pid=$!
sleep 3
busy=$("$b/bench_keypress" 50 -- "$build/app/ordano" 2>/dev/null | tail -1)
kill "$stress_pid" 2>/dev/null
wait "$stress_pid" 2>/dev/null || true
stress_pid=
echo "$busy"
sleep 3

echo "== a key press to sound on PipeWire, idle, then every core busy"
pw_idle=$(
    eval "$(tools/pipewire-sound-server.sh start "$work/pipewire")"
    "$b/bench_keypress" 50 -- "$build/app/ordano" 2>/dev/null | tail -1
    stress-ng --cpu "$(nproc)" --timeout 900 >/dev/null 2>&1 &
    load=$!
    sleep 3
    "$b/bench_keypress" 50 -- "$build/app/ordano" 2>/dev/null | tail -1
    kill "$load" 2>/dev/null
    wait "$load" 2>/dev/null || true
    tools/pipewire-sound-server.sh stop "$work/pipewire"
)
pw_busy=$(tail -1 <<<"$pw_idle")
pw_idle=$(head -1 <<<"$pw_idle")
echo "$pw_idle"
echo "$pw_busy"
sleep 3

echo "== note-on to sound: notes in a row, then each after the output rested"
row=$("$b/bench_onset" 2>/dev/null | tail -1)
echo "$row"
rest=$("$b/bench_onset" rest 2>/dev/null | tail -1)
echo "$rest"

echo "== Progress with 100,000 answers through its menu entry"
progress=$("$b/bench_progress_menu" 5 -- "$build/app/ordano" 2>/dev/null | tail -1)
echo "$progress"

key_idle=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$idle")
drops_idle=$(sed -n 's/.*dropouts \([0-9]*\).*/\1/p' <<<"$idle")
key_busy=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$busy")
drops_busy=$(sed -n 's/.*dropouts \([0-9]*\).*/\1/p' <<<"$busy")
pw_key_idle=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$pw_idle")
pw_drops_idle=$(sed -n 's/.*dropouts \([0-9]*\).*/\1/p' <<<"$pw_idle")
pw_key_busy=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$pw_busy")
pw_drops_busy=$(sed -n 's/.*dropouts \([0-9]*\).*/\1/p' <<<"$pw_busy")
onset_row=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$row")
onset_rest=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$rest")
progress_ms=$(sed -n 's/.*first paint median \([0-9.]*\) ms.*/\1/p' <<<"$progress")

verdict() { if awk "BEGIN {exit !($1)}"; then echo met; else echo "NOT met"; fi; }
echo
echo "== summary"
printf '%-52s %-44s %s\n' "what" "figure" "target"
printf '%-52s %-44s %s\n' "launch to the melody window / Minuet's window" \
    "$(printf '%.2f median (%s / %s ms)' "$ratio" "$o_median" "$m_median")" \
    "<= 0.3: $(verdict "$ratio <= 0.3")"
printf '%-52s %-44s %s\n' "RSS 5 s later" \
    "$(awk -v a="$rss_min" -v z="$rss_max" 'BEGIN {printf "%.1f-%.1f MiB (%.1f-%.1f MB)", a, z, a * 1.048576, z * 1.048576}')" \
    "<= 50 MiB: $(verdict "$rss_max <= 50") (Minuet $m_rss MiB)"
printf '%-52s %-44s %s\n' "a key at the melody window's first paint, to sound" \
    "$note_after_paint ms median after the paint, $notes_lost of $rounds never heard" \
    "heard as any key: $(verdict "$notes_lost == 0 && $note_after_paint <= 20")"
printf '%-52s %-44s %s\n' "a key press to sound, idle" "$key_idle ms median, $drops_idle of 50 dropped out" \
    "<= 8 ms, none: $(verdict "$key_idle <= 8 && $drops_idle == 0")"
printf '%-52s %-44s %s\n' "a key press to sound, every core busy" "$key_busy ms median, $drops_busy of 50 dropped out" \
    "at most 1: $(verdict "$drops_busy <= 1")"
printf '%-52s %-44s %s\n' "a key press to sound on PipeWire, idle" "$pw_key_idle ms median, $pw_drops_idle of 50 dropped out" \
    "<= 10 ms, none: $(verdict "$pw_key_idle <= 10 && $pw_drops_idle == 0")"
printf '%-52s %-44s %s\n' "a key press to sound on PipeWire, every core busy" "$pw_key_busy ms median, $pw_drops_busy of 50 dropped out" \
    "at most 1: $(verdict "$pw_drops_busy <= 1")"
printf '%-52s %-44s %s\n' "the first note after a rest, against one in a row" "$onset_rest against $onset_row ms" \
    "within 1 ms: $(verdict "$onset_rest - $onset_row <= 1")"
printf '%-52s %-44s %s\n' "Progress, 100,000 answers, through its menu entry" "$progress_ms ms to its first paint" \
    "< 50 ms: $(verdict "$progress_ms < 50")"
