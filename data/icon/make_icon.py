#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the editor's 32 x 32 icon in the 16 standard colours and writes it as a
4-bit palette PNG (no imaging library needed). A scale gives the same picture with
every pixel made a square of that many, for the desktop's larger icon sizes.

The picture: a page with the editor's silver grid, a yellow character with a
face in the upper right, and the blue dotted path it took across the page from
the lower left.

Usage: make_icon.py OUTPUT.png [SCALE]
"""
import struct
import sys
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, TEAL, SILVER, GRAY, RED, YELLOW, BLUE, WHITE = 0, 1, 6, 7, 8, 9, 11, 12, 15
SIZE = 32


def draw():
    px = [[WHITE] * SIZE for _ in range(SIZE)]
    # The page: grid lines every 8 pixels, a gray frame.
    for i in range(0, SIZE, 8):
        for j in range(SIZE):
            px[i][j] = SILVER
            px[j][i] = SILVER
    for j in range(SIZE):
        px[0][j] = px[SIZE - 1][j] = px[j][0] = px[j][SIZE - 1] = GRAY
    # The path: a dotted parabola from the lower left up to the character.
    for t in range(0, 17, 2):
        x = 3 + t
        y = 27 - (t * (34 - t)) // 14
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
            if 0 < x + dx < SIZE - 1 and 0 < y + dy < SIZE - 1:
                px[y + dy][x + dx] = BLUE
    # The character: a round yellow body with a black outline.
    cx, cy, r = 23.5, 9.5, 6.5
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r - 1:
                px[y][x] = YELLOW
            elif d <= r:
                px[y][x] = BLACK
    for x, y in ((21, 8), (26, 8)):          # eyes
        px[y][x] = px[y + 1][x] = BLACK
    for x in range(21, 27):                  # smile
        px[12 if 21 < x < 26 else 11][x] = MAROON
    px[10][19] = px[10][28] = RED            # cheeks
    # Two short speed lines behind it.
    for x in range(12, 16):
        px[6][x] = TEAL
        px[10][x - 1] = TEAL
    return px


def scaled(pixels, factor):
    return [[p for p in row for _ in range(factor)] for row in pixels for _ in range(factor)]


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    size = len(pixels)
    for row in pixels:
        raw.append(0)
        for i in range(0, size, 2):
            raw.append((row[i] << 4) | row[i + 1])
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    factor = int(sys.argv[2]) if len(sys.argv) == 3 else 1
    with open(sys.argv[1], "wb") as out:
        out.write(png(scaled(draw(), factor)))
