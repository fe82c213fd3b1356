"""Korean lettering as SVG path data, from the outlines of the Nanum fonts
(OFL), because the game's rasteriser draws no <text>."""

import functools
import glob
import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from palette import INK, WHITE, colour
from svg import fmt, path, stroke_attrs, g

# Short names for the faces the pictures use.
FONTS = {
    "round_eb": "NanumSquareRoundEB.ttf",   # titles, buttons, notices
    "round_b": "NanumSquareRoundB.ttf",
    "round_r": "NanumSquareRoundR.ttf",
    "pen": "NanumPen.ttf",                  # the ghost's handwriting
}

# Where fonts are looked for; FROGMINE_FONT_DIR comes first when set.
FONT_DIRS = ["/usr/share/fonts", "/usr/local/share/fonts", os.path.expanduser("~/.fonts")]


@functools.lru_cache(maxsize=None)
def font_file(name):
    """Path of a font given a short name or a file name, found in the font folders."""
    fname = FONTS.get(name, name)
    dirs = ([os.environ["FROGMINE_FONT_DIR"]] if os.environ.get("FROGMINE_FONT_DIR") else []) + FONT_DIRS
    for d in dirs:
        hits = sorted(glob.glob(os.path.join(d, "**", fname), recursive=True))
        if hits:
            return hits[0]
    raise FileNotFoundError("font %s not found (install fonts-nanum fonts-nanum-extra)" % fname)


@functools.lru_cache(maxsize=None)
def _font(name):
    f = TTFont(font_file(name))
    return f, f.getGlyphSet(), f.getBestCmap(), f["head"].unitsPerEm, f["hmtx"]


def _glyphs(s, font):
    f, gs, cmap, upm, hmtx = _font(font)
    for ch in s:
        gname = cmap.get(ord(ch))
        if gname is None:
            raise ValueError("font %s has no glyph for %r" % (font, ch))
        yield gname, hmtx[gname][0]


def text_path(s, font="round_eb", size=32.0, x=0.0, y=0.0, tracking=0.0):
    """Path data of string s with its baseline starting at (x, y), and its
    advance width. `tracking` adds pixels between letters."""
    f, gs, cmap, upm, hmtx = _font(font)
    k = size / float(upm)
    pen = SVGPathPen(gs, ntos=fmt)
    pen_x = x
    width = 0.0
    items = list(_glyphs(s, font))
    for i, (gname, adv) in enumerate(items):
        gs[gname].draw(TransformPen(pen, (k, 0, 0, -k, pen_x, y)))
        step = adv * k + (tracking if i < len(items) - 1 else 0)
        pen_x += step
        width += step
    return pen.getCommands(), width


def text_bounds(s, font="round_eb", size=32.0, tracking=0.0):
    """Ink bounds (left, top, right, bottom) of s set at baseline origin (0, 0)."""
    f, gs, cmap, upm, hmtx = _font(font)
    k = size / float(upm)
    pen = BoundsPen(gs)
    pen_x = 0.0
    for gname, adv in _glyphs(s, font):
        gs[gname].draw(TransformPen(pen, (k, 0, 0, -k, pen_x, 0)))
        pen_x += adv * k + tracking
    if pen.bounds is None:
        return 0.0, 0.0, 0.0, 0.0
    return pen.bounds


def fit_size(s, font, size, max_width, max_height=None, tracking=0.0):
    """The largest size <= `size` at which s's ink fits max_width (and max_height)."""
    l, t, r, b = text_bounds(s, font, size, tracking)
    scale = 1.0
    if r - l > max_width:
        scale = min(scale, max_width / (r - l))
    if max_height and b - t > max_height:
        scale = min(scale, max_height / (b - t))
    return size * scale


def lettering(s, x, y, size, font="round_eb", fill=INK, outline=None, outline_w=0.0,
              anchor="middle", valign="middle", tracking=0.0, max_width=None,
              drop=None, drop_colour=INK, transform=None):
    """Lettering of s as SVG elements.

    (x, y) is where the ink box is anchored: anchor left/middle/right, valign
    top/middle/bottom/baseline. With `outline` the letters get an outline of
    outline_w pixels outside the fill (drawn as a wide stroke underneath).
    `drop` = (dx, dy) adds a solid offset copy behind, for chunky titles."""
    if max_width:
        size = fit_size(s, font, size, max_width, tracking=tracking)
    l, t, r, b = text_bounds(s, font, size, tracking)
    ox = {"left": x - l, "middle": x - (l + r) / 2.0, "right": x - r}[anchor]
    oy = {"top": y - t, "middle": y - (t + b) / 2.0, "bottom": y - b, "baseline": y}[valign]
    d, _ = text_path(s, font, size, ox, oy, tracking)
    parts = []
    if drop:
        dd, _ = text_path(s, font, size, ox + drop[0], oy + drop[1], tracking)
        if outline:
            parts.append(path(dd, colour(drop_colour), **stroke_attrs(outline_w * 2, colour(outline))))
        parts.append(path(dd, colour(drop_colour)))
    if outline:
        parts.append(path(d, colour(outline), **stroke_attrs(outline_w * 2, colour(outline))))
    parts.append(path(d, colour(fill)))
    return g(parts, transform) if transform else "".join(parts)


def white_lettering(s, x, y, size, outline_w=3.0, **kw):
    """Bold white letters with an ink outline (notices, coloured buttons)."""
    kw.setdefault("fill", WHITE)
    return lettering(s, x, y, size, outline=INK, outline_w=outline_w, **kw)
