"""Turns text into SVG outlines, because the game's SVG rasteriser draws no <text>.

Reads TrueType (glyf) fonts with the standard library only, so the toolkit needs no install.
"""
import os
import struct

# Searched in order; the Nanum fonts are OFL and installed by Debian's fonts-nanum packages.
FONT_DIRS = [
    "/usr/share/fonts/truetype/nanum",
    "/usr/share/fonts/truetype",
    "/usr/local/share/fonts",
    os.path.expanduser("~/.local/share/fonts"),
]

# The house faces: a round heavy face for labels and titles, a plain one for small print.
FACES = {
    "title": ["NanumSquareRoundEB.ttf", "NanumSquareRoundB.ttf", "NanumGothicExtraBold.ttf"],
    "label": ["NanumSquareRoundB.ttf", "NanumSquareRoundEB.ttf", "NanumGothicBold.ttf"],
    "hand": ["NanumPen.ttf", "NanumBarunpenB.ttf", "NanumGothic.ttf"],
}


def find_font(candidates):
    for name in candidates:
        for d in FONT_DIRS:
            for root, _dirs, files in os.walk(d):
                if name in files:
                    return os.path.join(root, name)
    raise FileNotFoundError(
        "none of %s found; install fonts-nanum fonts-nanum-extra" % ", ".join(candidates))


class Font:
    """One TrueType font: glyph outlines and advance widths by character."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.path = path
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _sum, off, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", self.data[hhea + 4:hhea + 8])
        self.metric_count = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        maxp = self.tables["maxp"][0]
        self.glyph_count = struct.unpack(">H", self.data[maxp + 4:maxp + 6])[0]
        self.cmap = self._read_cmap()
        self._cache = {}

    def _u16(self, off):
        return struct.unpack(">H", self.data[off:off + 2])[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        n = self._u16(base + 2)
        best = None
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            fmt = self._u16(base + off)
            if pid in (0, 3) and fmt == 12:
                best = (12, base + off)
            elif pid in (0, 3) and fmt == 4 and best is None:
                best = (4, base + off)
        if best is None:
            raise ValueError("%s: no Unicode cmap" % self.path)
        fmt, off = best
        cmap = {}
        if fmt == 4:
            segs = self._u16(off + 6) // 2
            ends = off + 14
            starts = ends + 2 * segs + 2
            deltas = starts + 2 * segs
            ranges = deltas + 2 * segs
            for s in range(segs):
                end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
                delta, rng = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
                for c in range(start, end + 1):
                    if c == 0xFFFF:
                        continue
                    if rng == 0:
                        g = (c + delta) & 0xFFFF
                    else:
                        g = self._u16(ranges + 2 * s + rng + 2 * (c - start))
                        if g:
                            g = (g + delta) & 0xFFFF
                    if g:
                        cmap[c] = g
        else:
            groups = struct.unpack(">I", self.data[off + 12:off + 16])[0]
            for i in range(groups):
                start, end, gid = struct.unpack(">III", self.data[off + 16 + 12 * i:off + 28 + 12 * i])
                for c in range(start, end + 1):
                    cmap[c] = gid + c - start
        return cmap

    def advance(self, gid):
        hmtx = self.tables["hmtx"][0]
        i = min(gid, self.metric_count - 1)
        return self._u16(hmtx + 4 * i)

    def _glyph_range(self, gid):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * gid:loca + 4 * gid + 8])
        else:
            a, b = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * gid:loca + 2 * gid + 4]))
        glyf = self.tables["glyf"][0]
        return glyf + a, b - a

    def contours(self, gid, depth=0):
        """Contours of a glyph as lists of (x, y, on_curve) in font units, y up."""
        if gid in self._cache:
            return self._cache[gid]
        off, length = self._glyph_range(gid)
        result = []
        if length > 0 and depth < 8:
            n = struct.unpack(">h", self.data[off:off + 2])[0]
            if n >= 0:
                result = self._simple(off, n)
            else:
                result = self._composite(off, depth)
        self._cache[gid] = result
        return result

    def _simple(self, off, n):
        p = off + 10
        ends = list(struct.unpack(">%dH" % n, self.data[p:p + 2 * n]))
        p += 2 * n
        ins = self._u16(p)
        p += 2 + ins
        total = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < total:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * self.data[p])
                p += 1
        flags = flags[:total]

        def coords(short_bit, same_bit):
            nonlocal p
            out, v = [], 0
            for f in flags:
                if f & short_bit:
                    d = self.data[p]
                    p += 1
                    v += d if f & same_bit else -d
                elif not f & same_bit:
                    v += struct.unpack(">h", self.data[p:p + 2])[0]
                    p += 2
                out.append(v)
            return out

        xs = coords(2, 16)
        ys = coords(4, 32)
        result, start = [], 0
        for e in ends:
            result.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, e + 1)])
            start = e + 1
        return result

    def _composite(self, off, depth):
        p = off + 10
        result = []
        while True:
            flags, gid = struct.unpack(">HH", self.data[p:p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", self.data[p:p + 4])
                p += 4
            else:
                dx, dy = struct.unpack(">bb", self.data[p:p + 2])
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack(">h", self.data[p:p + 2])[0] / 16384
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack(">hh", self.data[p:p + 4]))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack(">hhhh", self.data[p:p + 8]))
                p += 8
            if not flags & 2:
                dx = dy = 0  # point-matched offsets are rare in these fonts; place at origin
            for contour in self.contours(gid, depth + 1):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                break
        return result

    def glyph(self, ch):
        return self.cmap.get(ord(ch), 0)


_fonts = {}


def load(face):
    """A face by house name ('title', 'label', 'hand') or by file name."""
    if face not in _fonts:
        _fonts[face] = Font(find_font(FACES.get(face, [face])))
    return _fonts[face]


def _fmt(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def _contour_path(pts, tx):
    """One closed quadratic contour as path data; tx maps font units to picture pixels."""
    n = len(pts)
    if n == 0:
        return ""
    # Start on an on-curve point; a contour of only off-curve points starts at a midpoint.
    start = next((i for i in range(n) if pts[i][2]), None)
    if start is None:
        x0, y0 = (pts[0][0] + pts[1 % n][0]) / 2, (pts[0][1] + pts[1 % n][1]) / 2
        seq = pts[1:] + pts[:1]
    else:
        x0, y0 = pts[start][0], pts[start][1]
        seq = pts[start + 1:] + pts[:start]
    out = ["M%s,%s" % tx(x0, y0)]
    ctrl = None
    for x, y, on in seq + [(x0, y0, True)]:
        if on:
            if ctrl is None:
                out.append("L%s,%s" % tx(x, y))
            else:
                out.append("Q%s,%s %s,%s" % (tx(*ctrl) + tx(x, y)))
                ctrl = None
        else:
            if ctrl is not None:
                mx, my = (ctrl[0] + x) / 2, (ctrl[1] + y) / 2
                out.append("Q%s,%s %s,%s" % (tx(*ctrl) + tx(mx, my)))
            ctrl = (x, y)
    out.append("Z")
    return "".join(out)


def measure(text, size, face="title", spacing=0.0):
    """Width in pixels of one line, and the font's ascent and descent at that size."""
    font = load(face)
    k = size / font.units_per_em
    width = sum(font.advance(font.glyph(ch)) * k + spacing for ch in text) - (spacing if text else 0)
    return width, font.ascent * k, -font.descent * k


def text_path(text, x, y, size, face="title", anchor="middle", spacing=0.0):
    """Path data for one line of text. (x, y) is the baseline point at the anchor
    ('start', 'middle' or 'end'); size is the em size in picture pixels."""
    font = load(face)
    k = size / font.units_per_em
    width, _a, _d = measure(text, size, face, spacing)
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for ch in text:
        gid = font.glyph(ch)
        ox = pen

        def tx(fx, fy, ox=ox):
            return _fmt(ox + fx * k), _fmt(y - fy * k)

        for contour in font.contours(gid):
            parts.append(_contour_path(contour, tx))
        pen += font.advance(gid) * k + spacing
    return "".join(parts)
