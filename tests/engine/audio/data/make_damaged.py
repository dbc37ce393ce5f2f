#!/usr/bin/env python3
"""Makes the damaged Ogg fixtures from whole ones; run in this folder.

huge-comment.ogg  tone.ogg whose first user comment claims 0xFFFFFFF0 bytes (page CRC kept valid)
huge-length.ogg   tone.ogg whose last page claims 2^40 samples
truncated.ogg     a 30 s tone (sox -n -r 8000 -c 1 -C -1 long.ogg synth 30 sine 300-900 vol 0.5)
                  cut in the middle of its last page; pass that file as the first argument
"""
import struct
import sys


def crc(data):
    value = 0
    for byte in data:
        value ^= byte << 24
        for _ in range(8):
            value = ((value << 1) ^ 0x04C11DB7 if value & 0x80000000 else value << 1) & 0xFFFFFFFF
    return value


def pages(data):
    offset = 0
    while offset < len(data):
        segments = data[offset + 26]
        header = 27 + segments
        body = sum(data[offset + 27:offset + header])
        yield offset, header + body
        offset += header + body


def reseal(data, offset, size):
    data[offset + 22:offset + 26] = b"\0\0\0\0"
    data[offset + 22:offset + 26] = struct.pack("<I", crc(data[offset:offset + size]))


tone = bytearray(open("tone.ogg", "rb").read())
tone_pages = list(pages(tone))

damaged = bytearray(tone)
offset, size = tone_pages[1]
body = offset + 27 + damaged[offset + 26]
vendor = struct.unpack("<I", damaged[body + 7:body + 11])[0]
comments = body + 11 + vendor
damaged[comments:comments + 8] = struct.pack("<II", 3, 0xFFFFFFF0)
reseal(damaged, offset, size)
open("huge-comment.ogg", "wb").write(damaged)

damaged = bytearray(tone)
offset, size = tone_pages[-1]
damaged[offset + 6:offset + 14] = struct.pack("<q", 1 << 40)
reseal(damaged, offset, size)
open("huge-length.ogg", "wb").write(damaged)

if len(sys.argv) > 1:
    whole = open(sys.argv[1], "rb").read()
    offset, size = list(pages(whole))[-1]
    open("truncated.ogg", "wb").write(whole[:offset + size // 2])
