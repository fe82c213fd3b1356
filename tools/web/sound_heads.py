#!/usr/bin/env python3
"""Writes each WAV file's head, its chunks up to the start of the samples, into OUT_DIR: the game reads a
sound's length from it, while the page plays the samples from a FLAC file of the site.
  sound_heads.py WAV_DIR OUT_DIR
"""
import os
import struct
import sys

src, out = sys.argv[1:3]
os.makedirs(out, exist_ok=True)
for name in sorted(os.listdir(src)):
    if not name.lower().endswith('.wav'):
        continue
    with open(os.path.join(src, name), 'rb') as f:
        data = f.read()
    if data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        sys.exit(f'sound_heads: {name} is no WAV file')
    at = 12
    while at + 8 <= len(data) and data[at:at + 4] != b'data':
        at += 8 + struct.unpack_from('<I', data, at + 4)[0]
        at += at & 1
    if at + 8 > len(data):
        sys.exit(f'sound_heads: {name} has no samples')
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data[:at + 8])
