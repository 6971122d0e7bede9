#!/usr/bin/env python3
"""Draws the server's flag and trophy images into www/public (run by hand; the PNGs are kept)."""
import pathlib
import struct
import zlib

WIDTH, HEIGHT = 48, 32
PUBLIC = pathlib.Path(__file__).resolve().parent.parent / "www" / "public"


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def stripes(colours, vertical):
    def pixel(x, y):
        position, length = (x, WIDTH) if vertical else (y, HEIGHT)
        return colours[position * len(colours) // length]
    return pixel


def plain(colour):
    return lambda x, y: colour


def with_disc(base, colour, radius, centre_x=WIDTH / 2):
    def pixel(x, y):
        inside = (x + 0.5 - centre_x) ** 2 + (y + 0.5 - HEIGHT / 2) ** 2 <= radius ** 2
        return colour if inside else base(x, y)
    return pixel


SAFFRON, WHITE, GREEN = (255, 153, 51), (255, 255, 255), (19, 136, 8)
FLAGS = {
    "in": with_disc(stripes([SAFFRON, WHITE, GREEN], False), (0, 0, 128), 4),
    "bd": with_disc(plain((0, 106, 78)), (244, 42, 65), 9, WIDTH * 0.45),
    "id": stripes([(206, 17, 38), WHITE], False),
    "ng": stripes([(0, 135, 81), WHITE, (0, 135, 81)], True),
    "de": stripes([(0, 0, 0), (221, 0, 0), (255, 206, 0)], False),
    "fr": stripes([(0, 85, 164), WHITE, (239, 65, 53)], True),
    "it": stripes([(0, 146, 70), WHITE, (206, 43, 55)], True),
    "ie": stripes([(22, 155, 98), WHITE, (255, 136, 62)], True),
    "jp": with_disc(plain(WHITE), (188, 0, 45), 9),
    "ua": stripes([(0, 87, 183), (255, 215, 0)], False),
}


def trophy(x, y):
    gold, background = (240, 190, 40), (29, 35, 51)
    cup = 16 <= x < 48 and 8 <= y < 30 and abs(x - 31.5) <= 16 - (y - 8) * 0.4
    stem = 28 <= x < 36 and 30 <= y < 46
    base = 20 <= x < 44 and 46 <= y < 54
    return gold if cup or stem or base else background


for code, pixel in FLAGS.items():
    (PUBLIC / "flags" / f"{code}.png").write_bytes(png(WIDTH, HEIGHT, pixel))
(PUBLIC / "images" / "trophy.png").write_bytes(png(64, 64, trophy))
