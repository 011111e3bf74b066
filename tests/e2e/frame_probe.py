#!/usr/bin/env python3
"""A stand-in for the video encoder: reads raw RGBA frames of the size given after "-s" from its
standard input, as the encoder does, and writes one line per frame into "frames.log" in its
working folder: the frame's index, its mean brightness (0-255) and the brightest colour value of
its top and of its bottom row. Ends after PROBE_FRAMES frames (200 when not set). With
PROBE_HOLD_AT=N and PROBE_WAIT_FOR=FILE it waits from frame N on for FILE to appear in its folder
(the test's sign that it has done what it does there): meanwhile it reads one frame a second, well
within the time the game gives a frame to go in, and it does not end before FILE is there."""
import os
import sys
import time

args = sys.argv[1:]
w, h = (int(v) for v in args[args.index("-s") + 1].split("x"))
limit = int(os.environ.get("PROBE_FRAMES", "200"))
hold_at = int(os.environ.get("PROBE_HOLD_AT", "0"))
wait_for = os.environ.get("PROBE_WAIT_FOR")
size, row = w * h * 4, w * 4
step = 4 * 97  # every 97th pixel is enough for the brightness
samples = len(range(0, size, step))


def brightest(buf, start):
    return max(max(buf[start + c:start + row:4]) for c in range(3))


def held(i):
    return wait_for is not None and i >= hold_at and not os.path.exists(wait_for)


with open("frames.log", "w") as log:
    i = 0
    while i < limit or held(i):
        if held(i):
            time.sleep(1.0)
        buf = sys.stdin.buffer.read(size)
        if len(buf) < size:
            break
        mean = sum(sum(buf[c::step]) for c in range(3)) / (3 * samples)
        log.write("%d %.2f %d %d\n" % (i, mean, brightest(buf, 0), brightest(buf, size - row)))
        log.flush()
        i += 1
