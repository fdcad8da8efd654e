#!/usr/bin/env python3
"""Writes the loading animation of the key customisation page's download
button (an orange bar running along a dark track, 136 x 10 pixels):

    python3 tools/pictures/make_loading_gif.py resources/images/customKeys/Loading.gif

The file is an animated GIF (the format QMovie reads without extra plugins),
written with a plain LZW encoder so that no imaging library is needed.
"""

import struct
import sys

WIDTH, HEIGHT = 136, 10
FRAMES = 17
BAR = 34
DELAY_CS = 6  # hundredths of a second per frame
# Palette: transparent, track, bar, bar edge.
PALETTE = [(0, 0, 0), (52, 52, 86), (255, 143, 31), (200, 110, 30)]


def frame_pixels(n):
    start = n * (WIDTH + BAR) // FRAMES - BAR
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if y in (0, HEIGHT - 1):
                pixels.append(0)
            elif start <= x < start + BAR:
                pixels.append(3 if x in (start, start + BAR - 1) else 2)
            else:
                pixels.append(1)
    return pixels


def lzw(pixels, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    current = (pixels[0],)
    for p in pixels[1:]:
        grown = current + (p,)
        if grown in table:
            current = grown
            continue
        emit(table[current], size)
        if next_code < 4096:
            table[grown] = next_code
            if next_code == (1 << size) and size < 12:
                size += 1
            next_code += 1
        else:
            emit(clear, size)
            table, next_code, size = reset()
        current = (p,)
    emit(table[current], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\x00")


def main(path):
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF1, 0, 0)  # global table of 4 colours
    for r, g, b in PALETTE:
        gif += bytes([r, g, b])
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for n in range(FRAMES):
        gif += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, DELAY_CS, 0, 0)  # transparent index 0
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        gif += bytes([2]) + blocks(lzw(frame_pixels(n), 2))
    gif += b"\x3B"
    with open(path, "wb") as f:
        f.write(gif)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Loading.gif")
