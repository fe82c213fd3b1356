"""The rank banner of the trade screen (spr_banner), one frame per page: 0 and 7 the
rank name, 1 arrow, 2 stone and 3 fire strength, 4 the mine stage, 5 the ore yield,
6 the axe speed.

The game writes each page's text itself, in white handwriting (NanumPen 34) with
its top at room y 140 and its left end between x 100 and 130; the longest reaches
x 275 and the ink lies within y 144..177. So every page is the same dark plate
under that text, with the page's medallion at its left end and a caption tab above
it that names the value (the three strengths read alike without it)."""

import build_store as store
import icons
from palette import INK, WHITE, GOLD, CORAL, VIOLET, STONE, EARTH_LIGHT, mix, shade, tint
from svg import Svg, ball, circle_d, fmt, g, outline, path, poly_d, rrect_d, slab, sparkle_d, star_d
from text import white_lettering

PLACE = (0, 100)                 # room point of the sprite's top left (origin 0, 0)
SIZE = (340, 110)
PLATE = (86, 130, 218, 60)       # room x, y, w, h under the text
MEDAL = (56, 160, 36)            # room centre and radius of the medallion
PLATE_FILL = mix(shade(VIOLET, 0.52), INK, 0.12)


def rank_icon(cx, cy, size, sw):
    """The hero's rank: a gold star on a ribbon."""
    s = size / 2.0
    parts = []
    for side in (-1, 1):
        tail = poly_d([(cx + side * s * 0.12, cy + s * 0.1), (cx + side * s * 0.5, cy + s * 0.98),
                       (cx + side * s * 0.28, cy + s * 0.82), (cx + side * s * 0.1, cy + s * 1.0),
                       (cx - side * s * 0.16, cy + s * 0.2)])
        parts.append(path(tail, CORAL if side < 0 else shade(CORAL, 0.15)) + outline(tail, sw * 0.8))
    parts.append(icons.star(cx, cy - s * 0.12, size * 0.92, sw))
    return "".join(parts)


# page: caption, medallion colour, icon
PAGES = [
    ("칭호", VIOLET, rank_icon),
    ("화살", "#4A9FF0", store.arrow_icon),
    ("돌", "#7C8794", store.stone_icon),
    ("불", CORAL, store.fire_icon),
    ("광산", EARTH_LIGHT, store.mine_icon),
    ("광물", "#F08A3C", store.ore_icon),
    ("곡괭이", STONE, store.pick_icon),
]


def local(x, y):
    return x - PLACE[0], y - PLACE[1]


def page(caption, colour, icon):
    doc = Svg(*SIZE)
    px, py = local(PLATE[0], PLATE[1])
    pw, ph = PLATE[2], PLATE[3]
    # a ribbon's forked end behind the plate's right side
    fx = px + pw - 14
    fork = poly_d([(fx, py + 8), (fx + 44, py + 4), (fx + 30, py + ph / 2.0), (fx + 44, py + ph - 4),
                   (fx, py + ph - 8)])
    doc.add(path(fork, shade(colour, 0.25)), path(poly_d([(fx, py + ph / 2.0), (fx + 30, py + ph / 2.0),
                                                         (fx + 44, py + ph - 4), (fx, py + ph - 8)]),
                                                 shade(colour, 0.45)), outline(fork, 3))
    # the plate: dark, with a rim of the page's colour, under a soft drop shadow
    doc.add(path(rrect_d(px + 3, py + 5, pw, ph, 14), INK, fill_opacity=0.3))
    doc.add(slab(px, py, pw, ph, 14, colour, 3, band=0.2))
    inner = rrect_d(px + 6, py + 6, pw - 12, ph - 12, 9)
    doc.add(path(inner, PLATE_FILL), outline(inner, 2, shade(colour, 0.35)))
    doc.add(path(rrect_d(px + 12, py + 9, pw * 0.38, 3, 1.5), WHITE, fill_opacity=0.12))
    for sx, sy, r in ((px + pw - 26, py + 14, 4), (px + pw - 36, py + ph - 13, 2.5)):
        doc.add(path(sparkle_d(sx, sy, r), WHITE, fill_opacity=0.8))
    # the caption tab sits on the plate's top edge, clear of the text below
    tw = 22 + 17 * len(caption)
    tx, ty = px + 18, py - 17
    doc.add(path(rrect_d(tx + 2, ty + 3, tw, 24, 10), INK, fill_opacity=0.3))
    doc.add(slab(tx, ty, tw, 24, 10, colour, 2.5, band=0.25))
    doc.add(white_lettering(caption, tx + tw / 2.0, ty + 12.5, 16, outline_w=2.2))
    # the medallion with the page's icon
    mx, my = local(MEDAL[0], MEDAL[1])
    r = MEDAL[2]
    doc.add(path(circle_d(mx + 3, my + 4, r), INK, fill_opacity=0.3))
    doc.add(ball(mx, my, r, r, GOLD, 3))
    doc.add(path(circle_d(mx, my, r - 7), colour), outline(circle_d(mx, my, r - 7), 2, shade(GOLD, 0.35)))
    doc.add(path(circle_d(mx, my, r - 11), tint(colour, 0.45)))
    for k in range(8):
        a = k * 45
        doc.add(g(path(star_d(mx, my - r + 3.5, 2.6, 1.2, 4), tint(GOLD, 0.55)), "rotate(%d %s %s)" % (a, fmt(mx), fmt(my))))
    doc.add(icon(mx, my, 44, 2.2))
    return doc


def frames():
    docs = [page(*p) for p in PAGES]
    return docs + [docs[0]]      # page 7 is the rank name again


def sprites(writer):
    writer.sprite("spr_banner", "ranks", "banner", frames(), (0, 0))
