#!/usr/bin/env python3
"""Compares the scene pictures of two frame-bench runs (--shots DIR), pixel by pixel.

For every picture present in both folders it prints the share of pixels that differ at all and
the share that differ visibly (some channel by more than the threshold, 24 of 255 by default),
and writes, with --marks DIR, a picture of each pair's visible differences (white on black).
Exits 1 when any pair has 1% or more visibly different pixels.

Usage: picture_diff.py BEFORE_DIR AFTER_DIR [--threshold N] [--marks DIR]
Reads the 8-bit RGB and RGBA PNGs the graphics library writes; needs only Python's own zlib.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB or RGBA, not interlaced")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    bpp = 3 if ctype == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def write_png(path, w, h, grey_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in grey_rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    threshold, marks = 24, None
    if "--threshold" in args:
        i = args.index("--threshold")
        threshold = int(args[i + 1])
        del args[i:i + 2]
    if "--marks" in args:
        i = args.index("--marks")
        marks = args[i + 1]
        del args[i:i + 2]
        os.makedirs(marks, exist_ok=True)
    if len(args) != 2:
        print(__doc__)
        return 2
    before, after = args
    worst = 0.0
    print("%-20s %9s %9s" % ("picture", "differ %", "visibly %"))
    for name in sorted(os.listdir(before)):
        if not name.endswith(".png") or not os.path.exists(os.path.join(after, name)):
            continue
        w, h, bpp, a = read_png(os.path.join(before, name))
        w2, h2, bpp2, b = read_png(os.path.join(after, name))
        if (w, h) != (w2, h2):
            print("%-20s sizes differ" % name)
            worst = 100.0
            continue
        differ = visible = 0
        grey = []
        for y in range(h):
            ra, rb = a[y], b[y]
            g = bytearray(w)
            for x in range(w):
                d = max(abs(ra[x * bpp + k] - rb[x * bpp2 + k]) for k in range(3))
                if d:
                    differ += 1
                    if d > threshold:
                        visible += 1
                        g[x] = 255
            grey.append(g)
        share = 100.0 * visible / (w * h)
        worst = max(worst, share)
        print("%-20s %9.3f %9.3f" % (name[:-4], 100.0 * differ / (w * h), share))
        if marks:
            write_png(os.path.join(marks, name), w, h, grey)
    return 1 if worst >= 1.0 else 0


if __name__ == "__main__":
    sys.exit(main())
