"""What the three skills throw: the arrow in four tiers (spr_skill, spr_skill3,
spr_skill4, spr_skill5) with their hit flashes (spr_skillef and
spr_skill3ef..5ef), the stone with its impact (spr_stone, spr_skill2ef) and the
flame (spr_skillfire). Arrows point right, along +x, the way they fly."""

import math
import random

from kit import (CORAL, CREAM, EARTH_LIGHT, GOLD, INK, STEEL, STONE, WHITE, blob, burst, flat, line, oval_pts,
                 puff, twinkle)
from palette import SKY, VIOLET, mix, shade, tint
from svg import Svg, circle_d, ellipse_d, fmt, outline, path, poly_d, star_d, stroke_attrs

# ---------------------------------------------------------------- arrows

ARROW_W, ARROW_H = 150, 50
ARROW_ORIGIN = (ARROW_W / 2, ARROW_H / 2)
ARROW_BOX = (40, 14, 146, 36)     # the shaft and head; the trail behind it touches nothing
ARROW_FRAMES = 4                  # drawn at animation speed 3: 4 frames show every one in turn

# Per tier: head, feathers, shaft, trail colours (outer, inner) or None.
ARROW_TIERS = [
    ("skill", STEEL, CORAL, EARTH_LIGHT, None),
    ("skill3", tint(SKY, 0.2), "#4A8FE0", "#F2EEE4", (tint(SKY, 0.35), WHITE)),
    ("skill4", tint(VIOLET, 0.35), VIOLET, "#E9DDFB", (tint(VIOLET, 0.3), tint(VIOLET, 0.8))),
    ("skill5", GOLD, "#FF8A2E", "#FFE3A3", ("#FF8A2E", "#FFE45C")),
]


def arrow_frame(tier, i):
    _stem, head, feather, shaft, trail = ARROW_TIERS[tier]
    doc = Svg(ARROW_W, ARROW_H)
    cy = ARROW_H / 2.0
    tip, tail = 146, 46
    wob = (0, 1.5, 0, -1.5)[i]
    if trail:
        outer, inner = trail
        L = (34, 40, 36, 40)[i]
        streak = [(tail + 6, cy - 9), (tail - L * 0.5, cy - 7 + wob), (tail - L, cy + wob * 0.5),
                  (tail - L * 0.5, cy + 7 + wob), (tail + 6, cy + 9)]
        doc.add(flat(streak, outer, 2.5))
        doc.add(flat([(tail + 4, cy - 4), (tail - L * 0.55, cy + wob * 0.5), (tail + 4, cy + 4)], inner, 0))
        rnd = random.Random(tier * 10 + i)
        for k in range(3):
            sx = tail - rnd.uniform(10, L - 6)
            sy = cy + rnd.uniform(-13, 13)
            doc.add(twinkle(sx, sy, rnd.uniform(3.5, 5.5), inner if tier != 1 else WHITE, 1.2))
    else:
        # a plain arrow leaves two faint speed strokes
        for dy, L in ((-7, 22 + i * 3), (7, 18 + (3 - i) * 3)):
            doc.add(path("M%s %sH%s" % (fmt(tail - 4), fmt(cy + dy), fmt(tail - 4 - L)), "none",
                         **stroke_attrs(3, WHITE), stroke_opacity=0.8))
    # feathers, shaft, head
    for side in (-1, 1):
        f = [(tail + 22, cy), (tail + 8, cy + side * (11 + wob * side * 0.5)), (tail - 4, cy + side * 11),
             (tail + 6, cy)]
        doc.add(flat(f, feather, 2.5, smooth=False))
    doc.add(line("M%s %sH%s" % (fmt(tail), fmt(cy), fmt(tip - 20)), 6, shaft, 2.5))
    doc.add(line("M%s %sH%s" % (fmt(tail + 2), fmt(cy), fmt(tail + 8)), 7, shade(feather, 0.2), 2))
    head_d = [(tip, cy), (tip - 26, cy - 11), (tip - 20, cy), (tip - 26, cy + 11)]
    doc.add(flat(head_d, head, 3, smooth=False))
    doc.add(path(poly_d([(tip - 3, cy - 1), (tip - 22, cy - 8), (tip - 18, cy - 1)]), WHITE, fill_opacity=0.6))
    return doc


# ---------------------------------------------------------------- hit flashes

FLASH = 120
FLASH_ORIGIN = (FLASH / 2, FLASH / 2)
FLASH_FRAMES = 4                  # the flash removes itself when its animation reaches frame 3

FLASH_TIERS = [
    ("skillef", GOLD, CREAM, WHITE),
    ("skill3ef", tint(SKY, 0.1), WHITE, tint(SKY, 0.6)),
    ("skill4ef", VIOLET, tint(VIOLET, 0.75), tint(VIOLET, 0.5)),
    ("skill5ef", "#FF8A2E", "#FFE45C", GOLD),
]


def ring(cx, cy, r, colour, width):
    d = circle_d(cx, cy, r)
    return path(d, "none", **stroke_attrs(width + 4, INK)) + path(d, "none", **stroke_attrs(width, colour))


def shard(cx, cy, a, r, colour):
    """An ice shard flying out from the centre at angle a."""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    px, py = cx + ca * r, cy + sa * r
    pts = [(px + ca * 10, py + sa * 10), (px - sa * 4, py + ca * 4), (px - ca * 6, py - sa * 6), (px + sa * 4, py - ca * 4)]
    return flat(pts, colour, 2, smooth=False)


def flash_frame(tier, i):
    _stem, outer, core, spark = FLASH_TIERS[tier]
    doc = Svg(FLASH, FLASH)
    c = FLASH / 2.0
    if i == 0:
        doc.add(burst(c, c, 26, outer, core, points=8, sw=3, rot=tier * 7))
    elif i == 1:
        doc.add(ring(c, c, 40, spark, 5))
        doc.add(burst(c, c, 38, outer, core, points=8 if tier != 2 else 5, sw=3, rot=tier * 7 + 10))
    elif i == 2:
        doc.add(ring(c, c, 48, spark, 3))
        doc.add(burst(c, c, 22, outer, core, points=8, sw=2.5, rot=tier * 7 + 22))
    for k in range(6 if i else 0):
        a = k * 60 + tier * 15 + i * 12
        r = (0, 44, 48, 50)[i]
        x, y = c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))
        if tier == 1:
            doc.add(shard(c, c, a, r - 8, spark if i < 3 else tint(spark, 0.5)))
        elif tier == 2:
            doc.add(path(star_d(x, y, 8 - i, 3.4 - i * 0.6), spark) + outline(star_d(x, y, 8 - i, 3.4 - i * 0.6), 1.6))
        else:
            doc.add(twinkle(x, y, (0, 8, 6, 4)[i], spark if i < 3 else tint(spark, 0.5), 1.5))
    return doc


# ---------------------------------------------------------------- stone

STONE_SIZE = 52
STONE_ORIGIN = (STONE_SIZE / 2, STONE_SIZE / 2)
STONE_BOX = (7, 8, 45, 45)


def stone_doc():
    doc = Svg(STONE_SIZE, STONE_SIZE)
    c = STONE_SIZE / 2.0
    rock = [(c - 18, c - 8), (c - 8, c - 19), (c + 10, c - 18), (c + 20, c - 4), (c + 16, c + 14), (c + 2, c + 19),
            (c - 16, c + 14), (c - 21, c + 2)]
    doc.add(blob(rock, mix(STONE, CREAM, 0.2), 3, smooth=False, lit=0.8, sheen=1.2))
    doc.add(outline(poly_d([(c - 8, c - 19), (c - 2, c - 4), (c + 20, c - 4)], closed=False), 2,
                    shade(STONE, 0.3)))
    doc.add(outline(poly_d([(c - 2, c - 4), (c + 2, c + 19)], closed=False), 2, shade(STONE, 0.3)))
    doc.add(path(ellipse_d(c + 8, c + 6, 3, 2.2), shade(STONE, 0.25)))
    return doc


IMPACT = 200
IMPACT_FRAMES = 6


def impact_frame(i):
    """The stone's impact: drawn round the picture's middle, which the game puts on the target."""
    doc = Svg(IMPACT, IMPACT)
    c = IMPACT / 2.0
    dust = mix(CREAM, STONE, 0.35)
    ring_r = (0, 36, 50, 62, 70, 74)[i]
    lump = (0, 15, 17, 14, 10, 7)[i]
    if lump:
        for k in range(7):
            a = math.radians(k * 360 / 7.0 + 10)
            doc.add(puff(c + ring_r * math.cos(a), c + ring_r * 0.7 * math.sin(a) + 8, lump,
                         dust if i < 5 else tint(dust, 0.3), sw=2.5 if i < 5 else 2))
    rnd = random.Random(5)
    for k in range(6 if 1 <= i <= 4 else 0):
        a = math.radians(k * 60 + 20 + rnd.uniform(-12, 12))
        r = 28 + i * 18
        chip = oval_pts(c + r * math.cos(a), c + r * math.sin(a) - i * 3, 6, 5, 6, rot=k * 40)
        doc.add(flat(chip, STONE, 2, smooth=False))
    if i <= 2:
        doc.add(burst(c, c, (34, 46, 24)[i], GOLD, CREAM, points=9, sw=3.5, rot=i * 9))
    return doc


# ---------------------------------------------------------------- flame

FIRE_W, FIRE_H = 140, 150
FIRE_BASE = FIRE_H - 12
FIRE_ORIGIN = (FIRE_W / 2, FIRE_BASE)      # the middle of its base: it lands and spreads on the ground
FIRE_BOX = (22, 28, 118, FIRE_BASE + 4)
FIRE_FRAMES = 8
FIRE_OUT, FIRE_MID, FIRE_IN = CORAL, "#FF9F2E", "#FFE98A"


def tongue_pts(cx, base, w, h, lean, n=9):
    """One tongue of flame standing on (cx, base): a teardrop with a pointed, leaning tip."""
    pts = []
    for k in range(n):
        t = k / float(n - 1)
        a = math.pi * t
        x = cx - math.cos(a) * w / 2
        y = base - math.sin(a) * h * 0.42
        pts.append((x, y))
    pts = pts[::-1]
    tip = (cx + lean, base - h)
    return [pts[0], (cx + w * 0.45 + lean * 0.3, base - h * 0.5), tip, (cx - w * 0.45 + lean * 0.3, base - h * 0.5)] + \
        pts[1:-1] + [pts[-1]]


def fire_frame(i):
    doc = Svg(FIRE_W, FIRE_H)
    base = FIRE_BASE
    ph = 2 * math.pi * i / FIRE_FRAMES
    doc.add(path(ellipse_d(FIRE_W / 2, base - 1, 62, 6), "#FF7A3C", fill_opacity=0.45))
    tongues = [(-34, 0.62, 40, 0.0), (32, 0.68, 42, 1.7), (0, 1.0, 58, 3.1)]
    for dx, hk, w, off in tongues:
        h = (FIRE_H - 24) * hk * (0.9 + 0.1 * math.sin(ph + off))
        lean = 10 * math.sin(ph * 2 + off)
        cx = FIRE_W / 2 + dx
        doc.add(flat(tongue_pts(cx, base, w, h, lean), FIRE_OUT, 3.5))
        doc.add(flat(tongue_pts(cx + 2, base - 3, w * 0.64, h * 0.7, lean * 0.7), FIRE_MID, 0))
        doc.add(flat(tongue_pts(cx + 3, base - 5, w * 0.32, h * 0.4, lean * 0.5), FIRE_IN, 0))
    rnd = random.Random(i)
    for k in range(3):
        x = FIRE_W / 2 + rnd.uniform(-50, 50)
        y = base - 40 - ((i * 13 + k * 37) % 90)
        doc.add(path(circle_d(x, y, rnd.uniform(2.5, 4.5)), FIRE_IN) + outline(circle_d(x, y, 4), 1.5, FIRE_OUT))
    return doc


def sprites(writer):
    """Draws every projectile sprite through writer.sprite(...)."""
    for tier, row in enumerate(ARROW_TIERS):
        writer.sprite("spr_" + row[0], "skills", row[0], [arrow_frame(tier, i) for i in range(ARROW_FRAMES)],
                      ARROW_ORIGIN, ARROW_BOX)
    for tier, row in enumerate(FLASH_TIERS):
        writer.sprite("spr_" + row[0], "skills", row[0], [flash_frame(tier, i) for i in range(FLASH_FRAMES)],
                      FLASH_ORIGIN)
    writer.sprite("spr_stone", "skills", "stone", [stone_doc()], STONE_ORIGIN, STONE_BOX)
    writer.sprite("spr_skill2ef", "skills", "skill2ef", [impact_frame(i) for i in range(IMPACT_FRAMES)], (0, 0))
    writer.sprite("spr_skillfire", "skills", "skillfire", [fire_frame(i) for i in range(FIRE_FRAMES)], FIRE_ORIGIN,
                  FIRE_BOX)
