#!/usr/bin/env python3
"""A stand-in for the video encoder: reads raw RGBA frames of the size given after "-s" from its
standard input, as the encoder does, and writes one line per frame into "frames.log" in its
working folder: the frame's index, its mean brightness (0-255) and the brightest colour value of
its top and of its bottom row. Ends after PROBE_FRAMES frames (200 when not set)."""
import os
import sys

args = sys.argv[1:]
w, h = (int(v) for v in args[args.index("-s") + 1].split("x"))
limit = int(os.environ.get("PROBE_FRAMES", "200"))
size, row = w * h * 4, w * 4
step = 4 * 97  # every 97th pixel is enough for the brightness
samples = len(range(0, size, step))


def brightest(buf, start):
    return max(max(buf[start + c:start + row:4]) for c in range(3))


with open("frames.log", "w") as log:
    for i in range(limit):
        buf = sys.stdin.buffer.read(size)
        if len(buf) < size:
            break
        mean = sum(sum(buf[c::step]) for c in range(3)) / (3 * samples)
        log.write("%d %.2f %d %d\n" % (i, mean, brightest(buf, 0), brightest(buf, size - row)))
        log.flush()
