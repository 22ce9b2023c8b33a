#!/usr/bin/env python3
"""Writes the hostile data files the real-window tests put where the game looks for its own.

Usage: hostile_fixtures.py KIND OUTPUT [SIZE]; the kinds are listed in FIXTURES below.
"""
import struct
import subprocess
import sys


def wave(rate, channels, bits, data_bytes):
    """A PCM WAVE whose header says RATE, CHANNELS and BITS, with DATA_BYTES of silence."""
    block = channels * bits // 8
    fmt = struct.pack('<HHIIHH', 1, channels, rate, rate * block, block, bits)
    body = b'WAVEfmt ' + struct.pack('<I', len(fmt)) + fmt
    body += b'data' + struct.pack('<I', data_bytes) + bytes([128 if bits == 8 else 0]) * data_bytes
    return b'RIFF' + struct.pack('<I', len(body)) + body


def silent_mp3(size):
    """SIZE bytes of silent MPEG-2.5 layer III frames: 8 kHz mono at 8 kbit/s, 72 bytes each."""
    frame = b'\xff\xe3\x18\xc0' + bytes(68)
    return frame * (size // len(frame))


def lzw_bomb(codes):
    """GIF LZW codes (2-bit pixels) whose strings grow by one pixel a code up to the full table,
    then repeat the longest string: about 4000 pixels a code."""
    out = bytearray()
    bits = nbits = 0
    width = 3

    def put(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xff)
            bits >>= 8
            nbits -= 8

    put(4)  # clear
    put(0)
    for code in range(6, 4096):
        put(code)
        if code + 1 == 1 << width and width < 12:
            width += 1
    for _ in range(codes):
        put(4095)
    if nbits:
        out.append(bits & 0xff)
    blocks = bytearray()
    for at in range(0, len(out), 255):
        chunk = out[at:at + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b'\x00'


def gif_bomb(screen, image, size):
    """A GIF with a SCREEN x SCREEN screen whose first image declares IMAGE x IMAGE pixels, with
    about SIZE bytes of compressed pixels that keep expanding."""
    head = b'GIF89a' + struct.pack('<HHBBB', screen, screen, 0x80, 0, 0) + b'\x00\x00\x00\xff\xff\xff'
    head += b',' + struct.pack('<HHHHB', 0, 0, image, image, 0) + b'\x02'
    return head + lzw_bomb(size * 8 // 12) + b';'


def progressive_jpeg_with_scans(scans):
    """A 1024 x 1024 progressive JPEG followed by SCANS refinement scans of nothing."""
    base = subprocess.run(['convert', '-size', '1024x1024', 'xc:red', '-interlace', 'JPEG',
                           '-colorspace', 'Gray', 'jpeg:-'], check=True, capture_output=True).stdout
    end = base.rindex(b'\xff\xd9')
    # Component 1, tables 0, AC coefficients 1..63, successive approximation 1 -> 0.
    scan = b'\xff\xda' + struct.pack('>HBBBBBB', 8, 1, 1, 0x00, 1, 63, 0x10) + b'\x00\x00'
    return base[:end] + scan * scans + b'\xff\xd9'


FIXTURES = {
    # a WAVE at 1 Hz: SDL's conversion to 44.1 kHz overflows its buffer size
    'wave-1hz': lambda: wave(1, 1, 8, 12174),
    'wave-1hz-stereo': lambda: wave(1, 2, 16, 1 << 20),
    # a valid, silent MP3 that lasts an hour and more
    'mp3-long': lambda: silent_mp3(int(sys.argv[3]) if len(sys.argv) > 3 else 1 << 20),
    # a first image of 65535 x 65535 inside a 1024 x 1024 screen
    'gif-bomb': lambda: gif_bomb(1024, 65535, 1_500_000),
    # a first image the size of its screen, with far more compressed pixels than it holds
    'gif-bomb-in-bounds': lambda: gif_bomb(1024, 1024, 8_000_000),
    'jpeg-scans': lambda: progressive_jpeg_with_scans(20000),
}

if __name__ == '__main__':
    with open(sys.argv[2], 'wb') as out:
        out.write(FIXTURES[sys.argv[1]]())
