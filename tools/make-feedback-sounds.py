#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the answer-feedback sounds right.wav and wrong.wav (44.1 kHz, 16-bit mono).

right.wav: a bright rising chime, three bell tones G5, C6, G6.
wrong.wav: a soft low buzz, two short pulses around A2.
Both peak near -15 dBFS, like one synthesizer note, and end with 0.3 s of silence
(the sound player cuts off about the last 150 ms of a sound).

Usage: make-feedback-sounds.py OUTPUT_DIR
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 10 ** (-15 / 20)
TAIL_SILENCE = 0.3


def bell(freq, start, length, out):
    # Inharmonic partials with faster decay the higher they are: a small glass bell.
    partials = [(1.0, 1.0, 5.0), (2.76, 0.35, 9.0), (5.40, 0.12, 16.0)]
    first = int(start * RATE)
    for i in range(int(length * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        v = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * freq * m * t) for m, a, d in partials)
        out[first + i] += attack * v


def buzz(freq, start, length, out):
    # A few odd and even harmonics, rolled off, with a soft attack and release.
    first = int(start * RATE)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.03) * min(1.0, (length - t) / 0.06)
        v = sum(math.sin(2 * math.pi * freq * h * t) / h ** 1.6 for h in range(1, 7))
        out[first + i] += env * v


def write(path, samples):
    peak = max(abs(s) for s in samples) or 1.0
    scale = PEAK / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    frames += b"\x00\x00" * int(TAIL_SILENCE * RATE)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out_dir = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out_dir.mkdir(parents=True, exist_ok=True)

    right = [0.0] * int(0.62 * RATE)
    for k, freq in enumerate((783.99, 1046.50, 1567.98)):
        bell(freq, 0.075 * k, 0.62 - 0.075 * k, right)
    write(out_dir / "right.wav", right)

    wrong = [0.0] * int(0.52 * RATE)
    buzz(110.0, 0.0, 0.2, wrong)
    buzz(103.8, 0.26, 0.26, wrong)
    write(out_dir / "wrong.wav", wrong)


if __name__ == "__main__":
    main()
