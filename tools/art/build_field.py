"""Draws the main field's pictures into assets/sprites/field/ and registers
them in assets/manifest/field.json: backdrop, ground strip, currency bar and
icons, coin collector, dance ticket, buttons, notices and the merge burst."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
import icons_hud as hud  # noqa: E402
from button import make_button  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from notice import make_notice  # noqa: E402
from palette import (INK, FROG, FROG_DARK, LIME, SKY, SKY_LIGHT, EARTH, EARTH_LIGHT, STONE,  # noqa: E402
                     GOLD, CORAL, VIOLET, CREAM, WHITE, HIGHLIGHT_OPACITY, mix, shade, tint)
from svg import (Svg, ball, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rrect_d,  # noqa: E402
                 shaded, slab, smooth_d, sparkle_d, star_d, stroke_attrs, translate, rotate)

OUT = asset("sprites", "field")
W, H = 960, 540
BAR_Y = 486                 # top of the ground strip and the currency bar

# Currency plates in bar coordinates (left, right); the counters start at x 45, 320, 600, 768, 896. Each
# plate runs as far right as the next icon allows, and src/shell/money_bar.cpp lets its counter run to
# 8 px inside the plate's right end (a longer one is drawn smaller).
PLATES = [(4, 256), (264, 548), (556, 734), (742, 862), (868, 958)]
PLATE_TOP, PLATE_BOTTOM = 12, 45


def out(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- backdrop

def backdrop():
    doc = Svg(W, H)
    sky = doc.linear([(0, "#74C3EC"), (0.55, SKY), (1, SKY_LIGHT)], 0, 0, 0, 420)
    doc.add(path("M0 0H%dV%dH0Z" % (W, H), sky))
    glow = doc.radial([(0, CREAM, 0.95), (0.45, CREAM, 0.45), (1, CREAM, 0)], 900, 20, 260)
    doc.add(path("M600 0H960V300H600Z", glow))
    for cx, cy, w in ((470, 66, 118), (700, 150, 86), (112, 150, 80), (890, 250, 64), (300, 112, 60)):
        doc.add(fig.cloud(cx, cy, w))
    # far hills, pale with the sky
    far = mix(LIME, SKY_LIGHT, 0.55)
    doc.add(fig.hill_band(W, 380, [(80, 330), (260, 350), (470, 318), (640, 346), (820, 312), (960, 340)],
                          far, 2, fig.SOFT_INK))
    doc.add(far_trees())
    # the mine's hill
    hill = mix(FROG, SKY_LIGHT, 0.3)
    doc.add(fig.hill_band(W, 420, [(60, 330), (200, 250), (310, 212), (430, 262), (560, 372), (700, 410)],
                          hill, 2.5, mix(INK, FROG, 0.3)))
    doc.add(rocks_on_hill())
    # the meadow
    meadow = mix(LIME, FROG, 0.35)
    doc.add(fig.hill_band(W, 420, [(0, 404), (180, 398), (420, 410), (620, 396), (800, 402), (960, 394)],
                          meadow, 2.5, mix(INK, FROG, 0.3)))
    doc.add(meadow_stripes(doc))
    doc.add(dirt_path())
    doc.add(pond())
    doc.add(left_trees())
    doc.add(meadow_flowers())
    return doc


def far_trees():
    """Small soft trees on the far hills, for depth on the open right side."""
    parts = []
    leaf = mix(FROG, SKY_LIGHT, 0.45)
    for x, base, h, seed in ((600, 352, 46, 31), (628, 356, 36, 32), (846, 322, 50, 33), (760, 340, 34, 34),
                             (40, 336, 40, 35)):
        parts.append(fig.tree(x, base, h, 1.6, fig.SOFT_INK, leaf, seed=seed))
    return "".join(parts)


def rocks_on_hill():
    parts = []
    stripe = mix(FROG, SKY_LIGHT, 0.2)
    for pts in (((90, 352), (150, 318), (200, 300)), ((430, 300), (480, 330), (540, 372)),
                ((60, 380), (120, 360), (170, 352))):
        parts.append(path(smooth_d(list(pts), closed=False), "none", **stroke_attrs(7, stripe)))
    rock = mix(STONE, SKY_LIGHT, 0.2)
    for cx, cy, rx, ry in ((150, 296, 16, 10), (470, 300, 20, 12), (500, 314, 11, 7), (112, 318, 9, 6)):
        parts.append(fig.pebble(cx, cy, rx, ry, rock, 2, mix(INK, FROG, 0.3)))
    for x, y in ((90, 330), (540, 340), (250, 262)):
        parts.append(fig.grass_tuft(x, y, 12, mix(FROG, FROG_DARK, 0.3), 1.8, mix(INK, FROG, 0.3)))
    return "".join(parts)


def meadow_stripes(doc):
    """Soft mown bands that run towards the mine, so the right side reads as open ground."""
    parts = []
    light = mix(LIME, CREAM, 0.25)
    for i, (y0, y1) in enumerate(((414, 426), (440, 450))):
        d = smooth_d([(420, y0 + 6), (600, y0), (800, y0 + 4), (980, y0 - 2)], closed=False)
        parts.append(path(d, "none", **stroke_attrs(y1 - y0, light), stroke_opacity=0.45))
    return "".join(parts)


def dirt_path():
    """The walk from the right edge to the mine's door."""
    top = [(980, 438), (820, 444), (640, 452), (480, 458), (380, 462)]
    bottom = [(380, 492), (980, 492)]
    d = smooth_d(top, closed=False) + "L380 492L980 492Z"
    parts = [path(d, mix(EARTH_LIGHT, CREAM, 0.25))]
    parts.append(path(smooth_d([(980, 456), (820, 462), (640, 468), (480, 473), (380, 476)], closed=False) +
                      "L380 492L980 492Z", mix(EARTH_LIGHT, CREAM, 0.05)))
    parts.append(path(smooth_d(top, closed=False), "none", **stroke_attrs(2.5, mix(INK, EARTH, 0.4))))
    rnd = random.Random(7)
    for i in range(16):
        x = 430 + i * 34 + rnd.uniform(-10, 10)
        y = 466 + rnd.uniform(-4, 14)
        r = rnd.uniform(2.5, 5)
        parts.append(fig.pebble(x, y, r * 1.3, r * 0.8, mix(STONE, CREAM, 0.3), 1.5, mix(INK, EARTH, 0.4)))
    return "".join(parts)


def pond():
    parts = []
    rim = mix(FROG_DARK, INK, 0.2)
    d = "M-20 486C-20 452 40 440 120 440C200 440 250 452 250 486Z"
    parts.append(path(d, mix(SKY, "#3E9CCB", 0.35)))
    parts.append(path("M-20 486C-20 462 40 452 120 452C196 452 238 462 238 486Z", SKY))
    parts.append(path("M10 486C10 470 60 462 120 462C180 462 214 470 214 486Z", mix(SKY, SKY_LIGHT, 0.4)))
    parts.append(path(d, "none", **stroke_attrs(2.5, rim)))
    for x, y, w in ((60, 470, 26), (150, 474, 20), (105, 459, 16)):
        parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(x - w / 2), fmt(y), fmt(x), fmt(y - 3), fmt(x + w / 2), fmt(y)),
                             2, WHITE, stroke_opacity=0.8))
    parts.append(fig.lily_pad(38, 457, 22, 2, FROG, flower=True, angle=20))
    parts.append(fig.lily_pad(188, 462, 18, 2, mix(FROG, LIME, 0.3), angle=160))
    parts.append(fig.lily_pad(128, 478, 15, 2, FROG, angle=-30))
    parts.append(fig.reeds(12, 470, 64, 2, seed=4))
    parts.append(fig.reeds(232, 474, 52, 2, seed=5, n=3))
    return "".join(parts)


def left_trees():
    parts = [fig.bush(168, 442, 70, 2.5, INK, mix(FROG, FROG_DARK, 0.2), seed=3)]
    parts.append(fig.tree(70, 446, 120, 2.5, INK, FROG, seed=2))
    parts.append(fig.bush(22, 446, 58, 2.5, INK, mix(FROG, LIME, 0.25), seed=4))
    return "".join(parts)


def meadow_flowers():
    parts = []
    rnd = random.Random(11)
    spots = [(540, 428), (610, 418), (700, 432), (760, 416), (850, 428), (920, 414), (660, 440), (890, 440)]
    for i, (x, y) in enumerate(spots):
        if i % 3 == 0:
            parts.append(fig.grass_tuft(x - 14, y + 4, 11, mix(FROG, FROG_DARK, 0.2), 1.8))
        petal = (WHITE, "#FFD6E4", CREAM)[i % 3]
        parts.append(fig.flower(x, y, rnd.uniform(5, 6.5), petal, GOLD, 1.5))
    for x, y in ((470, 414), (810, 410), (580, 436)):
        parts.append(fig.grass_tuft(x, y, 13, mix(FROG, FROG_DARK, 0.25), 1.8))
    return "".join(parts)


# ---------------------------------------------------------------- ground strip

DIRT = EARTH
VEIN_COPPER = "#D9844A"
SILVER = "#E3EAF0"


def ground(level):
    """The ground strip for mine level 0..4; every level keeps the riches of the ones before."""
    doc = Svg(W, 54)
    rnd = random.Random(100)
    doc.add(path("M0 0H960V54H0Z", DIRT))
    doc.add(path("M0 8H960V22H0Z", mix(EARTH, EARTH_LIGHT, 0.45)))
    doc.add(path("M0 40H960V54H0Z", shade(EARTH, 0.18)))
    for i in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(12, 52)
        doc.add(path(ellipse_d(x, y, rnd.uniform(1.5, 3), rnd.uniform(1, 2)), shade(EARTH, 0.3), fill_opacity=0.8))
    for i in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(14, 50)
        doc.add(fig.pebble(x, y, rnd.uniform(3, 5), rnd.uniform(2, 3.2), mix(EARTH_LIGHT, CREAM, 0.2), 1.5))
    if level >= 1:
        r1 = random.Random(101)
        for x, y in spread(r1, 24):
            doc.add(fig.pebble(x, y, r1.uniform(6, 10), r1.uniform(4, 6.5), mix(STONE, EARTH_LIGHT, 0.15), 2))
    if level >= 2:
        r2 = random.Random(102)
        for x, y in spread(r2, 12, 20, 44):
            pts = [(x - 28 + j * 14, y + r2.uniform(-5, 5)) for j in range(5)]
            vd = smooth_d(pts, closed=False)
            doc.add(path(vd, "none", **stroke_attrs(5, INK)))
            doc.add(path(vd, "none", **stroke_attrs(2.5, VEIN_COPPER)))
            doc.add(nugget(pts[2][0], pts[2][1], 5.5, VEIN_COPPER, r2))
    if level >= 3:
        r3 = random.Random(103)
        for i, (x, y) in enumerate(spread(r3, 20)):
            doc.add(nugget(x, y, r3.uniform(4.5, 6.5), SILVER, r3))
            if i % 3 == 0:
                doc.add(path(sparkle_d(x + 6, y - 5, 4), WHITE))
    if level >= 4:
        r4 = random.Random(104)
        for x, y in spread(r4, 20):
            doc.add(nugget(x, y, r4.uniform(5, 7.5), GOLD, r4))
        for i, (x, y) in enumerate(spread(r4, 14, 18, 48)):
            doc.add(icons.jewel(x, y, r4.uniform(11, 14), 1.5, (SKY, VIOLET, CORAL, LIME)[i % 4]))
        for x, y in spread(r4, 12, 14, 50):
            doc.add(path(sparkle_d(x, y, 4.5), WHITE))
    doc.add(grass_lip())
    return doc


def spread(rnd, n, top=16, bottom=49):
    """n points spread evenly along the strip, jittered, alternating high and low."""
    pts = []
    for i in range(n):
        x = (i + rnd.uniform(0.15, 0.85)) * W / n
        y = rnd.uniform(top, (top + bottom) / 2) if i % 2 else rnd.uniform((top + bottom) / 2, bottom)
        pts.append((x, y))
    return pts


def nugget(cx, cy, r, colour, rnd):
    n = 6
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.25, 0.25)
        rr = r * rnd.uniform(0.8, 1.1)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.8))
    d = poly_d(pts)
    hl = poly_d([(cx - r * 0.5, cy - r * 0.1), (cx - r * 0.1, cy - r * 0.55), (cx + r * 0.1, cy - r * 0.2)])
    return shaded(d, colour, 1.8, poly_d([(cx, cy)] + [p for p in pts if p[1] > cy - 0.5]), hl)


def grass_lip():
    """Scalloped turf along the top edge, where things land."""
    pts = "M0 0H960V5"
    x = 960
    rnd = random.Random(9)
    while x > 0:
        w = rnd.uniform(14, 22)
        pts += "Q%s %s %s %s" % (fmt(x - w / 2), fmt(rnd.uniform(12, 15)), fmt(max(0, x - w)), "5")
        x -= w
    pts += "Z"
    d = pts
    parts = [path(d, FROG)]
    parts.append(path("M0 0H960V3H0Z", LIME))
    parts.append(path(d, "none", **stroke_attrs(2, INK)))
    return "".join(parts)


# ---------------------------------------------------------------- currency bar

def moneybar():
    doc = Svg(W, 54)
    for l, r in PLATES:
        doc.add(plate(l, PLATE_TOP, r - l, PLATE_BOTTOM - PLATE_TOP))
    mid = (PLATE_TOP + PLATE_BOTTOM) / 2.0
    doc.add(icons.frog_coin(24, mid, 30, 2))
    doc.add(icons.leaf(754, mid, 26, 2))
    doc.add(icons.jewel(882, mid, 24, 2, SKY))
    return doc


def plate(x, y, w, h):
    """A cream plate for live black text, lit from the top, set slightly into the bar."""
    r = h / 2.0
    parts = [path(rrect_d(x + 1, y + 3, w, h, r), INK, fill_opacity=0.35)]
    parts.append(path(rrect_d(x, y, w, h, r), CREAM, fill_opacity=0.9))
    parts.append(path(rrect_d(x + 3, y + h - 8, w - 6, 5, 2.5), shade(CREAM, 0.1), fill_opacity=0.8))
    parts.append(path(rrect_d(x + r * 0.8, y + 3, w * 0.4, 4, 2), WHITE, fill_opacity=0.8))
    parts.append(outline(rrect_d(x, y, w, h, r), 2.5))
    return "".join(parts)


def mineral_icon():
    doc = Svg(40, 40)
    doc.add(icons.ore_heap(20, 19, 38, 2))
    return doc


def battle_icon():
    doc = Svg(44, 44)
    doc.add(icons.shield_swords(22, 22, 42, 2))
    return doc


# ---------------------------------------------------------------- coin collector

def frogbank():
    """A frog-faced coin purse lying along the top edge; coins fly up into its open mouth."""
    doc = Svg(300, 56)
    sw = 3
    body = "M2 -10H298V20C298 40 282 50 262 50H38C18 50 2 40 2 20Z"
    parts = [path(body, FROG)]
    parts.append(path("M4 34C10 45 22 50 38 50H262C278 50 290 45 296 34Z", shade(FROG)))
    parts.append(path(rrect_d(16, 4, 110, 6, 3), WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    parts.append(outline(body, sw))
    # stitching along the bottom
    for x in range(24, 280, 12):
        parts.append(outline("M%d 43H%d" % (x, x + 6), 1.6, tint(FROG, 0.5)))
    # the open mouth with its gold clasp, where the coins go in
    mouth = "M64 22Q120 12 176 22Q184 40 120 44Q56 40 64 22Z"
    parts.append(path(mouth, "#5A2430"))
    parts.append(path("M80 36Q120 30 160 36Q150 43 120 44Q90 43 80 36Z", "#FF8FA3"))
    for cx in (98, 122, 146):
        parts.append(ball(cx, 30 + (cx % 7) * 0.3, 8, 6, GOLD, 1.6, shine=False))
    parts.append(path("M64 22Q120 12 176 22", "none", **stroke_attrs(8, INK)))
    parts.append(path("M64 22Q120 12 176 22", "none", **stroke_attrs(4.5, GOLD)))
    parts.append(outline(mouth, sw))
    for cx in (60, 180):
        parts.append(ball(cx, 20, 7, 7, GOLD, 2.2))
    # frog face on the right end
    for ex in (226, 262):
        parts.append(ball(ex, 20, 14, 13, FROG, sw, shine=False))
        parts.append(path(ellipse_d(ex, 19, 10, 9.5), WHITE))
        parts.append(path(ellipse_d(ex - 3, 21, 5.5, 6), INK))
        parts.append(path(circle_d(ex - 4.5, 18.5, 2), WHITE))
    parts.append(outline("M232 38Q244 44 256 38", 2.5))
    parts.append(path(ellipse_d(214, 38, 6, 3), "#FF8FA3", fill_opacity=0.85))
    parts.append(path(ellipse_d(274, 38, 6, 3), "#FF8FA3", fill_opacity=0.85))
    # a coin badge sewn on the left end
    parts.append(icons.frog_coin(30, 24, 28, 2))
    doc.add(*parts)
    return doc


def danceticket():
    doc = Svg(40, 40)
    doc.add(icons.ticket(20, 21, 38, 2))
    return doc


# ---------------------------------------------------------------- merge burst

def explodefrog(i, n=6):
    """Frame i of the merge burst: a puff ring and sparkles flying out and fading.
    Overlapping shapes stay opaque (the game fades each shape on its own, so a
    translucent group would show its inner outlines); only frames whose shapes
    no longer overlap use opacity."""
    t = i / float(n - 1)
    doc = Svg(140, 140)
    c = 70
    fade = 1.0 if i < 2 else 1.0 - 0.8 * (i - 1) / (n - 2)
    if i < 3:
        glow = doc.radial([(0, WHITE, 0.95 * (1 - t)), (0.5, GOLD, 0.6 * (1 - t)), (1, GOLD, 0)], c, c, 30 + 40 * t)
        doc.add(path(circle_d(c, c, 30 + 40 * t), glow))
    ring_r = 16 + 44 * t
    puffs = []
    for k in range(10):
        a = 2 * math.pi * k / 10 + 0.3
        pr = (11 - 5.5 * t) * (1.0 if k % 2 else 0.8)
        puffs.append((c + ring_r * math.cos(a), c + ring_r * math.sin(a), pr, pr))
    puff_shade = mix(SKY_LIGHT, STONE, 0.25)
    if i < 2:
        doc.add(fig.union(puffs, WHITE, 2.5, INK, shadow=puff_shade, shine=False))
    else:
        sw = 2.5 - 0.25 * i
        for cx, cy, rx, ry in puffs:
            doc.add(path(ellipse_d(cx, cy, rx, ry), WHITE, stroke=INK, stroke_width=float(sw), opacity=fade))
    for k in range(8):
        a = 2 * math.pi * k / 8
        rr = 10 + 58 * t
        sx, sy = c + rr * math.cos(a), c + rr * math.sin(a)
        size = (9 - 4 * t) if k % 2 == 0 else (6 - 2.5 * t)
        col = (GOLD, LIME, WHITE, CORAL)[k % 4]
        d = star_d(sx, sy, size, size * 0.45, 5, -90 + 40 * t) if k % 2 == 0 else sparkle_d(sx, sy, size)
        doc.add(path(d, col, stroke=INK, stroke_width=1.5, stroke_linejoin="round",
                     opacity=fade if fade < 1 else None))
    if i < 2:
        doc.add(path(sparkle_d(c, c, 20 - 8 * i), WHITE), outline(sparkle_d(c, c, 20 - 8 * i), 2))
    return doc


# ---------------------------------------------------------------- main

INCOME_PLATE = (120, 30)


def main():
    sprites = {}

    backdrop().save(out("back_korea.svg"))
    sprites["spr_back_korea"] = entry([out("back_korea.svg")], (W, H))

    for lv in range(5):
        ground(lv).save(out("storebarunder_%d.svg" % lv))
    sprites["spr_storebarunder"] = entry(out("storebarunder_{}.svg"), (W, 54), (0, 0), (0, 0, W, 54), count=5)

    moneybar().save(out("moneybar.svg"))
    sprites["spr_moneybar"] = entry([out("moneybar.svg")], (W, 54))

    mineral_icon().save(out("mineral.svg"))
    sprites["spr_mineral"] = entry([out("mineral.svg")], (40, 40), (20, 20), (2, 4, 38, 38))
    battle_icon().save(out("battle.svg"))
    sprites["spr_battle"] = entry([out("battle.svg")], (44, 44), (22, 22), (4, 3, 40, 40))

    frogbank().save(out("frogbank.svg"))
    sprites["spr_frogbank"] = entry([out("frogbank.svg")], (300, 56), (0, 0), (0, 0, 300, 52))

    danceticket().save(out("danceticket.svg"))
    sprites["spr_danceticket"] = entry([out("danceticket.svg")], (40, 40))

    sprites.update(make_button("spr_buyfrog", OUT, "buyfrog", "개구리", 92, 56, FROG,
                               icon=lambda x, y, s: icons.frog_face(x, y, s, 2)))
    sprites.update(make_button("spr_frogadd", OUT, "frogadd", "합체", 84, 56, VIOLET,
                               icon=lambda x, y, s: icons.star(x, y, s * 0.9, 2)))
    sprites.update(make_button("spr_store", OUT, "store", "상점", 96, 56, GOLD,
                               icon=lambda x, y, s: icons.frog_coin(x, y, s * 0.85, 2)))
    sprites.update(make_button("spr_set", OUT, "set", "설정", 56, 56, CREAM, layout="stack",
                               icon=lambda x, y, s: icons.gear(x, y, s, 2)))
    sprites.update(make_button("spr_storeexit", OUT, "storeexit", "나가기", 110, 56, CORAL,
                               icon=lambda x, y, s: icons.back_arrow(x, y, s, 2)))

    sprites.update(make_notice("spr_frogbuyend", out("frogbuyend.svg"), "개구리 입양!", 300, 60, FROG,
                               icon=lambda x, y, s: icons.frog_face(x, y, s, 2)))
    sprites.update(make_notice("spr_frogaddend", out("frogaddend.svg"), "개구리 합체!", 280, 60, GOLD, made_at=-5,
                               icon=lambda x, y, s: icons.heart(x, y, s * 0.85, 2)))
    sprites.update(make_notice("spr_noticemineup", out("noticemineup.svg"), "광산이 커졌어요!", 360, 60, FROG,
                               icon=lambda x, y, s: icons.ore_heap(x, y, s, 2)))
    # Said once when the fifth sweet potato sends the frogs to sleep and their income stops.
    sprites.update(make_notice("spr_frogsleepalarm", out("frogsleepalarm.svg"),
                               "개구리들이 잠들었어요! 고구마를 주워요", 576, 64, CORAL, made_at=0,
                               icon=lambda x, y, s: hud.sweet_potato(x, y, s * 0.9, 2)))
    sprites.update(make_notice("spr_manyingalarm", out("manyingalarm.svg"),
                               "몬스터 웨이브 중에는 이동할 수 없어요!", 576, 64, CORAL, made_at=0,
                               icon=lambda x, y, s: icons.warning(x, y, s, 2)))
    # The greeting is a banner that notices are drawn over, not a notice of its own. At (280, 58) it
    # stands under the ad banner's bay and above the mine's jewel buttons and the meadow's lessons.
    sprites.update(make_notice("spr_welcome", out("welcome.svg"), "어서 오세요, 광부님!", 400, 68, GOLD, plate=False,
                               icon=lambda x, y, s: icons.frog_face(x, y, s, 3, mood="happy"), font_size=30))

    # The plate under the frog income text, which rises over the tree and the pond at the left: the game
    # stretches it to the text's width (its ends are half-circles, so a stretch keeps them round enough).
    plate = Svg(INCOME_PLATE[0], INCOME_PLATE[1])
    pw, ph = INCOME_PLATE
    plate.add(path(rrect_d(1, 1, pw - 2, ph - 2, (ph - 2) / 2.0), CREAM, fill_opacity=0.88),
              outline(rrect_d(1, 1, pw - 2, ph - 2, (ph - 2) / 2.0), 1.5, shade(CREAM, 0.35)))
    plate.save(out("incomeplate.svg"))
    sprites["spr_incomeplate"] = entry([out("incomeplate.svg")], INCOME_PLATE)

    for i in range(6):
        explodefrog(i).save(out("explodefrog_%d.svg" % i))
    sprites["spr_explodefrog"] = entry(out("explodefrog_{}.svg"), (140, 140), (70, 70), (20, 20, 120, 120), count=6)

    write_manifest(asset("manifest", "field.json"), sprites)
    print("field: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
