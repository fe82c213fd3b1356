"""Scenery and characters shared by the backdrops and title pictures: clouds,
hills, trees, pond things, grass and flowers, the pickaxe and the frog miner.

Each function returns SVG elements as a string. Pieces drawn at a scale k
divide their outline by k, so outlines keep the weight asked for."""

import math
import random

from palette import (INK, FROG, FROG_DARK, LIME, SKY, SKY_LIGHT, EARTH, EARTH_LIGHT, STONE,
                     GOLD, CORAL, VIOLET, CREAM, WHITE, HIGHLIGHT_OPACITY, mix, shade, tint)
from svg import (ball, circle_d, crescent_d, ellipse_d, fmt, g, highlight_d, outline, path,
                 poly_d, rrect_d, shaded, smooth_d, sparkle_d, star_d, stroke_attrs, translate)

SOFT_INK = mix(INK, SKY, 0.45)      # outlines of far scenery, so it stays behind the sprites


def union(circles, fill, sw, stroke=INK, shadow=None, shine=True):
    """Overlapping circles/ellipses (cx, cy, rx, ry) as one outlined blob: stroked
    copies underneath, fills on top, so only the outer edge shows an outline."""
    parts = []
    if sw:
        for cx, cy, rx, ry in circles:
            parts.append(path(ellipse_d(cx, cy, rx, ry), stroke, **stroke_attrs(sw * 2, stroke)))
    for cx, cy, rx, ry in circles:
        parts.append(path(ellipse_d(cx, cy, rx, ry), fill))
    if shadow:
        for cx, cy, rx, ry in circles:
            parts.append(path(crescent_d(cx, cy, rx, ry, 0.3), shadow))
        # relight the upper parts that the crescents of lower circles darkened
        for cx, cy, rx, ry in circles:
            parts.append(path(ellipse_d(cx - rx * 0.12, cy - ry * 0.2, rx * 0.72, ry * 0.62), fill))
    if shine:
        cx, cy, rx, ry = min(circles, key=lambda c: c[0] + c[1] - c[2])
        parts.append(path(highlight_d(cx, cy, rx, ry, 1.1), WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    return "".join(parts)


def cloud(cx, cy, w, sw=2, stroke=SOFT_INK, fill=WHITE, shade_colour=SKY_LIGHT):
    """A flat-bottomed fluffy cloud about w wide."""
    s = w / 100.0
    blobs = [(cx - 30 * s, cy + 6 * s, 22 * s, 17 * s), (cx - 6 * s, cy - 8 * s, 28 * s, 26 * s),
             (cx + 22 * s, cy + 0 * s, 22 * s, 20 * s), (cx + 38 * s, cy + 10 * s, 13 * s, 11 * s),
             (cx, cy + 12 * s, 44 * s, 10 * s)]
    parts = [union(blobs, fill, sw, stroke, shine=False)]
    parts.append(path(ellipse_d(cx + 4 * s, cy + 15 * s, 38 * s, 5 * s), shade_colour))
    return "".join(parts)


def hill_band(w, base_y, peaks, fill, sw=2, stroke=SOFT_INK, bottom=None, rim=None, seed=0):
    """A band of rolling hills across width w: peaks is a list of (x, y) tops."""
    pts = [(-20, base_y)] + list(peaks) + [(w + 20, base_y)]
    top = smooth_d(pts, closed=False)
    bottom = bottom if bottom is not None else base_y + 400
    d = top + "L%s %sL%s %sZ" % (fmt(w + 20), fmt(bottom), fmt(-20), fmt(bottom))
    parts = [path(d, fill)]
    if rim:
        parts.append(path(top, "none", **stroke_attrs(sw * 3, rim), transform=translate(0, sw * 2)))
    if sw:
        parts.append(path(top, "none", **stroke_attrs(sw, stroke)))
    return "".join(parts)


def tree(x, base_y, h, sw=2.5, stroke=INK, leaf=FROG, seed=1):
    """A round-crowned tree standing on (x, base_y), h tall."""
    rnd = random.Random(seed)
    s = h / 100.0
    trunk = "M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        fmt(x - 7 * s), fmt(base_y), fmt(x - 4 * s), fmt(base_y - 25 * s), fmt(x - 5 * s), fmt(base_y - 45 * s),
        fmt(x + 5 * s), fmt(base_y - 45 * s), fmt(x + 4 * s), fmt(base_y - 25 * s), fmt(x + 8 * s), fmt(base_y))
    parts = [shaded(trunk, EARTH, sw, None, None)]
    crown = [(x, base_y - 68 * s, 30 * s, 27 * s)]
    for dx, dy, r in ((-24, -52, 20), (24, -54, 21), (-12, -84, 20), (14, -86, 19), (0, -50, 22)):
        r *= rnd.uniform(0.92, 1.08)
        crown.append((x + dx * s, base_y + dy * s, r * s, r * s * 0.92))
    parts.append(union(crown, leaf, sw, stroke, shadow=shade(leaf, 0.2)))
    return "".join(parts)


def bush(cx, base_y, w, sw=2.5, stroke=INK, fill=FROG, seed=2):
    rnd = random.Random(seed)
    s = w / 100.0
    blobs = []
    for dx, r in ((-32, 20), (-10, 28), (16, 26), (36, 18)):
        r *= rnd.uniform(0.9, 1.1)
        blobs.append((cx + dx * s, base_y - r * s * 0.8, r * s, r * s * 0.85))
    return union(blobs, fill, sw, stroke, shadow=shade(fill, 0.2))


def lily_pad(cx, cy, rx, sw=2, fill=FROG, flower=False, angle=0):
    """A round leaf floating flat, with its notch, veins and maybe a flower."""
    ry = rx * 0.42
    notch = math.radians(angle)
    a1, a2 = notch - 0.32, notch + 0.32
    p1 = (cx + rx * math.cos(a1), cy + ry * math.sin(a1))
    p2 = (cx + rx * math.cos(a2), cy + ry * math.sin(a2))
    d = "M%s %sL%s %sL%s %sA%s %s 0 1 0 %s %sZ" % (
        fmt(cx), fmt(cy), fmt(p1[0]), fmt(p1[1]), fmt(p1[0]), fmt(p1[1]),
        fmt(rx), fmt(ry), fmt(p2[0]), fmt(p2[1]))
    parts = [path(ellipse_d(cx + 2, cy + 3, rx, ry), shade(SKY, 0.25), fill_opacity=0.6)]
    parts.append(shaded(d, fill, sw, None, ellipse_d(cx - rx * 0.4, cy - ry * 0.35, rx * 0.25, ry * 0.18)))
    vein = shade(fill, 0.25)
    for a in (notch + 1.4, notch + 2.4, notch + 3.3, notch + 4.2, notch + 5.0):
        parts.append(outline("M%s %sL%s %s" % (fmt(cx), fmt(cy), fmt(cx + rx * 0.7 * math.cos(a)),
                                              fmt(cy + ry * 0.7 * math.sin(a))), max(1.0, sw * 0.5), vein))
    if flower:
        parts.append(lotus(cx - rx * 0.25, cy - ry * 0.2, rx * 0.5, sw))
    return "".join(parts)


def lotus(cx, cy, w, sw=2):
    pink = mix(CORAL, "#FF9EC4", 0.6)
    parts = []
    for ang, dx in ((-40, -0.32), (40, 0.32), (-15, -0.12), (15, 0.12), (0, 0)):
        px, py = cx + dx * w, cy - 0.18 * w
        petal = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            fmt(cx), fmt(cy), fmt(px - 0.22 * w), fmt(py - 0.05 * w), fmt(px + dx * 0.3 * w), fmt(py - 0.42 * w),
            fmt(px + 0.22 * w), fmt(py - 0.05 * w), fmt(cx), fmt(cy))
        parts.append(shaded(petal, pink if dx else tint(pink, 0.45), sw, None, None))
    parts.append(path(circle_d(cx, cy - 0.12 * w, 0.08 * w), GOLD))
    return "".join(parts)


def reeds(x, base_y, h, sw=2, seed=3, n=4):
    """A clump of reeds with two cattails."""
    rnd = random.Random(seed)
    parts = []
    for i in range(n):
        dx = (i - (n - 1) / 2.0) * h * 0.09
        top_x = x + dx * 2.2 + rnd.uniform(-3, 3)
        top_y = base_y - h * rnd.uniform(0.7, 1.0)
        blade = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            fmt(x + dx - 3), fmt(base_y), fmt(x + dx - 1), fmt((base_y + top_y) / 2), fmt(top_x), fmt(top_y),
            fmt(x + dx + 3), fmt((base_y + top_y) / 2), fmt(x + dx + 4), fmt(base_y))
        parts.append(shaded(blade, FROG if i % 2 else mix(FROG, LIME, 0.4), sw, None, None))
    for i, k in enumerate((0.95, 0.8)):
        sx = x + (i * 2 - 1) * h * 0.06
        ty = base_y - h * k
        parts.append(outline("M%s %sL%s %s" % (fmt(sx), fmt(base_y), fmt(sx + (i * 2 - 1) * 2), fmt(ty)), sw, INK))
        parts.append(outline("M%s %sL%s %s" % (fmt(sx), fmt(base_y), fmt(sx + (i * 2 - 1) * 2), fmt(ty)),
                             max(1.0, sw * 0.5), FROG_DARK))
        cat = rrect_d(sx + (i * 2 - 1) * 2 - h * 0.035, ty - h * 0.02, h * 0.07, h * 0.22, h * 0.035)
        parts.append(shaded(cat, EARTH, sw, None, None))
    return "".join(parts)


def grass_tuft(x, base_y, h, fill=FROG, sw=2, stroke=INK):
    d = ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(x - h * 0.55), fmt(base_y),
        fmt(x - h * 0.5), fmt(base_y - h * 0.5), fmt(x - h * 0.75), fmt(base_y - h * 0.85),
        fmt(x - h * 0.2), fmt(base_y - h * 0.5), fmt(x - h * 0.05), fmt(base_y - h * 1.1),
        fmt(x + h * 0.15), fmt(base_y - h * 0.5), fmt(x + h * 0.7), fmt(base_y - h * 0.8),
        fmt(x + h * 0.45), fmt(base_y - h * 0.4), fmt(x + h * 0.55), fmt(base_y),
        fmt(x), fmt(base_y + 1), fmt(x - h * 0.55), fmt(base_y)))
    return shaded(d, fill, sw, None, None, stroke=stroke)


def flower(cx, cy, r, petal=WHITE, centre=GOLD, sw=1.5, stroke=INK):
    parts = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        parts.append(path(circle_d(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.45), stroke,
                          **stroke_attrs(sw * 2, stroke)))
    for i in range(5):
        a = math.radians(-90 + i * 72)
        parts.append(path(circle_d(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.45), petal))
    parts.append(path(circle_d(cx, cy, r * 0.34), centre))
    parts.append(outline(circle_d(cx, cy, r * 0.34), sw * 0.7, stroke))
    return "".join(parts)


def pebble(cx, cy, rx, ry, fill=STONE, sw=2, stroke=INK):
    return ball(cx, cy, rx, ry, fill, sw, depth=0.35) if sw else path(ellipse_d(cx, cy, rx, ry), fill)


def pickaxe(x1, y1, x2, y2, sw=3, head=STONE):
    """A pickaxe whose handle runs from (x1, y1) (grip end) to (x2, y2) (head)."""
    L = math.hypot(x2 - x1, y2 - y1)
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    w = L * 0.07
    parts = []
    handle = rrect_d(-w * 0.2, -w / 2, L + w * 0.4, w, w / 2)
    parts.append(path(handle, EARTH_LIGHT))
    parts.append(path(rrect_d(-w * 0.2, 0, L + w * 0.4, w / 2, w / 4), EARTH))
    parts.append(outline(handle, sw))
    grip = rrect_d(-w * 0.3, -w * 0.62, L * 0.28, w * 1.24, w * 0.5)
    parts.append(path(grip, CORAL))
    parts.append(path(rrect_d(-w * 0.3, 0, L * 0.28, w * 0.62, w * 0.3), shade(CORAL)))
    parts.append(outline(grip, sw))
    # the pick: a curved blade across the handle's end
    hl = L * 0.4
    blade = ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(L - w * 1.6), fmt(-hl), fmt(L + w * 1.6), fmt(-hl * 0.45), fmt(L + w * 1.5), fmt(0),
        fmt(L + w * 1.6), fmt(hl * 0.45), fmt(L - w * 1.6), fmt(hl),
        fmt(L - w * 0.2), fmt(hl * 0.4), fmt(L - w * 0.9), fmt(0),
        fmt(L - w * 0.2), fmt(-hl * 0.4), fmt(L - w * 1.6), fmt(-hl)))
    parts.append(path(blade, head))
    parts.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(L + w * 1.5), fmt(0), fmt(L + w * 1.6), fmt(hl * 0.45), fmt(L - w * 1.6), fmt(hl),
        fmt(L - w * 0.2), fmt(hl * 0.4), fmt(L - w * 0.9), fmt(0)), shade(head, 0.25)))
    parts.append(path("M%s %sQ%s %s %s %s" % (fmt(L - w * 1.1), fmt(-hl * 0.82), fmt(L + w * 0.9),
                                              fmt(-hl * 0.4), fmt(L + w * 0.9), fmt(-hl * 0.08)),
                      "none", **stroke_attrs(w * 0.4, WHITE), stroke_opacity=0.55))
    parts.append(outline(blade, sw))
    band = rrect_d(L - w * 0.9, -w * 1.0, w * 1.8, w * 2.0, w * 0.5)
    parts.append(path(band, GOLD))
    parts.append(outline(band, sw))
    return g(parts, translate(x1, y1) + " rotate(%s)" % fmt(ang))


def frog_miner(x, y, h, sw=4, body=FROG, facing=1, mood="smile", tool=True):
    """A sitting frog in a miner's helmet holding a pickaxe over its shoulder.
    (x, y) is the middle of its feet line; h is its height with the helmet."""
    k = h / 130.0
    s = sw / k
    parts = []
    belly = mix(LIME, CREAM, 0.55)
    dark = shade(body, 0.2)
    if tool:
        parts.append(pickaxe(14, 40, 52, -66, s))
    # back foot and thigh
    parts.append(ball(-30, 30, 24, 20, body, s, shine=False))
    parts.append(shaded(ellipse_d(-30, 47, 24, 7), body, s, None, None))
    # body
    parts.append(ball(0, 14, 38, 36, body, s))
    parts.append(path(ellipse_d(2, 24, 24, 22), belly))
    parts.append(path(crescent_d(2, 24, 24, 22, 0.3), shade(belly, 0.12)))
    # front foot
    parts.append(shaded(ellipse_d(8, 48, 22, 6.5), body, s, None, None))
    for tx in (14, 22, 30):
        parts.append(ball(tx, 50, 4, 3.6, body, s * 0.7, shine=False))
    # head
    parts.append(ball(0, -24, 48, 32, body, s, depth=0.2, shine=False))
    # helmet behind the eyes
    helmet = "M%s %sA30 24 0 0 1 %s %sZ" % (fmt(-30), fmt(-48), fmt(30), fmt(-48))
    parts.append(shaded(helmet, GOLD, s, "M30 -48A30 24 0 0 0 16 -68.3Q24 -58 19 -48Z",
                        "M-20 -54Q-18 -64 -8 -69Q-14 -60 -14 -54Z"))
    parts.append(shaded(rrect_d(-38, -52, 76, 9, 4.5), shade(GOLD, 0.1), s, None, None))
    parts.append(ball(0, -62, 8.5, 8.5, CREAM, s))
    parts.append(path(circle_d(0, -62, 4), WHITE))
    # eyes
    for side in (-1, 1):
        ex, ey = side * 27, -46
        parts.append(ball(ex, ey, 15, 14, body, s, shine=False))
        parts.append(path(ellipse_d(ex, ey - 1, 10.5, 10), WHITE))
        parts.append(outline(ellipse_d(ex, ey - 1, 10.5, 10), s * 0.6))
        if mood == "wink" and side == 1:
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(ex - 6), fmt(ey), fmt(ex), fmt(ey - 6),
                                                        fmt(ex + 6), fmt(ey)), s))
        else:
            parts.append(path(ellipse_d(ex + 2 * facing, ey, 5.5, 6.5), INK))
            parts.append(path(circle_d(ex + 0.5 * facing, ey - 2.5, 2), WHITE))
    # smile and blush
    parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(-28), fmt(-20), fmt(0), fmt(-2), fmt(28), fmt(-20)), s))
    parts.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (fmt(-10), fmt(-13), fmt(0), fmt(-4), fmt(10),
                                                          fmt(-13), fmt(0), fmt(-9), fmt(-10), fmt(-13)),
                      tint(CORAL, 0.2)))
    for side in (-1, 1):
        parts.append(path(ellipse_d(side * 36, -18, 7, 3.5), "#FF8FA3", fill_opacity=0.85))
    # the hand that holds the pickaxe
    if tool:
        parts.append(ball(30, 4, 9, 8, body, s, shine=False))
        parts.append(ball(40, -16, 8, 7, body, s, shine=False))
    tr = translate(x, y - 54 * k) + " scale(%s %s)" % (fmt(k * facing), fmt(k))
    return g(parts, tr)
