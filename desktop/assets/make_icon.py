#!/usr/bin/env python3
"""Draws the window icon, velmor-icon.png: a 256 x 256 RGBA emblem of the
complete graph on five vertices on a rounded violet tile.

Only the standard library is used (zlib and struct write the PNG). Shapes are
anti-aliased from their signed distance: a pixel's coverage is 0.5 minus its
centre's distance to the shape's edge, held to 0..1.

    python3 desktop/assets/make_icon.py desktop/assets/velmor-icon.png
"""
import math
import struct
import sys
import zlib

SIZE = 256


def clamp01(x):
    return 0.0 if x < 0.0 else 1.0 if x > 1.0 else x


def rounded_square_distance(x, y, margin, radius):
    # Distance to a square inset by `margin` whose corners are rounded by `radius`.
    half = SIZE / 2 - margin
    qx = abs(x - SIZE / 2) - (half - radius)
    qy = abs(y - SIZE / 2) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def over(dst, colour, coverage):
    # Straight-alpha "source over destination".
    r, g, b, a = colour
    sa = a * coverage
    da = dst[3]
    out_a = sa + da * (1.0 - sa)
    if out_a == 0.0:
        return [0.0, 0.0, 0.0, 0.0]
    mix = lambda s, d: (s * sa + d * da * (1.0 - sa)) / out_a
    return [mix(r, dst[0]), mix(g, dst[1]), mix(b, dst[2]), out_a]


def draw():
    top, bottom = (0.23, 0.18, 0.53), (0.45, 0.25, 0.72)
    centre_x, centre_y, ring = 128.0, 134.0, 80.0
    vertices = [(centre_x + ring * math.sin(2 * math.pi * k / 5),
                 centre_y - ring * math.cos(2 * math.pi * k / 5)) for k in range(5)]
    edges = [(vertices[i], vertices[j]) for i in range(5) for j in range(i + 1, 5)]
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            x, y = px + 0.5, py + 0.5
            t = y / SIZE
            tile = tuple(top[c] + (bottom[c] - top[c]) * t for c in range(3)) + (1.0,)
            pixel = over([0.0, 0.0, 0.0, 0.0], tile, clamp01(0.5 - rounded_square_distance(x, y, 8, 52)))
            edge_d = min(segment_distance(x, y, *a, *b) for a, b in edges)
            pixel = over(pixel, (1.0, 1.0, 1.0, 0.78), clamp01(0.5 - (edge_d - 3.5)))
            vertex_d = min(math.hypot(x - vx, y - vy) for vx, vy in vertices)
            pixel = over(pixel, (1.0, 1.0, 1.0, 1.0), clamp01(0.5 - (vertex_d - 19.0)))
            pixel = over(pixel, (1.0, 0.78, 0.30, 1.0), clamp01(0.5 - (vertex_d - 14.0)))
            row += bytes(round(clamp01(c) * 255) for c in pixel)
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA, no interlace
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "velmor-icon.png", "wb") as out:
        out.write(png(draw()))
