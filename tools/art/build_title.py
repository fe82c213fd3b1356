"""Draws the title room's pictures into assets/sprites/title/ and registers
them in assets/manifest/title.json: team card, backdrop, title artwork, start
prompt, the cover before the main field and the 잠시만요 badge."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from notice import notice_svg  # noqa: E402
from palette import (INK, FROG, FROG_DARK, LIME, SKY, SKY_LIGHT, EARTH, EARTH_LIGHT, STONE,  # noqa: E402
                     GOLD, CORAL, VIOLET, CREAM, WHITE, HIGHLIGHT_OPACITY, mix, shade, tint)
from svg import (Svg, ball, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rrect_d,  # noqa: E402
                 shaded, slab, smooth_d, sparkle_d, star_d, stroke_attrs, translate, rotate)
from text import lettering, white_lettering, text_bounds  # noqa: E402

OUT = asset("sprites", "title")
W, H = 960, 540
TEAM = "초록연못 스튜디오"


def out(name):
    return os.path.join(OUT, name)


def title_words(cx, y1, y2, s1, s2, sw, drop=6):
    """The game's name in two chunky lines: 개구리 in lime, 광산 in gold."""
    parts = []
    for word, y, size, fill in (("개구리", y1, s1, LIME), ("광산", y2, s2, GOLD)):
        parts.append(lettering(word, cx, y, size, fill=fill, outline=INK, outline_w=sw,
                               drop=(0, drop), drop_colour=shade(fill, 0.45), tracking=size * 0.02))
    return "".join(parts)


def logo():
    """The opening team card."""
    doc = Svg(W, H)
    bg = doc.radial([(0, WHITE), (0.6, CREAM), (1, mix(CREAM, LIME, 0.35))], 480, 250, 560)
    doc.add(path("M0 0H960V540H0Z", bg))
    rnd = random.Random(5)
    for i in range(14):
        a = 2 * math.pi * i / 14
        x, y = 480 + 360 * math.cos(a) * rnd.uniform(0.8, 1.1), 240 + 200 * math.sin(a) * rnd.uniform(0.8, 1.1)
        doc.add(path(sparkle_d(x, y, rnd.uniform(5, 10)), mix(GOLD, CREAM, 0.3)))
    # emblem: a round pond badge with the frog miner in it
    cx, cy, r = 480, 205, 128
    doc.add(path(circle_d(cx + 5, cy + 8, r), shade(FROG_DARK, 0.2)))
    doc.add(ball(cx, cy, r, r, FROG, 5, depth=0.16))
    inner = doc.linear([(0, SKY_LIGHT), (0.62, SKY), (0.63, mix(SKY, "#3E9CCB", 0.3)), (1, mix(SKY, "#3E9CCB", 0.5))],
                       0, cy - 100, 0, cy + 104)
    doc.add(path(circle_d(cx, cy, 104), inner), outline(circle_d(cx, cy, 104), 4))
    doc.add(fig.lily_pad(cx - 6, cy + 80, 64, 3, FROG, angle=200))
    doc.add(fig.frog_miner(cx - 8, cy + 84, 168, 4, mood="wink"))
    for sx in (-1, 1):
        doc.add(icons.star(cx + sx * 146, cy - 92, 34, 3))
    doc.add(lettering("개구리 광산", 480, 400, 78, fill=GOLD, outline=INK, outline_w=5,
                      drop=(0, 7), drop_colour=shade(GOLD, 0.45), tracking=2))
    doc.add(lettering(TEAM, 480, 476, 26, font="round_b", fill=FROG_DARK, tracking=3))
    doc.add(outline("M330 476H%s" % fmt(360), 3, mix(FROG_DARK, CREAM, 0.4)),
            outline("M600 476H630", 3, mix(FROG_DARK, CREAM, 0.4)))
    return doc


def frogback():
    """The title backdrop: sky, a hill with the mine's door on the right, the pond below."""
    doc = Svg(W, H)
    sky = doc.linear([(0, "#6FC0EB"), (0.6, SKY), (1, SKY_LIGHT)], 0, 0, 0, 400)
    doc.add(path("M0 0H960V540H0Z", sky))
    sun = doc.radial([(0, WHITE, 0.9), (0.3, CREAM, 0.6), (1, CREAM, 0)], 360, 150, 330)
    doc.add(path(circle_d(360, 150, 330), sun))
    for cx, cy, w in ((80, 300, 110), (730, 70, 130), (560, 200, 80), (880, 170, 90), (40, 60, 90)):
        doc.add(fig.cloud(cx, cy, w))
    far = mix(LIME, SKY_LIGHT, 0.5)
    doc.add(fig.hill_band(W, 420, [(0, 372), (150, 340), (330, 366), (520, 332), (700, 356), (960, 330)], far, 2))
    # the mine's hill on the right
    hill = mix(FROG, SKY_LIGHT, 0.15)
    doc.add(fig.hill_band(W, 460, [(560, 430), (690, 300), (820, 222), (960, 200)], hill, 3,
                          mix(INK, FROG, 0.2)))
    doc.add(fig.pebble(700, 330, 18, 11, mix(STONE, SKY_LIGHT, 0.1), 2.5), fig.pebble(930, 250, 14, 9, STONE, 2.5))
    doc.add(mine_door(820, 400))
    doc.add(fig.tree(96, 450, 120, 3, INK, mix(FROG, LIME, 0.15), seed=8))
    doc.add(fig.bush(196, 450, 70, 3, INK, mix(FROG, FROG_DARK, 0.15), seed=9))
    # meadow and pond
    meadow = mix(LIME, FROG, 0.35)
    doc.add(fig.hill_band(W, 480, [(0, 440), (200, 430), (420, 444), (620, 434), (800, 430), (960, 436)],
                          meadow, 3, mix(INK, FROG, 0.3)))
    doc.add(pond_front(doc))
    doc.add(fig.reeds(40, 500, 90, 3, seed=21), fig.reeds(905, 500, 80, 3, seed=22, n=5))
    for x, y in ((170, 446), (560, 452), (760, 444)):
        doc.add(fig.grass_tuft(x, y, 16, mix(FROG, FROG_DARK, 0.25), 2.2))
    for x, y, c in ((250, 448, WHITE), (600, 442, "#FFD6E4"), (700, 452, CREAM), (130, 452, "#FFD6E4")):
        doc.add(fig.flower(x, y, 7, c, GOLD, 1.8))
    return doc


def mine_door(cx, base):
    """A timber-framed mine entrance with rails and a cart of ore."""
    parts = []
    w, h = 150, 150
    x0, top = cx - w / 2, base - h
    hole = "M%s %sV%sA%s %s 0 0 1 %s %sV%sZ" % (fmt(x0 + 18), fmt(base), fmt(top + 60), fmt(w / 2 - 18),
                                              fmt(55), fmt(x0 + w - 18), fmt(top + 60), fmt(base))
    parts.append(path(hole, "#3A2A22"))
    parts.append(path("M%s %sV%sA%s %s 0 0 1 %s %sV%sZ" % (fmt(x0 + 30), fmt(base), fmt(top + 80), fmt(w / 2 - 30),
                                                          fmt(40), fmt(x0 + w - 30), fmt(top + 80), fmt(base)), "#241812"))
    parts.append(outline(hole, 4))
    # timber posts and lintel
    for px in (x0 + 6, x0 + w - 30):
        post = rrect_d(px, top + 44, 24, h - 44, 5)
        parts.append(shaded(post, EARTH_LIGHT, 4, rrect_d(px + 14, top + 44, 10, h - 44, 5), None))
    lintel = rrect_d(x0 - 12, top + 26, w + 24, 28, 8)
    parts.append(slab(x0 - 12, top + 26, w + 24, 28, 8, EARTH_LIGHT, 4, band=0.35))
    for bx in (x0 + 4, x0 + w - 4):
        parts.append(ball(bx, top + 40, 4, 4, STONE, 2, shine=False))
    # sign on the lintel
    parts.append(slab(cx - 40, top - 8, 80, 32, 8, CREAM, 3, band=0.25))
    parts.append(lettering("광산", cx, top + 8, 20, fill=EARTH))
    parts.append(outline("M%s %sL%s %s" % (fmt(cx - 22), fmt(top + 24), fmt(cx - 22), fmt(top + 28)), 3))
    parts.append(outline("M%s %sL%s %s" % (fmt(cx + 22), fmt(top + 24), fmt(cx + 22), fmt(top + 28)), 3))
    # lantern
    lx, ly = x0 + w + 6, top + 66
    parts.append(outline("M%s %sV%s" % (fmt(lx), fmt(top + 54), fmt(ly - 10)), 3))
    parts.append(shaded(rrect_d(lx - 9, ly - 10, 18, 24, 5), GOLD, 3, None, None))
    parts.append(path(rrect_d(lx - 5, ly - 5, 10, 14, 3), CREAM))
    # rails coming out of the door
    for k in range(5):
        y = base + 4 + k * 8
        half = 40 + k * 12
        parts.append(outline("M%s %sH%s" % (fmt(cx - half), fmt(y), fmt(cx + half)), 4, EARTH))
    for side in (-1, 1):
        parts.append(outline("M%s %sL%s %s" % (fmt(cx + side * 26), fmt(base), fmt(cx + side * 70), fmt(base + 40)),
                             4, STONE))
    # cart of ore beside the door
    cx2, cy2 = cx - 140, base + 6
    parts.append(cart(cx2, cy2))
    return "".join(parts)


def cart(cx, base):
    parts = []
    for ox, oy, r, c, seed in ((-24, -50, 15, GOLD, 1), (2, -60, 16, STONE, 2), (24, -52, 14, "#D9844A", 3),
                               (-4, -48, 13, SKY, 4)):
        parts.append(icons.ore_chunk(cx + ox, base + oy, r, c, 3, seed))
    body = "M%s %sL%s %sL%s %sL%s %sZ" % (fmt(cx - 44), fmt(base - 44), fmt(cx + 44), fmt(base - 44),
                                        fmt(cx + 34), fmt(base - 10), fmt(cx - 34), fmt(base - 10))
    parts.append(shaded(body, CORAL, 4, "M%s %sL%s %sL%s %sL%s %sZ" % (
        fmt(cx - 40), fmt(base - 24), fmt(cx + 40), fmt(base - 24), fmt(cx + 34), fmt(base - 10),
        fmt(cx - 34), fmt(base - 10)), None))
    parts.append(outline("M%s %sH%s" % (fmt(cx - 42), fmt(base - 34), fmt(cx + 42)), 3, shade(CORAL, 0.35)))
    for wx in (cx - 22, cx + 22):
        parts.append(ball(wx, base - 6, 10, 10, STONE, 3, shine=False))
        parts.append(path(circle_d(wx, base - 6, 3.5), INK))
    return "".join(parts)


def pond_front(doc):
    parts = []
    water = doc.linear([(0, SKY), (1, mix(SKY, "#3E9CCB", 0.45))], 0, 470, 0, 540)
    d = "M-20 560V500C60 470 220 462 480 466C720 470 880 474 980 492V560Z"
    parts.append(path(d, water))
    parts.append(path("M-20 560V510C80 486 240 480 480 482C720 486 870 490 980 504V560Z", mix(SKY, "#3E9CCB", 0.3),
                      fill_opacity=0.5))
    parts.append(path("M-20 500C60 470 220 462 480 466C720 470 880 474 980 492", "none",
                      **stroke_attrs(3, mix(FROG_DARK, INK, 0.2))))
    for x, y, w in ((200, 500, 40), (420, 520, 50), (700, 505, 36), (820, 528, 44), (90, 528, 30)):
        parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(x - w / 2), fmt(y), fmt(x), fmt(y - 4), fmt(x + w / 2), fmt(y)),
                             2.5, WHITE, stroke_opacity=0.8))
    parts.append(fig.lily_pad(150, 508, 44, 3, FROG, flower=True, angle=20))
    parts.append(fig.lily_pad(330, 492, 32, 3, mix(FROG, LIME, 0.3), angle=150))
    parts.append(fig.lily_pad(610, 516, 50, 3, FROG, angle=-20))
    parts.append(fig.lily_pad(780, 490, 30, 3, mix(FROG, LIME, 0.2), flower=True, angle=170))
    # two small frogs peeking out of the water
    parts.append(icons.frog_face(610, 498, 46, 3))
    parts.append(icons.frog_face(330, 478, 34, 2, mood="happy"))
    return "".join(parts)


def growfrog():
    """The title artwork: the frog miner and the game's name."""
    doc = Svg(360, 150)
    doc.add(fig.frog_miner(62, 144, 136, 3.5))
    doc.add(title_words(236, 44, 108, 50, 62, 3.5, 5))
    doc.add(path(sparkle_d(344, 16, 9), WHITE), outline(sparkle_d(344, 16, 9), 2))
    doc.add(path(sparkle_d(136, 14, 6), WHITE), outline(sparkle_d(136, 14, 6), 1.8))
    return doc


def startalarm():
    """The start prompt, a green ribbon with white letters."""
    return notice_svg("화면을 터치하세요!", 500, 64, FROG, icon=lambda x, y, s: tap_icon(x, y, s), font_size=30)


def tap_icon(cx, cy, size):
    s = size / 2.0
    parts = []
    for r, op in ((0.95, 0.45), (0.7, 0.75)):
        parts.append(path(circle_d(cx, cy, s * r), "none", stroke=WHITE, stroke_width=3.0, stroke_opacity=op))
    parts.append(ball(cx, cy, s * 0.42, s * 0.42, CREAM, 2.5))
    return "".join(parts)


def startalarmback():
    """The deep green cover that fades in before the main field."""
    doc = Svg(W, H)
    bg = doc.radial([(0, mix(FROG_DARK, FROG, 0.35)), (0.7, FROG_DARK), (1, shade(FROG_DARK, 0.35))], 480, 270, 560)
    doc.add(path("M0 0H960V540H0Z", bg))
    sil = shade(FROG_DARK, 0.22)
    glow = doc.radial([(0, LIME, 0.35), (1, LIME, 0)], 480, 280, 330)
    doc.add(path(circle_d(480, 280, 330), glow))
    # a big sitting frog in silhouette, with its eyes and smile picked out
    doc.add(path(ellipse_d(330, 470, 120, 38), sil), path(ellipse_d(630, 470, 120, 38), sil))
    doc.add(path(ellipse_d(480, 372, 190, 118), sil))
    doc.add(path(ellipse_d(480, 262, 260, 118), sil))
    for ex in (360, 600):
        doc.add(path(circle_d(ex, 168, 70), sil))
        doc.add(path(circle_d(ex, 168, 44), mix(FROG_DARK, FROG, 0.3)))
        doc.add(path(circle_d(ex + 6, 172, 22), sil))
    doc.add(path("M360 280Q480 356 600 280", "none", **stroke_attrs(10, mix(FROG_DARK, FROG, 0.3))))
    rnd = random.Random(13)
    for i in range(22):
        x, y, r = rnd.uniform(20, 940), rnd.uniform(20, 520), rnd.uniform(4, 14)
        doc.add(path(circle_d(x, y, r), "none", stroke=LIME, stroke_width=2.0, stroke_opacity=0.35))
    for i in range(10):
        doc.add(path(sparkle_d(rnd.uniform(30, 930), rnd.uniform(30, 510), rnd.uniform(5, 10)), LIME,
                     fill_opacity=0.5))
    return doc


def object181():
    """The 잠시만요 badge shown while the title waits."""
    w, h = 220, 56
    doc = Svg(w, h)
    sw = 3
    doc.add(path(rrect_d(4.5, 7, w - 8, h - 11, (h - 11) / 2), shade(CREAM, 0.35)), outline(rrect_d(4.5, 7, w - 8, h - 11, (h - 11) / 2), sw))
    doc.add(slab(2, 2, w - 8, h - 11, (h - 11) / 2, CREAM, sw, band=0.2))
    doc.add(icons.hourglass(30, 2 + (h - 11) / 2, 30, 2))
    doc.add(lettering("잠시만요…", 126, 2 + (h - 11) / 2, 24, fill=INK, max_width=150))
    return doc


def main():
    sprites = {}
    logo().save(out("logo.svg"))
    sprites["spr_logo"] = entry([out("logo.svg")], (W, H))
    frogback().save(out("frogback.svg"))
    sprites["spr_frogback"] = entry([out("frogback.svg")], (W, H))
    growfrog().save(out("growfrog.svg"))
    sprites["spr_growfrog"] = entry([out("growfrog.svg")], (360, 150))
    startalarm().save(out("startalarm.svg"))
    sprites["spr_startalarm"] = entry([out("startalarm.svg")], (500, 64))
    startalarmback().save(out("startalarmback.svg"))
    sprites["spr_startalarmback"] = entry([out("startalarmback.svg")], (W, H))
    object181().save(out("object181.svg"))
    sprites["spr_object181"] = entry([out("object181.svg")], (220, 56))
    write_manifest(asset("manifest", "title.json"), sprites)
    print("title: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
