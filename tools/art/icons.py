"""Small reusable icons, each drawn centred at (cx, cy) inside a size x size box.

Every function returns SVG elements as a string, so icons can be put on
buttons, plates and notices alike: frog_face, frog_coin, leaf, jewel, gear,
note, ticket, ore_heap, shield_swords, star, heart."""

import math

__all__ = ["frog_face", "frog_coin", "leaf", "jewel", "gear", "note", "ticket",
           "ore_heap", "shield_swords", "star", "heart", "back_arrow", "warning", "hourglass"]

from palette import (INK, FROG, FROG_DARK, LIME, GOLD, CORAL, VIOLET, CREAM, STONE,
                     EARTH, EARTH_LIGHT, SKY, SKY_LIGHT, WHITE, HIGHLIGHT_OPACITY, shade, tint)
from svg import (ball, circle_d, ellipse_d, fmt, g, ink_width, outline, path, poly_d,
                 rrect_d, shaded, smooth_d, sparkle_d, star_d, crescent_d, highlight_d,
                 stroke_attrs, translate, rotate)


def _sw(size, sw):
    return sw if sw is not None else ink_width(size)


def frog_face(cx, cy, size, sw=None, colour=FROG, blush=True, mood="smile"):
    """A frog's head: wide face, two eye bumps, a big smile. mood: smile/wink/happy."""
    s = size / 2.0
    sw = _sw(size, sw)
    fy = cy + s * 0.18
    parts = []
    # eye bumps sit behind the face
    for side in (-1, 1):
        ex, ey = cx + side * s * 0.46, cy - s * 0.42
        parts.append(ball(ex, ey, s * 0.36, s * 0.34, colour, sw, shine=False))
    parts.append(ball(cx, fy, s * 0.95, s * 0.68, colour, sw))
    # cover the bump outlines where they overlap the face
    parts.append(path(ellipse_d(cx, fy - s * 0.05, s * 0.8, s * 0.5), colour))
    parts.append(path(ellipse_d(cx + s * 0.18, fy + s * 0.32, s * 0.62, s * 0.28), shade(colour)))
    parts.append(path(ellipse_d(cx, fy + s * 0.12, s * 0.86, s * 0.38), colour))
    parts.append(path(ellipse_d(cx - s * 0.45, fy - s * 0.28, s * 0.22, s * 0.09),
                      WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    for side in (-1, 1):
        ex, ey = cx + side * s * 0.46, cy - s * 0.42
        parts.append(path(ellipse_d(ex, ey - s * 0.02, s * 0.25, s * 0.24), WHITE))
        if mood == "wink" and side == 1:
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(ex - s * 0.16), fmt(ey + s * 0.02),
                                                        fmt(ex), fmt(ey - s * 0.14),
                                                        fmt(ex + s * 0.16), fmt(ey + s * 0.02)), sw))
        elif mood == "happy":
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(ex - s * 0.15), fmt(ey + s * 0.05),
                                                        fmt(ex), fmt(ey - s * 0.13),
                                                        fmt(ex + s * 0.15), fmt(ey + s * 0.05)), sw))
        else:
            parts.append(path(ellipse_d(ex + s * 0.03, ey + s * 0.01, s * 0.14, s * 0.16), INK))
            parts.append(path(circle_d(ex - s * 0.02, ey - s * 0.05, s * 0.05), WHITE))
    parts.append(outline(ellipse_d(cx, fy, s * 0.95, s * 0.68), sw))
    # smile
    parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(cx - s * 0.42), fmt(fy + s * 0.06),
                                                fmt(cx), fmt(fy + s * 0.46),
                                                fmt(cx + s * 0.42), fmt(fy + s * 0.06)), sw))
    if blush:
        for side in (-1, 1):
            parts.append(path(ellipse_d(cx + side * s * 0.62, fy + s * 0.12, s * 0.15, s * 0.08),
                              "#FF8FA3", fill_opacity=0.85))
    return "".join(parts)


def frog_coin(cx, cy, size, sw=None):
    """A gold coin stamped with a little frog face."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = [ball(cx, cy, s * 0.94, s * 0.94, GOLD, sw)]
    parts.append(outline(circle_d(cx, cy, s * 0.66), max(1.0, sw * 0.55), shade(GOLD, 0.35)))
    # a simple frog mark: two eye dots and a smile, in the coin's dark tone
    dark = shade(GOLD, 0.45)
    for side in (-1, 1):
        parts.append(path(circle_d(cx + side * s * 0.24, cy - s * 0.14, s * 0.12), dark))
    parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(cx - s * 0.3), fmt(cy + s * 0.1), fmt(cx),
                                                fmt(cy + s * 0.42), fmt(cx + s * 0.3), fmt(cy + s * 0.1)),
                         max(1.2, sw * 0.7), dark))
    return "".join(parts)


def leaf(cx, cy, size, sw=None, colour=LIME):
    """A plump leaf, tip to the upper right, with a vein."""
    s = size / 2.0
    sw = _sw(size, sw)
    tip = (cx + s * 0.85, cy - s * 0.75)
    base = (cx - s * 0.7, cy + s * 0.7)
    d = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        fmt(base[0]), fmt(base[1]),
        fmt(cx - s * 1.0), fmt(cy - s * 0.4), fmt(cx + s * 0.1), fmt(cy - s * 0.95), fmt(tip[0]), fmt(tip[1]),
        fmt(cx + s * 0.95), fmt(cy + s * 0.1), fmt(cx + s * 0.2), fmt(cy + s * 0.9), fmt(base[0]), fmt(base[1]))
    shadow = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        fmt(base[0]), fmt(base[1]), fmt(cx + s * 0.1), fmt(cy + s * 0.1), fmt(cx + s * 0.5),
        fmt(cy - s * 0.3), fmt(tip[0]), fmt(tip[1]),
        fmt(cx + s * 0.95), fmt(cy + s * 0.1), fmt(cx + s * 0.2), fmt(cy + s * 0.9), fmt(base[0]), fmt(base[1]))
    hl = ellipse_d(cx - s * 0.3, cy - s * 0.2, s * 0.22, s * 0.1)
    parts = [shaded(d, colour, 0, shadow, None)]
    parts.append(g(path(hl, WHITE, fill_opacity=HIGHLIGHT_OPACITY), rotate(-45, cx - s * 0.3, cy - s * 0.2)))
    parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(base[0] - s * 0.15), fmt(base[1] + s * 0.15),
                                                fmt(cx - s * 0.05), fmt(cy - s * 0.05),
                                                fmt(tip[0] - s * 0.3), fmt(tip[1] + s * 0.3)),
                         max(1.0, sw * 0.7), shade(colour, 0.45)))
    parts.append(outline(d, sw))
    return "".join(parts)


def jewel(cx, cy, size, sw=None, colour=SKY):
    """A cut gem: flat table on top, pointed bottom, facets."""
    s = size / 2.0
    sw = _sw(size, sw)
    top = cy - s * 0.55
    mid = cy - s * 0.15
    pts = [(cx - s * 0.5, top), (cx + s * 0.5, top), (cx + s * 0.92, mid),
           (cx, cy + s * 0.88), (cx - s * 0.92, mid)]
    d = poly_d(pts)
    parts = [path(d, colour)]
    parts.append(path(poly_d([(cx + s * 0.22, mid), (cx + s * 0.92, mid), (cx, cy + s * 0.88)]), shade(colour)))
    parts.append(path(poly_d([(cx - s * 0.5, top), (cx - s * 0.2, top), (cx - s * 0.45, mid), (cx - s * 0.92, mid)]),
                      WHITE, fill_opacity=0.5))
    fw = max(1.0, sw * 0.55)
    dark = shade(colour, 0.4)
    parts.append(outline("M%s %sH%s" % (fmt(cx - s * 0.92), fmt(mid), fmt(cx + s * 0.92)), fw, dark))
    parts.append(outline(poly_d([(cx - s * 0.5, top), (cx - s * 0.22, mid), (cx, cy + s * 0.88)], False), fw, dark))
    parts.append(outline(poly_d([(cx + s * 0.5, top), (cx + s * 0.22, mid), (cx, cy + s * 0.88)], False), fw, dark))
    parts.append(outline(poly_d([(cx - s * 0.22, mid), (cx, top), (cx + s * 0.22, mid)], False), fw, dark))
    parts.append(path(sparkle_d(cx + s * 0.55, cy - s * 0.72, s * 0.28), WHITE))
    parts.append(outline(d, sw))
    return "".join(parts)


def gear_d(cx, cy, r_out, r_in, teeth=8, hole=0.0):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def gear(cx, cy, size, sw=None, colour=STONE):
    """A chunky cog with a cream hub."""
    s = size / 2.0
    sw = _sw(size, sw)
    d = gear_d(cx, cy, s * 0.95, s * 0.72, 8)
    parts = [path(d, colour)]
    parts.append(path(crescent_d(cx, cy, s * 0.9, s * 0.9, 0.3), shade(colour)))
    parts.append(path(highlight_d(cx, cy, s * 0.8, s * 0.8), WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    parts.append(outline(d, sw))
    parts.append(ball(cx, cy, s * 0.34, s * 0.34, CREAM, sw, shine=False))
    return "".join(parts)


def note(cx, cy, size, sw=None, colour=VIOLET):
    """A beamed pair of eighth notes."""
    s = size / 2.0
    sw = _sw(size, sw)
    h1 = (cx - s * 0.45, cy + s * 0.55)
    h2 = (cx + s * 0.5, cy + s * 0.4)
    stem_top_l = cy - s * 0.7
    stem_top_r = cy - s * 0.85
    beam = poly_d([(h1[0] + s * 0.2, stem_top_l), (h2[0] + s * 0.2, stem_top_r),
                   (h2[0] + s * 0.2, stem_top_r + s * 0.32), (h1[0] + s * 0.2, stem_top_l + s * 0.32)])
    parts = []
    for hx, hy, top in ((h1[0], h1[1], stem_top_l), (h2[0], h2[1], stem_top_r)):
        stem = rrect_d(hx + s * 0.1, top, s * 0.13, hy - top, s * 0.05)
        parts.append(path(stem, colour))
        parts.append(outline(stem, sw))
    parts.append(path(beam, colour))
    parts.append(outline(beam, sw))
    for hx, hy, _ in ((h1[0], h1[1], 0), (h2[0], h2[1], 0)):
        parts.append(g(ball(0, 0, s * 0.3, s * 0.22, colour, sw), translate(hx, hy) + " rotate(-20)"))
    return "".join(parts)


def ticket_d(x, y, w, h, notch):
    """A ticket outline: rectangle with rounded corners and a half-round notch on each end."""
    r = min(4.0, h * 0.15)
    my = y + h / 2.0
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 0 %s %sV%sA%s %s 0 0 1 %s %sH%s"
            "A%s %s 0 0 1 %s %sV%sA%s %s 0 0 0 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
                fmt(x + r), fmt(y), fmt(x + w - r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
                fmt(my - notch), fmt(notch), fmt(notch), fmt(x + w), fmt(my + notch),
                fmt(y + h - r), fmt(r), fmt(r), fmt(x + w - r), fmt(y + h), fmt(x + r),
                fmt(r), fmt(r), fmt(x), fmt(y + h - r), fmt(my + notch), fmt(notch), fmt(notch),
                fmt(x), fmt(my - notch), fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y)))


def ticket(cx, cy, size, sw=None, colour=CORAL, tilt=-12):
    """A party ticket with a perforation and a music note."""
    s = size / 2.0
    sw = _sw(size, sw)
    w, h = s * 1.8, s * 1.15
    x, y = cx - w / 2, cy - h / 2
    d = ticket_d(x, y, w, h, h * 0.16)
    parts = [path(d, colour)]
    parts.append(path(rrect_d(x, y + h * 0.72, w, h * 0.28, 3), shade(colour)))
    parts.append(path(rrect_d(x + w * 0.12, y + h * 0.12, w * 0.5, h * 0.12, h * 0.06), WHITE,
                      fill_opacity=HIGHLIGHT_OPACITY))
    px = x + w * 0.68
    for i in range(5):
        yy = y + h * (0.14 + i * 0.18)
        parts.append(path(rrect_d(px - 0.9, yy, 1.8, h * 0.09, 0.9), CREAM))
    parts.append(outline(d, sw))
    parts.append(path(star_d(x + w * 0.84, cy, s * 0.2, s * 0.09), GOLD))
    parts.append(outline(star_d(x + w * 0.84, cy, s * 0.2, s * 0.09), max(1.0, sw * 0.5)))
    nx, ny = x + w * 0.34, cy + h * 0.05
    parts.append(note(nx, ny, h * 0.8, max(1.0, sw * 0.6), CREAM))
    return g(parts, rotate(tilt, cx, cy))


def ore_chunk(cx, cy, r, colour, sw, seed=0):
    """One faceted lump of ore."""
    import random
    rnd = random.Random(seed)
    n = 7
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        rr = r * rnd.uniform(0.82, 1.05)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.85))
    d = poly_d(pts)
    parts = [path(d, colour)]
    lo = [p for p in pts if p[0] + p[1] > cx + cy]
    parts.append(path(poly_d([(cx + r * 0.1, cy + r * 0.05)] + sorted(lo, key=lambda p: math.atan2(p[1] - cy, p[0] - cx))),
                      shade(colour)))
    parts.append(path(poly_d([(cx - r * 0.55, cy - r * 0.15), (cx - r * 0.2, cy - r * 0.6), (cx, cy - r * 0.3)]),
                      WHITE, fill_opacity=0.45))
    parts.append(outline(d, sw))
    return "".join(parts)


def ore_heap(cx, cy, size, sw=None):
    """A little heap of ore: grey rock, copper, gold and a blue gem."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = [path(ellipse_d(cx, cy + s * 0.78, s * 0.9, s * 0.16), INK, fill_opacity=0.18)]
    parts.append(ore_chunk(cx - s * 0.45, cy + s * 0.32, s * 0.42, STONE, sw, 1))
    parts.append(ore_chunk(cx + s * 0.45, cy + s * 0.34, s * 0.42, "#D9844A", sw, 2))
    parts.append(ore_chunk(cx, cy - s * 0.12, s * 0.46, GOLD, sw, 3))
    parts.append(jewel(cx + s * 0.05, cy + s * 0.42, s * 0.6, max(1.0, sw * 0.8), SKY))
    parts.append(path(sparkle_d(cx - s * 0.6, cy - s * 0.55, s * 0.22), WHITE))
    parts.append(outline(sparkle_d(cx - s * 0.6, cy - s * 0.55, s * 0.22), 1.0))
    return "".join(parts)


def sword(cx, cy, length, angle, sw, blade="#DDE5EC"):
    """A short sword pointing along `angle` degrees (0 = up), hilt at (cx, cy) + length/2 downwards."""
    L = length
    w = L * 0.12
    parts = []
    blade_d = poly_d([(-w / 2, L * 0.2), (-w / 2, -L * 0.38), (0, -L * 0.5), (w / 2, -L * 0.38), (w / 2, L * 0.2)])
    parts.append(path(blade_d, blade))
    parts.append(path(poly_d([(0, -L * 0.5), (w / 2, -L * 0.38), (w / 2, L * 0.2), (0, L * 0.2)]), shade(blade, 0.18)))
    parts.append(outline(blade_d, sw))
    guard = rrect_d(-L * 0.17, L * 0.18, L * 0.34, L * 0.09, L * 0.04)
    parts.append(path(guard, GOLD))
    parts.append(outline(guard, sw))
    grip = rrect_d(-w * 0.45, L * 0.27, w * 0.9, L * 0.17, w * 0.3)
    parts.append(path(grip, EARTH))
    parts.append(outline(grip, sw))
    parts.append(ball(0, L * 0.48, w * 0.65, w * 0.65, GOLD, sw, shine=False))
    return g(parts, translate(cx, cy) + " " + rotate(angle))


def shield_swords(cx, cy, size, sw=None):
    """Honour: two crossed swords behind a round-topped shield with a star."""
    s = size / 2.0
    sw = _sw(size, sw)
    parts = [sword(cx, cy + s * 0.05, s * 2.0, -45, sw), sword(cx, cy + s * 0.05, s * 2.0, 45, sw)]
    top, bot = cy - s * 0.5, cy + s * 0.7
    hw = s * 0.5
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(cx - hw), fmt(top + s * 0.1),
        fmt(cx), fmt(top - s * 0.12), fmt(cx + hw), fmt(top + s * 0.1),
        fmt(cx + hw), fmt(cy + s * 0.35), fmt(cx), fmt(bot),
        fmt(cx - hw), fmt(cy + s * 0.35), fmt(cx - hw), fmt(top + s * 0.1),
        fmt(cx - hw), fmt(top + s * 0.1), fmt(cx - hw), fmt(top + s * 0.1))
    right = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(cx), fmt(top - s * 0.01), fmt(cx + hw * 0.5), fmt(top - s * 0.01), fmt(cx + hw), fmt(top + s * 0.1),
        fmt(cx + hw), fmt(cy + s * 0.35), fmt(cx), fmt(bot))
    parts.append(path(d, CORAL))
    parts.append(path(right, shade(CORAL)))
    parts.append(outline(d, sw))
    parts.append(path(star_d(cx, cy + s * 0.04, s * 0.34, s * 0.15), GOLD))
    parts.append(outline(star_d(cx, cy + s * 0.04, s * 0.34, s * 0.15), max(1.0, sw * 0.6)))
    parts.append(path(ellipse_d(cx - hw * 0.5, top + s * 0.18, s * 0.12, s * 0.07), WHITE, fill_opacity=0.5))
    return "".join(parts)


def star(cx, cy, size, sw=None, colour=GOLD):
    """A plump five-pointed star, lower right arms in shadow."""
    s = size / 2.0
    sw = _sw(size, sw)
    ro, ri, yc = s * 0.98, s * 0.47, cy + s * 0.06
    pt = lambda r, a: (cx + r * math.cos(math.radians(a)), yc + r * math.sin(math.radians(a)))
    d = star_d(cx, yc, ro, ri)
    sh = poly_d([(cx, yc), pt(ro, -18), pt(ri, 18), pt(ro, 54), pt(ri, 90)])
    hl = ellipse_d(cx - s * 0.22, yc - s * 0.22, s * 0.16, s * 0.09)
    return shaded(d, colour, sw, sh, hl)


def heart(cx, cy, size, sw=None, colour=CORAL):
    s = size / 2.0
    sw = _sw(size, sw)
    d = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        fmt(cx), fmt(cy + s * 0.85),
        fmt(cx - s * 1.3), fmt(cy - s * 0.1), fmt(cx - s * 0.5), fmt(cy - s * 1.0), fmt(cx), fmt(cy - s * 0.4),
        fmt(cx + s * 0.5), fmt(cy - s * 1.0), fmt(cx + s * 1.3), fmt(cy - s * 0.1), fmt(cx), fmt(cy + s * 0.85))
    hl = ellipse_d(cx - s * 0.45, cy - s * 0.35, s * 0.18, s * 0.1)
    return shaded(d, colour, sw, None, hl)


def back_arrow(cx, cy, size, sw=None, colour=CREAM):
    """A chunky arrow curling back to the left (leave, go back)."""
    s = size / 2.0
    sw = _sw(size, sw)
    d = ("M%s %sL%s %sL%s %sL%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ" % (
        fmt(cx - s * 0.95), fmt(cy - s * 0.2), fmt(cx - s * 0.2), fmt(cy - s * 0.85),
        fmt(cx - s * 0.2), fmt(cy - s * 0.5), fmt(cx + s * 0.1), fmt(cy - s * 0.5),
        fmt(cx + s * 0.95), fmt(cy - s * 0.5), fmt(cx + s * 0.9), fmt(cy + s * 0.25),
        fmt(cx + s * 0.85), fmt(cy + s * 0.9), fmt(cx + s * 0.05), fmt(cy + s * 0.85),
        fmt(cx + s * 0.5), fmt(cy + s * 0.45), fmt(cx + s * 0.5), fmt(cy + s * 0.15),
        fmt(cx - s * 0.2), fmt(cy + s * 0.15)))
    d = d[:-1] + "L%s %sZ" % (fmt(cx - s * 0.2), fmt(cy + s * 0.45))
    hl = ellipse_d(cx - s * 0.15, cy - s * 0.38, s * 0.3, s * 0.07)
    return shaded(d, colour, sw, None, hl)


def warning(cx, cy, size, sw=None, colour=GOLD):
    """A rounded warning triangle with an exclamation mark."""
    s = size / 2.0
    sw = _sw(size, sw)
    top, bot = cy - s * 0.85, cy + s * 0.75
    d = ("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        fmt(cx - s * 0.12), fmt(top + s * 0.1), fmt(cx), fmt(top - s * 0.08), fmt(cx + s * 0.12), fmt(top + s * 0.1),
        fmt(cx + s * 0.92), fmt(bot - s * 0.12), fmt(cx + s * 1.0), fmt(bot + s * 0.02), fmt(cx + s * 0.8), fmt(bot),
        fmt(cx - s * 0.8), fmt(bot), fmt(cx - s * 1.0), fmt(bot + s * 0.02), fmt(cx - s * 0.92), fmt(bot - s * 0.12)))
    parts = [shaded(d, colour, sw, None, None)]
    bar = rrect_d(cx - s * 0.11, cy - s * 0.4, s * 0.22, s * 0.62, s * 0.11)
    parts.append(path(bar, INK))
    parts.append(path(circle_d(cx, cy + s * 0.45, s * 0.13), INK))
    return "".join(parts)


def hourglass(cx, cy, size, sw=None, colour=SKY_LIGHT):
    """An hourglass with gold caps, sand running down."""
    s = size / 2.0
    sw = _sw(size, sw)
    glass = ("M%s %sQ%s %s %s %sQ%s %s %s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(cx - s * 0.55), fmt(cy - s * 0.75), fmt(cx - s * 0.55), fmt(cy - s * 0.15), fmt(cx - s * 0.1), fmt(cy),
        fmt(cx - s * 0.55), fmt(cy + s * 0.15), fmt(cx - s * 0.55), fmt(cy + s * 0.75),
        fmt(cx + s * 0.55), fmt(cy + s * 0.75), fmt(cx + s * 0.55), fmt(cy + s * 0.15), fmt(cx + s * 0.1), fmt(cy),
        fmt(cx + s * 0.55), fmt(cy - s * 0.15), fmt(cx + s * 0.55), fmt(cy - s * 0.75)))
    parts = [path(glass, colour)]
    parts.append(path("M%s %sQ%s %s %s %sZ" % (fmt(cx - s * 0.42), fmt(cy + s * 0.72), fmt(cx), fmt(cy + s * 0.2),
                                               fmt(cx + s * 0.42), fmt(cy + s * 0.72)), GOLD))
    parts.append(path("M%s %sQ%s %s %s %sZ" % (fmt(cx - s * 0.38), fmt(cy - s * 0.45), fmt(cx), fmt(cy - s * 0.05),
                                               fmt(cx + s * 0.38), fmt(cy - s * 0.45)), GOLD))
    parts.append(outline("M%s %sV%s" % (fmt(cx), fmt(cy - s * 0.05), fmt(cy + s * 0.5)), max(1.0, sw * 0.6), shade(GOLD, 0.2)))
    parts.append(outline(glass, sw))
    for y in (cy - s * 0.85, cy + s * 0.7):
        cap = rrect_d(cx - s * 0.7, y, s * 1.4, s * 0.17, s * 0.08)
        parts.append(path(cap, EARTH_LIGHT))
        parts.append(outline(cap, sw))
    return "".join(parts)
