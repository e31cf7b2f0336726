#!/usr/bin/env python3
"""Reads a recording (raw 16-bit mono little-endian samples at 44100 Hz) and prints the cues
heard in it, in order, one word each, told apart by their tones: every 10 ms is named by the
tone that stands out in it, a cue is a run of at least three windows of one tone, and 30 ms
of silence ends it. Two cues of one tone back to back, the second cutting the first, are
heard as one.
Usage: cue_order.py FILE NAME=HZ...  Prints "peak N" on its first line, the cues on the next."""
import math
import struct
import sys

RATE = 44100
WINDOW = RATE // 100


def power(samples, hz):
    # Goertzel: the strength of one frequency in a window.
    k = 2 * math.cos(2 * math.pi * hz / RATE)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2


def main():
    data = open(sys.argv[1], "rb").read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    tones = [(name, float(hz)) for name, hz in (a.split("=") for a in sys.argv[2:])]
    print("peak", max((abs(s) for s in samples), default=0))
    cues, last, quiet, run = [], None, 0, (None, 0)
    for at in range(0, len(samples) - WINDOW, WINDOW):
        w = samples[at : at + WINDOW]
        if max(abs(s) for s in w) < 1000:
            quiet += 1
            if quiet >= 3:
                last = None
            run = (None, 0)
            continue
        quiet = 0
        strengths = sorted(((power(w, hz), name) for name, hz in tones), reverse=True)
        if len(strengths) > 1 and strengths[0][0] < 4 * strengths[1][0]:
            continue  # a cue's first or last few milliseconds: no tone stands out
        label = strengths[0][1]
        run = (label, run[1] + 1 if run[0] == label else 1)
        if run[1] == 3 and label != last:
            cues.append(label)
            last = label
    print(" ".join(cues))


main()
