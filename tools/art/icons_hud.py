"""More icons for the main field's buttons, notices and items, in the same terms as
icons.py: each is drawn centred at (cx, cy) inside a size x size box and returned as
SVG elements. bow, stones, flame, crossed_swords, crown, fly, headphones, mirror_ball,
trophy, book, question, hammer, broom, sweet_potato, check, moon, pointer."""

import math

from icons import _sw, ore_chunk, sword
from palette import (INK, FROG, LIME, GOLD, CORAL, VIOLET, CREAM, STONE, EARTH, EARTH_LIGHT, SKY,
                     SKY_LIGHT, WHITE, HIGHLIGHT_OPACITY, mix, shade, tint)
from svg import (ball, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rrect_d, shaded, sparkle_d,
                 star_d, stroke_attrs, translate, rotate)
from text import white_lettering

# Arrow looks by arrow level tier (0..3): head and feathers.
BOW_TIERS = [("#DDE5EC", CORAL), (SKY, "#4A8FE0"), (tint(VIOLET, 0.3), VIOLET), (GOLD, "#FF9A3C")]


def _hl(cx, cy, rx, ry):
    return path(ellipse_d(cx, cy, rx, ry), WHITE, fill_opacity=HIGHLIGHT_OPACITY)


def _line(d, sw, colour, width):
    """A thick coloured line with an ink rim: the ink stroke under, the colour over."""
    return (path(d, "none", **stroke_attrs(width + 2 * sw, INK)) +
            path(d, "none", **stroke_attrs(width, colour)))


def bow(cx, cy, size, sw=None, tier=0):
    """The arrow skill: a bow with an arrow nocked, head and feathers by tier."""
    s = size / 2.0
    sw = _sw(size, sw)
    head, feather = BOW_TIERS[tier]
    p = lambda x, y: (fmt(cx + x * s), fmt(cy + y * s))
    parts = [path("M%s %sL%s %s" % (p(-0.55, -0.8) + p(0.8, 0.55)), "none", **stroke_attrs(max(1.0, sw * 0.6), INK))]
    parts.append(_line("M%s %sQ%s %s %s %s" % (p(-0.55, -0.8) + p(0.75, -0.75) + p(0.8, 0.55)), sw,
                       EARTH_LIGHT, s * 0.16))
    shaft = "M%s %sL%s %s" % (p(-0.75, 0.75) + p(0.45, -0.45))
    parts.append(_line(shaft, sw * 0.8, CREAM, s * 0.09))
    tip = poly_d([(cx + 0.35 * s, cy - 0.62 * s), (cx + 0.72 * s, cy - 0.72 * s), (cx + 0.62 * s, cy - 0.35 * s)])
    parts.append(shaded(tip, head, sw))
    for k in (0.0, 0.2):
        f = poly_d([(cx + (-0.78 + k) * s, cy + (0.5 - k) * s), (cx + (-0.58 + k) * s, cy + (0.58 - k) * s),
                    (cx + (-0.5 + k) * s, cy + (0.78 - k) * s), (cx + (-0.7 + k) * s, cy + (0.86 - k) * s)])
        parts.append(shaded(f, feather, max(1.0, sw * 0.7)))
    return "".join(parts)


def stones(cx, cy, size, sw=None):
    """The stone skill: three rocks tumbling down, with speed lines."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = []
    for x, y in ((-0.45, -0.75), (0.1, -0.85), (0.6, -0.5)):
        parts.append(path("M%s %sL%s %s" % (fmt(cx + x * s), fmt(cy + y * s), fmt(cx + (x - 0.08) * s),
                                             fmt(cy + (y + 0.3) * s)), "none", **stroke_attrs(sw, WHITE)))
    for (x, y, r, seed) in ((-0.35, -0.05, 0.36, 1), (0.42, 0.18, 0.32, 2), (-0.02, 0.55, 0.4, 4)):
        parts.append(ore_chunk(cx + x * s, cy + y * s, r * s, STONE, sw, seed))
    return "".join(parts)


def flame(cx, cy, size, sw=None):
    """The fire skill: a two-tone flame."""
    s = size / 2.0
    sw = _sw(size, sw)
    q = lambda pts: "M" + " ".join("%s %s" % (fmt(cx + x * s), fmt(cy + y * s)) for x, y in pts)
    outer = (q([(0, -0.95)]) + "C" + q([(0.2, -0.5), (0.7, -0.3), (0.7, 0.25)])[1:] + "C" +
             q([(0.7, 0.7), (0.35, 0.92), (0, 0.92)])[1:] + "C" + q([(-0.35, 0.92), (-0.7, 0.7), (-0.7, 0.25)])[1:] +
             "C" + q([(-0.7, -0.1), (-0.45, -0.25), (-0.4, -0.5)])[1:] + "C" +
             q([(-0.2, -0.3), (-0.15, -0.2), (-0.12, -0.12)])[1:] + "C" + q([(-0.1, -0.45), (-0.1, -0.7), (0, -0.95)])[1:] + "Z")
    inner = (q([(0, -0.15)]) + "C" + q([(0.15, 0.1), (0.42, 0.2), (0.42, 0.5)])[1:] + "C" +
             q([(0.42, 0.75), (0.2, 0.88), (0, 0.88)])[1:] + "C" + q([(-0.2, 0.88), (-0.42, 0.75), (-0.42, 0.5)])[1:] +
             "C" + q([(-0.42, 0.3), (-0.25, 0.2), (-0.2, 0.05)])[1:] + "C" + q([(-0.1, 0.15), (-0.05, 0.0), (0, -0.15)])[1:] + "Z")
    return shaded(outer, CORAL, sw, None, None) + path(inner, GOLD) + _hl(cx - 0.35 * s, cy + 0.1 * s, 0.08 * s, 0.16 * s)


def crossed_swords(cx, cy, size, sw=None):
    """Adventure: two swords crossed."""
    s = size / 2.0
    sw = _sw(size, sw)
    return sword(cx, cy + s * 0.1, s * 1.9, -40, sw) + sword(cx, cy + s * 0.1, s * 1.9, 40, sw)


def crown(cx, cy, size, sw=None):
    """A boss: a gold crown with three gems."""
    s = size / 2.0
    sw = _sw(size, sw)
    pts = [(-0.85, 0.55), (-0.9, -0.45), (-0.45, -0.05), (0, -0.75), (0.45, -0.05), (0.9, -0.45), (0.85, 0.55)]
    d = poly_d([(cx + x * s, cy + y * s) for x, y in pts])
    sh = poly_d([(cx, cy - 0.75 * s), (cx + 0.45 * s, cy - 0.05 * s), (cx + 0.9 * s, cy - 0.45 * s),
                 (cx + 0.85 * s, cy + 0.55 * s), (cx, cy + 0.55 * s)])
    parts = [shaded(d, GOLD, sw, sh, ellipse_d(cx - 0.5 * s, cy + 0.05 * s, 0.12 * s, 0.2 * s))]
    band = rrect_d(cx - 0.9 * s, cy + 0.42 * s, 1.8 * s, 0.36 * s, 0.1 * s)
    parts.append(shaded(band, VIOLET, sw))
    for x, c in ((-0.5, SKY), (0, CORAL), (0.5, SKY)):
        parts.append(ball(cx + x * s, cy + 0.6 * s, 0.11 * s, 0.11 * s, c, max(1.0, sw * 0.6), shine=False))
    return "".join(parts)


def fly(cx, cy, size, sw=None):
    """A monster wave: a round fly with red eyes."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = []
    for side in (-1, 1):
        wing = ellipse_d(cx + side * 0.42 * s, cy - 0.45 * s, 0.34 * s, 0.46 * s)
        parts.append(g([path(wing, WHITE, fill_opacity=0.85), outline(wing, sw)],
                       rotate(side * 28, cx + side * 0.42 * s, cy - 0.45 * s)))
    parts.append(ball(cx, cy + 0.18 * s, 0.6 * s, 0.62 * s, "#4B4F66", sw))
    for side in (-1, 1):
        parts.append(ball(cx + side * 0.24 * s, cy + 0.05 * s, 0.2 * s, 0.2 * s, CORAL, max(1.0, sw * 0.6), shine=False))
        parts.append(path(circle_d(cx + side * 0.24 * s - 0.06 * s, cy - 0.02 * s, 0.06 * s), WHITE))
    parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(cx - 0.2 * s), fmt(cy + 0.45 * s), fmt(cx), fmt(cy + 0.58 * s),
                                                fmt(cx + 0.2 * s), fmt(cy + 0.45 * s)), max(1.0, sw * 0.7), WHITE))
    return "".join(parts)


def headphones(cx, cy, size, sw=None):
    """The relaxation mode."""
    s = size / 2.0
    sw = _sw(size, sw)
    arc = "M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (fmt(cx - 0.62 * s), fmt(cy + 0.2 * s), fmt(cy - 0.05 * s),
                                             fmt(0.62 * s), fmt(0.62 * s), fmt(cx + 0.62 * s), fmt(cy - 0.05 * s),
                                             fmt(cy + 0.2 * s))
    parts = [_line(arc, sw, tint(VIOLET, 0.4), s * 0.14)]
    for side in (-1, 1):
        cup = rrect_d(cx + side * 0.62 * s - 0.22 * s, cy - 0.05 * s, 0.44 * s, 0.75 * s, 0.16 * s)
        parts.append(shaded(cup, VIOLET, sw))
    return "".join(parts)


def mirror_ball(cx, cy, size, sw=None):
    """The dance party: a mirror ball on its string, with twinkles."""
    s = size / 2.0
    sw = _sw(size, sw)
    r = 0.66 * s
    by = cy + 0.2 * s
    parts = [path("M%s %sV%s" % (fmt(cx), fmt(cy - 0.98 * s), fmt(by - r)), "none", **stroke_attrs(sw, INK))]
    parts.append(ball(cx, by, r, r, tint(VIOLET, 0.45), sw, shine=False))
    for k in (-0.5, 0, 0.5):
        parts.append(path("M%s %sQ%s %s %s %s" % (fmt(cx - r), fmt(by + k * r), fmt(cx), fmt(by + k * r + 0.12 * r),
                                                 fmt(cx + r), fmt(by + k * r)), "none",
                          **stroke_attrs(max(1.0, sw * 0.5), shade(VIOLET, 0.1))))
        parts.append(path("M%s %sQ%s %s %s %s" % (fmt(cx + k * r), fmt(by - r), fmt(cx + k * r * 1.35), fmt(by),
                                                 fmt(cx + k * r), fmt(by + r)), "none",
                          **stroke_attrs(max(1.0, sw * 0.5), shade(VIOLET, 0.1))))
    parts.append(outline(circle_d(cx, by, r), sw))
    parts.append(_hl(cx - 0.3 * r, by - 0.4 * r, 0.22 * r, 0.14 * r))
    for x, y, rr in ((0.72, -0.62, 0.2), (-0.75, -0.35, 0.14)):
        d = sparkle_d(cx + x * s, cy + y * s, rr * s)
        parts.append(path(d, GOLD) + outline(d, max(1.0, sw * 0.6)))
    return "".join(parts)


def trophy(cx, cy, size, sw=None):
    """The ranking page: a gold cup on a wooden foot."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = []
    for side in (-1, 1):
        h = "M%s %sH%sQ%s %s %s %s" % (fmt(cx + side * 0.42 * s), fmt(cy - 0.6 * s), fmt(cx + side * 0.78 * s),
                                       fmt(cx + side * 0.85 * s), fmt(cy + 0.05 * s), fmt(cx + side * 0.3 * s),
                                       fmt(cy + 0.05 * s))
        parts.append(_line(h, sw, GOLD, s * 0.1))
    cup = ("M%s %sH%sV%sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(cx - 0.48 * s), fmt(cy - 0.78 * s), fmt(cx + 0.48 * s), fmt(cy - 0.3 * s), fmt(cx + 0.48 * s),
        fmt(cy + 0.22 * s), fmt(cx), fmt(cy + 0.25 * s), fmt(cx - 0.48 * s), fmt(cy + 0.22 * s),
        fmt(cx - 0.48 * s), fmt(cy - 0.3 * s)))
    sh = "M%s %sH%sV%sQ%s %s %s %sZ" % (fmt(cx + 0.1 * s), fmt(cy - 0.78 * s), fmt(cx + 0.48 * s),
                                        fmt(cy - 0.3 * s), fmt(cx + 0.48 * s), fmt(cy + 0.22 * s), fmt(cx + 0.1 * s),
                                        fmt(cy + 0.25 * s))
    parts.append(shaded(cup, GOLD, sw, sh, ellipse_d(cx - 0.26 * s, cy - 0.5 * s, 0.08 * s, 0.18 * s)))
    parts.append(shaded(rrect_d(cx - 0.12 * s, cy + 0.22 * s, 0.24 * s, 0.3 * s, 0.05 * s), shade(GOLD, 0.15), sw))
    parts.append(shaded(rrect_d(cx - 0.5 * s, cy + 0.5 * s, s, 0.36 * s, 0.1 * s), EARTH, sw))
    star = star_d(cx, cy - 0.3 * s, 0.24 * s, 0.11 * s)
    parts.append(path(star, WHITE) + outline(star, max(1.0, sw * 0.5)))
    return "".join(parts)


def book(cx, cy, size, sw=None):
    """The book of monsters and achievements: open, with a star on the right page."""
    s = size / 2.0
    sw = _sw(size, sw)
    cover = ("M%s %sQ%s %s %s %sV%sQ%s %s %s %sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
        fmt(cx), fmt(cy - 0.5 * s), fmt(cx - 0.45 * s), fmt(cy - 0.78 * s), fmt(cx - 0.95 * s), fmt(cy - 0.6 * s),
        fmt(cy + 0.62 * s), fmt(cx - 0.45 * s), fmt(cy + 0.5 * s), fmt(cx), fmt(cy + 0.78 * s), fmt(cx + 0.45 * s),
        fmt(cy + 0.5 * s), fmt(cx + 0.95 * s), fmt(cy + 0.62 * s), fmt(cy - 0.6 * s), fmt(cx + 0.45 * s),
        fmt(cy - 0.78 * s), fmt(cx), fmt(cy - 0.5 * s)))
    parts = [shaded(cover, EARTH, sw)]
    for side, c in ((-1, CREAM), (1, shade(CREAM, 0.08))):
        pg = ("M%s %sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
            fmt(cx), fmt(cy - 0.44 * s), fmt(cx + side * 0.4 * s), fmt(cy - 0.66 * s), fmt(cx + side * 0.82 * s),
            fmt(cy - 0.52 * s), fmt(cy + 0.48 * s), fmt(cx + side * 0.4 * s), fmt(cy + 0.38 * s), fmt(cx),
            fmt(cy + 0.62 * s)))
        parts.append(path(pg, c) + outline(pg, max(1.0, sw * 0.8)))
    for k in range(3):
        y = cy - 0.25 * s + k * 0.25 * s
        parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(cx - 0.68 * s), fmt(y), fmt(cx - 0.4 * s), fmt(y - 0.06 * s),
                                                    fmt(cx - 0.14 * s), fmt(y + 0.03 * s)), max(1.0, sw * 0.5),
                             shade(CREAM, 0.3)))
    st = star_d(cx + 0.44 * s, cy, 0.26 * s, 0.12 * s)
    parts.append(path(st, GOLD) + outline(st, max(1.0, sw * 0.6)))
    return "".join(parts)


def question(cx, cy, size, sw=None):
    """Help: a white question mark."""
    return white_lettering("?", cx, cy, size * 0.9, outline_w=max(2.0, size * 0.08))


def hammer(cx, cy, size, sw=None):
    """Repair: a mallet with a sparkle."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = [_line("M%s %sL%s %s" % (fmt(cx - 0.1 * s), fmt(cy - 0.1 * s), fmt(cx + 0.62 * s), fmt(cy + 0.78 * s)),
                   sw, EARTH_LIGHT, s * 0.18)]
    head = rrect_d(-0.62 * s, -0.28 * s, 1.24 * s, 0.56 * s, 0.12 * s)
    parts.append(g([shaded(head, STONE, sw, rrect_d(-0.62 * s, 0.02 * s, 1.24 * s, 0.26 * s, 0.1 * s),
                           ellipse_d(-0.3 * s, -0.14 * s, 0.2 * s, 0.06 * s))],
                   translate(cx - 0.28 * s, cy - 0.32 * s) + " " + rotate(-40)))
    sp = sparkle_d(cx + 0.6 * s, cy - 0.62 * s, 0.28 * s)
    parts.append(path(sp, GOLD) + outline(sp, max(1.0, sw * 0.6)))
    return "".join(parts)


def broom(cx, cy, size, sw=None, facing=-1):
    """The broom, bristles towards `facing` (-1 left, 1 right)."""
    s = size / 2.0
    sw = _sw(size, sw)
    f = -facing
    parts = [_line("M%s %sL%s %s" % (fmt(cx + f * 0.8 * s), fmt(cy - 0.9 * s), fmt(cx + f * 0.05 * s), fmt(cy + 0.1 * s)),
                   sw, EARTH_LIGHT, s * 0.14)]
    bristles = poly_d([(cx + f * 0.2 * s, cy - 0.05 * s), (cx - f * 0.2 * s, cy + 0.25 * s),
                       (cx - f * 0.85 * s, cy + 0.9 * s), (cx + f * 0.25 * s, cy + 0.92 * s),
                       (cx + f * 0.4 * s, cy + 0.2 * s)])
    parts.append(shaded(bristles, GOLD, sw))
    for k in (0.25, 0.5, 0.75):
        x0, y0 = cx + f * (0.1 - 0.2 * k) * s, cy + (0.15 + 0.05 * k) * s
        x1 = cx + (f * 0.25 - (f * 0.25 + f * 0.85) * k) * s
        parts.append(outline("M%s %sL%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(cy + 0.86 * s)), max(1.0, sw * 0.5),
                             shade(GOLD, 0.3)))
    parts.append(_line("M%s %sL%s %s" % (fmt(cx + f * 0.22 * s), fmt(cy - 0.02 * s), fmt(cx - f * 0.18 * s),
                                         fmt(cy + 0.27 * s)), max(1.0, sw * 0.7), CORAL, s * 0.12))
    return "".join(parts)


def sweet_potato(cx, cy, size, sw=None, eyes="sleep"):
    """The sleep item: a drowsy sweet potato with a sprout."""
    s = size / 2.0
    sw = _sw(size, sw)
    purple = "#B2507F"
    body = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        fmt(cx - 0.9 * s), fmt(cy + 0.15 * s),
        fmt(cx - 0.95 * s), fmt(cy - 0.4 * s), fmt(cx - 0.2 * s), fmt(cy - 0.6 * s), fmt(cx + 0.35 * s), fmt(cy - 0.45 * s),
        fmt(cx + 0.95 * s), fmt(cy - 0.3 * s), fmt(cx + 1.0 * s), fmt(cy + 0.45 * s), fmt(cx + 0.3 * s), fmt(cy + 0.6 * s),
        fmt(cx - 0.3 * s), fmt(cy + 0.72 * s), fmt(cx - 0.85 * s), fmt(cy + 0.6 * s), fmt(cx - 0.9 * s), fmt(cy + 0.15 * s)))
    sprout = ("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (fmt(cx + 0.62 * s), fmt(cy - 0.36 * s), fmt(cx + 0.95 * s),
                                                   fmt(cy - 0.8 * s), fmt(cx + 0.72 * s), fmt(cy - 1.0 * s),
                                                   fmt(cx + 0.5 * s), fmt(cy - 0.75 * s), fmt(cx + 0.62 * s),
                                                   fmt(cy - 0.36 * s)))
    parts = [shaded(sprout, FROG, max(1.0, sw * 0.8))]
    parts.append(shaded(body, purple, sw, "M%s %sC%s %s %s %s %s %sZ" % (
        fmt(cx - 0.8 * s), fmt(cy + 0.45 * s), fmt(cx - 0.2 * s), fmt(cy + 0.7 * s), fmt(cx + 0.6 * s),
        fmt(cy + 0.55 * s), fmt(cx + 0.85 * s), fmt(cy + 0.1 * s)), ellipse_d(cx - 0.45 * s, cy - 0.25 * s, 0.2 * s, 0.08 * s)))
    for x in (-0.3, 0.25):
        ex, ey = cx + x * s, cy + 0.08 * s
        if eyes == "sleep":
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(ex - 0.14 * s), fmt(ey), fmt(ex), fmt(ey + 0.1 * s),
                                                        fmt(ex + 0.14 * s), fmt(ey)), max(1.0, sw * 0.8)))
        else:
            parts.append(path(circle_d(ex, ey, 0.07 * s), INK))
    parts.append(path(ellipse_d(cx - 0.52 * s, cy + 0.25 * s, 0.1 * s, 0.05 * s), "#FF8FA3", fill_opacity=0.85))
    parts.append(path(ellipse_d(cx + 0.48 * s, cy + 0.25 * s, 0.1 * s, 0.05 * s), "#FF8FA3", fill_opacity=0.85))
    return "".join(parts)


def check(cx, cy, size, sw=None):
    s = size / 2.0
    sw = _sw(size, sw)
    d = "M%s %sL%s %sL%s %s" % (fmt(cx - 0.7 * s), fmt(cy), fmt(cx - 0.2 * s), fmt(cy + 0.5 * s), fmt(cx + 0.75 * s),
                                fmt(cy - 0.55 * s))
    return _line(d, sw, LIME, s * 0.26)


def moon(cx, cy, size, sw=None):
    s = size / 2.0
    sw = _sw(size, sw)
    d = ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % (
        fmt(cx + 0.3 * s), fmt(cy - 0.85 * s), fmt(0.9 * s), fmt(0.9 * s), fmt(cx + 0.85 * s), fmt(cy + 0.35 * s),
        fmt(0.7 * s), fmt(0.7 * s), fmt(cx + 0.3 * s), fmt(cy - 0.85 * s)))
    return shaded(d, "#FFF1B8", sw)


def pointer(cx, cy, size, sw=None):
    """The tutorial's pointing hand, fingertip at the top middle of its box."""
    s = size / 2.0
    sw = _sw(size, sw)
    q = lambda x, y: "%s %s" % (fmt(cx + x * s), fmt(cy + y * s))
    d = ("M" + q(-0.16, -0.78) + "Q" + q(-0.16, -0.98) + " " + q(0.02, -0.98) + "Q" + q(0.2, -0.98) + " " +
         q(0.2, -0.78) + "V" + fmt(cy - 0.12 * s) + "Q" + q(0.4, -0.25) + " " + q(0.52, -0.1) + "Q" + q(0.72, -0.16) +
         " " + q(0.78, 0.02) + "Q" + q(0.95, 0.0) + " " + q(0.95, 0.22) + "V" + fmt(cy + 0.55 * s) + "Q" +
         q(0.95, 0.98) + " " + q(0.45, 0.98) + "H" + fmt(cx - 0.1 * s) + "Q" + q(-0.45, 0.98) + " " + q(-0.62, 0.62) +
         "L" + q(-0.92, 0.12) + "Q" + q(-0.98, -0.05) + " " + q(-0.8, -0.08) + "Q" + q(-0.66, -0.08) + " " +
         q(-0.55, 0.1) + "L" + q(-0.16, 0.4) + "Z")
    return shaded(d, CREAM, sw, None, ellipse_d(cx + 0.0, cy - 0.6 * s, 0.06 * s, 0.15 * s))
