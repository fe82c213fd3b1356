"""What a killed boss leaves and what an exploding mine throws: the honour token
(spr_boss_killhonor, frame 0 worth 10 and frame 1 worth 20), the three mineral
tokens (spr_bosscoin1..3), the penalty item that flies at the honour icon
(spr_mineexplodepenalty) and the mine's explosion (spr_minex)."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "creatures"))

import gems  # noqa: E402
from kit import (CORAL, CREAM, EARTH_LIGHT, GOLD, INK, STONE, WHITE, blob, burst, flat, line, oval_pts, puff,  # noqa: E402
                 twinkle)
from palette import SKY, mix, shade, tint  # noqa: E402
from svg import Svg, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rotate, star_d  # noqa: E402

# ---------------------------------------------------------------- honour token

HONOUR = 52
HONOUR_ORIGIN = (HONOUR / 2, HONOUR / 2)   # it spins about its middle
HONOUR_BOX = (5, 5, 47, 47)


def shield_d(cx, cy, w, h):
    """A heater shield, flat top slightly arched, pointed foot."""
    p = lambda x, y: "%s %s" % (fmt(cx + x * w / 2), fmt(cy + y * h / 2))
    return ("M" + p(-1, -0.84) + "Q" + p(0, -1.16) + " " + p(1, -0.84) + "Q" + p(1.02, 0.3) + " " + p(0, 1) +
            "Q" + p(-1.02, 0.3) + " " + p(-1, -0.84) + "Z")


def honour_frame(worth20):
    """A round medal with the honour shield on it; the 20-point one is gold with a second star."""
    doc = Svg(HONOUR, HONOUR)
    c = HONOUR / 2.0
    rim, face, emblem, star = ((GOLD, tint(GOLD, 0.35), CORAL, WHITE) if worth20 else
                               (mix(STONE, CREAM, 0.35), CORAL, CREAM, GOLD))
    for k in range(12 if worth20 else 0):
        a = math.radians(k * 30)
        spike = poly_d([(c + 20 * math.cos(a - 0.12), c + 20 * math.sin(a - 0.12)),
                        (c + 23.5 * math.cos(a), c + 23.5 * math.sin(a)),
                        (c + 20 * math.cos(a + 0.12), c + 20 * math.sin(a + 0.12))])
        doc.add(path(spike, GOLD) + outline(spike, 1.6))
    doc.add(blob(oval_pts(c, c, 21, 21, 20), rim, 3, sheen=1.1))
    doc.add(path(circle_d(c, c, 16), face) + outline(circle_d(c, c, 16), 2, shade(face, 0.35)))
    doc.add(path(shield_d(c, c + 1, 20, 23), emblem) + outline(shield_d(c, c + 1, 20, 23), 2.2))
    if worth20:
        for dx in (-4.5, 4.5):
            doc.add(path(star_d(c + dx, c + 1, 5, 2.2), star) + outline(star_d(c + dx, c + 1, 5, 2.2), 1.2))
    else:
        doc.add(path(star_d(c, c + 1, 7, 3), star) + outline(star_d(c, c + 1, 7, 3), 1.4))
    doc.add(path(ellipse_d(c - 8, c - 10, 5, 2.6), WHITE, fill_opacity=0.55))
    return doc


# ---------------------------------------------------------------- mineral tokens

COIN = 60
COIN_ORIGIN = (COIN / 2, COIN / 2)
COIN_BOX = (6, 6, 54, 54)
COIN_FRAMES = 8          # shown at animation speed 0.5: a glint every 16 frames

# plate, rim, gem colour, gem cut
COIN_TIERS = [
    ("bosscoin1", "#E59A55", shade("#E59A55", 0.25), "#FFB341", "nugget"),
    ("bosscoin2", "#DDE5EC", mix(STONE, INK, 0.15), SKY, "brilliant"),
    ("bosscoin3", GOLD, shade(GOLD, 0.3), "#D57BF0", "diamond"),
]


def hexagon(cx, cy, r, rot=0):
    return [(cx + r * math.cos(math.radians(rot + 60 * k)), cy + r * math.sin(math.radians(rot + 60 * k)))
            for k in range(6)]


def coin_frame(tier, i):
    _stem, plate, rim, gem_colour, cut = COIN_TIERS[tier]
    doc = Svg(COIN, COIN)
    c = COIN / 2.0
    if tier == 2:
        for k in range(8):
            a = math.radians(k * 45 + i * 5.6)
            ray = poly_d([(c + 18 * math.cos(a - 0.3), c + 18 * math.sin(a - 0.3)),
                          (c + 26.5 * math.cos(a), c + 26.5 * math.sin(a)),
                          (c + 18 * math.cos(a + 0.3), c + 18 * math.sin(a + 0.3))])
            doc.add(path(ray, tint(GOLD, 0.3)) + outline(ray, 1.5))
    doc.add(blob(hexagon(c, c, 24, 30), plate, 3, smooth=False, sheen=1.0))
    doc.add(flat(hexagon(c, c, 18, 30), tint(plate, 0.25), 2, smooth=False, stroke=rim))
    if cut == "nugget":
        pts = gems.blob_points(c, c + 1, 13, 11, [1.0, 0.86, 1.08, 0.9, 1.05, 0.92, 1.1, 0.88])
        doc.add("".join(gems.nugget(pts, gem_colour, 2.5)))
    elif cut == "brilliant":
        doc.add("".join(gems.brilliant(c, c, 13, gem_colour, 2.5, 1.2)))
    else:
        doc.add("".join(gems.diamond_icon(c, c - 11, 26, 22, gem_colour, 2.5, 1.2)))
    # a glint that sweeps across the plate, then rests
    if i < 4:
        x = c - 14 + i * 8
        band = poly_d([(x - 2, c - 12), (x + 3, c - 13), (x + 7, c + 12), (x + 2, c + 13)])
        doc.add(path(band, WHITE, fill_opacity=0.55))
    for k, (dx, dy) in enumerate(((17, -17), (-19, 13), (20, 14))):
        r = 5.5 * abs(math.sin(math.pi * (i + k * 3) / COIN_FRAMES))
        if r > 1.5:
            doc.add(twinkle(c + dx, c + dy, r, WHITE, 1.3))
    return doc


# ---------------------------------------------------------------- the mine's penalty item

PENALTY = 44
PENALTY_ORIGIN = (PENALTY / 2, PENALTY / 2)
PENALTY_BOX = (4, 4, 40, 40)


def penalty_doc():
    """A cracked grey honour shield with a minus: honour knocked off by the blast."""
    doc = Svg(PENALTY, PENALTY)
    c = PENALTY / 2.0
    d = shield_d(c, c + 1, 30, 34)
    doc.add(path(d, mix(STONE, CREAM, 0.15)))
    doc.add(path(shield_d(c + 3, c + 4, 22, 26), shade(STONE, 0.12)))
    doc.add(path(shield_d(c - 1, c, 24, 28), mix(STONE, CREAM, 0.15)))
    doc.add(outline(poly_d([(c - 3, c - 17), (c + 2, c - 7), (c - 4, c), (c + 3, c + 8), (c, c + 16)], closed=False),
                    2.2, shade(STONE, 0.45)))
    doc.add(outline(d, 3))
    badge = circle_d(c + 10, c - 9, 8)
    doc.add(path(badge, CORAL) + outline(badge, 2.2))
    doc.add(line("M%s %sH%s" % (fmt(c + 6), fmt(c - 9), fmt(c + 14)), 2.5, WHITE, 0))
    return doc


# ---------------------------------------------------------------- the mine's explosion

BLAST = 440
BLAST_FRAMES = 10
# The game creates it at (mine x + 20, mine y - 20); its middle lands on the middle of the mine.
BLAST_ORIGIN = (BLAST / 2 - 84, BLAST / 2 - 160)
FIRE_OUT, FIRE_MID, FIRE_IN = CORAL, "#FF9F2E", "#FFE98A"
SMOKE = mix(CREAM, "#9C948C", 0.45)


def blast_frame(i):
    doc = Svg(BLAST, BLAST)
    c = BLAST / 2.0
    rnd = random.Random(11)
    # smoke clouds swell from frame 2 and thin out at the end
    if i >= 2:
        k = min(1.0, (i - 1) / 3.0)
        fade = max(0.0, (i - 6) / 4.0)
        for a in range(9):
            ang = math.radians(a * 40 + rnd.uniform(-10, 10))
            r = 70 + 46 * k
            lump = (40 - 28 * fade) * (0.8 + 0.3 * rnd.random())
            doc.add(puff(c + r * math.cos(ang), c + r * 0.8 * math.sin(ang) - i * 4, lump,
                         tint(SMOKE, 0.35 * fade), sw=3.5))
        if i >= 5:
            for dx, dy in ((-30, -10), (34, 6), (0, 30)):
                doc.add(puff(c + dx, c + dy - i * 4, 40 - 26 * fade, tint(SMOKE, 0.35 * fade), sw=3.5))
    # the fireball
    if i <= 5:
        r = (40, 110, 140, 130, 96, 56)[i]
        pts = oval_pts(c, c, r, r * 0.92, 18, bumps=[1.0, 1.14, 0.94, 1.1, 0.9, 1.12])
        doc.add(flat(pts, FIRE_OUT, 4))
        doc.add(flat(oval_pts(c, c + r * 0.06, r * 0.72, r * 0.66, 16, bumps=[1.0, 1.1, 0.94, 1.06]), FIRE_MID, 0))
        doc.add(flat(oval_pts(c - r * 0.05, c + r * 0.1, r * 0.4, r * 0.36, 16, bumps=[1.0, 1.05, 0.97, 1.03]),
                     FIRE_IN, 0))
    if i <= 1:
        doc.add(burst(c, c, (70, 150)[i], WHITE, "#FFF8D0", points=12, sw=4, rot=i * 8))
    # planks and rocks flung out
    if 1 <= i <= 6:
        for k in range(8):
            ang = math.radians(k * 45 + 20)
            r = 60 + i * 20
            x, y = c + r * math.cos(ang), c + r * math.sin(ang) - 30 * math.sin(math.pi * i / 9.0) + i * i * 0.9
            if k % 2:
                plank = [(x - 16, y - 5), (x + 16, y - 5), (x + 16, y + 5), (x - 16, y + 5)]
                doc.add(g(flat(plank, EARTH_LIGHT, 2.5, smooth=False), rotate(k * 37 + i * 30, x, y)))
            else:
                doc.add(flat(oval_pts(x, y, 11, 9, 7, rot=k * 20 + i * 25), STONE, 2.5, smooth=False))
    return doc


def sprites(writer):
    writer.sprite("spr_boss_killhonor", "tokens", "boss_killhonor", [honour_frame(False), honour_frame(True)],
                  HONOUR_ORIGIN, HONOUR_BOX)
    for tier, row in enumerate(COIN_TIERS):
        writer.sprite("spr_" + row[0], "tokens", row[0], [coin_frame(tier, i) for i in range(COIN_FRAMES)],
                      COIN_ORIGIN, COIN_BOX)
    writer.sprite("spr_mineexplodepenalty", "tokens", "mineexplodepenalty", [penalty_doc()], PENALTY_ORIGIN,
                  PENALTY_BOX)
    writer.sprite("spr_minex", "tokens", "minex", [blast_frame(i) for i in range(BLAST_FRAMES)], BLAST_ORIGIN)
