#!/usr/bin/env python3
"""Writes the hostile skin pictures kept in fuzz/corpus/picture/: files a skin maker's
mistake or malice could put in a picture slot. refused-* must give no picture; kept-* must
give their pixels, their costly parts ignored."""
import gzip
import os
import struct
import sys
import zlib

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'fuzz', 'corpus',
                                                          'picture')


def chunk(kind, data, length=None):
    n = len(data) if length is None else length
    return struct.pack('>I', n) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def png(width, height, extra=b'', ihdr_size=None):
    w, h = ihdr_size or (width, height)
    raw = b''.join(b'\0' + b'\x80\x40\x20' * width for _ in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + extra +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


# An SVGZ that inflates to some 100 MB of blanks around a picture the size of a wall.
svg = (b'<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">' + b' ' * (100 << 20) +
       b'<rect width="30000" height="30000" fill="red"/></svg>')
write('refused-svgz-bomb.svgz', gzip.compress(svg, 9, mtime=0))

# A small SVG whose nested uses draw 10^8 rectangles.
parts = [b'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
         b'width="305" height="273"><defs><g id="g0"><rect width="305" height="273"/></g>']
for level in range(1, 9):
    uses = b''.join(b'<use xlink:href="#g%d"/>' % (level - 1) for _ in range(10))
    parts.append(b'<g id="g%d">%s</g>' % (level, uses))
parts.append(b'</defs><use xlink:href="#g8"/></svg>')
write('refused-svg-nested-uses.svg', b''.join(parts))

# A text chunk claiming 2 GB in a file of some hundred bytes.
head = png(1, 1)
iend = head.index(b'IDAT') - 4
claim = struct.pack('>I', 0x7ffffff0) + b'tEXtComment\0' + b'x' * 40
write('refused-png-text-claims-2gb.png', head[:iend] + claim)

# A picture announcing more pixels than a skin may have.
write('refused-png-too-many-pixels.png', png(1, 1, ihdr_size=(3000, 3000)))

# A progressive JPEG with far more scans than any encoder writes.
sof = b'\xff\xc2' + struct.pack('>HBHHB', 11, 8, 8, 8, 1) + b'\x01\x11\x00'
dqt = b'\xff\xdb' + struct.pack('>H', 67) + b'\x00' + b'\x01' * 64
dht = b'\xff\xc4' + struct.pack('>H', 3 + 16 + 1) + b'\x00' + b'\x01' + b'\x00' * 15 + b'\x00'
sos = b'\xff\xda' + struct.pack('>HB', 8, 1) + b'\x01\x00' + b'\x00\x00\x00' + b'\x00'
write('refused-jpeg-many-scans.jpg', b'\xff\xd8' + dqt + sof + dht + sos * 200 + b'\xff\xd9')

# Compressed text and a colour profile that inflate to 64 MB each: the pixels still load.
bomb = zlib.compress(b'\0' * (64 << 20), 9)
write('kept-png-ztxt-and-iccp-bombs.png',
      png(4, 3, chunk(b'iCCP', b'profile\0\0' + bomb) + chunk(b'zTXt', b'Comment\0\0' + bomb)))
