"""The level-up pictures of the trade screen: the light ray of the show
(spr_levelupef), the two refusal notices of the ghost and the banner that ends
the show (spr_levelupend).

The ray is drawn tiny because the game stretches it: 50 times along its length and
5 to 10 times across, turned any way about its origin at the show's centre (480, 236),
added onto the screen (additive blending) and narrowed a little every frame. So it
is a wedge from a point at its origin to its far end, soft across and fading out
along its length, in one of ten festive colours (the game picks a frame at random)."""

import build_store as store
import icons
import icons_hud as hud
from notice import notice_svg
from palette import WHITE, GOLD, CORAL, shade, tint
from svg import Svg, ball, outline, path, poly_d, rrect_d, slab, sparkle_d
from text import white_lettering

RAY = (16, 6)                 # at 50 x 5..10 it reaches 800 px and spreads 30..60 px
RAY_ORIGIN = (0, 3)
RAY_COLOURS = ["#FFD45C", "#FFF3A6", "#FFFFFF", "#FFB08A", "#FF9CCB", "#C9A6FF", "#9ED8FF", "#A6F2CC",
               "#D9F58C", "#FFC24A"]
# (half width at the far end, peak opacity) of the three layers, soft rim to bright core
LAYERS = [(3.0, 0.45), (1.8, 0.5), (0.6, 0.7)]


def ray(colour, k):
    """One ray; k narrows or widens it a little so the rays of one show differ."""
    w, h = RAY
    cy = RAY_ORIGIN[1]
    doc = Svg(w, h)
    for i, (half, peak) in enumerate(LAYERS):
        c = WHITE if i == len(LAYERS) - 1 else colour
        half = min(cy, half * k)
        fade = doc.linear([(0, c, 0), (0.05, c, peak), (0.35, c, peak * 0.75), (1, c, 0)], 0, 0, w, 0)
        doc.add(path(poly_d([(0, cy - 0.25), (w, cy - half), (w, cy + half), (0, cy + 0.25)]), fade))
    return doc


def rays():
    widths = [1.0, 0.75, 0.9, 0.6, 1.0, 0.8, 0.7, 0.95, 0.65, 0.85]
    return [ray(c, k) for c, k in zip(RAY_COLOURS, widths)]


def lowered(doc, dy):
    return store.lowered(doc, dy, doc.h + dy)


# The notices: the boss one is created at (192, -18) and the honour one at (192, 45); each is drawn
# lower in its picture so both show whole under the banner's bay, one under the other (room y 54..110
# and 112..168).
NOTICE_W, NOTICE_H = 576, 56
BOSS_DY, HONOUR_DY = 72, 67


def boss_first():
    return lowered(notice_svg("보스를 먼저 물리쳐야 해요!", NOTICE_W, NOTICE_H, CORAL,
                              icon=lambda x, y, s: hud.crown(x, y, s * 0.9, 2)), BOSS_DY)


def honour_short():
    return lowered(notice_svg("전직할 킬이 부족해요!", NOTICE_W, NOTICE_H, CORAL,
                              icon=lambda x, y, s: icons.shield_swords(x, y, s * 0.95, 2)), HONOUR_DY)


END = (448, 108)              # created at (256, 32): centred on the screen, room y 32..140


def ribbon_tail(x, y, w, h, side, colour):
    """A ribbon end poking out behind the banner, notched at its outer end (side -1 left, 1 right)."""
    outer, inner = (x, x + w) if side < 0 else (x + w, x)
    d = poly_d([(inner, y), (outer, y), (outer - side * 16, y + h / 2.0), (outer, y + h), (inner, y + h)])
    band = poly_d([(inner, y + h * 0.62), (outer - side * 6.4, y + h * 0.62), (outer, y + h), (inner, y + h)])
    return path(d, shade(colour, 0.1)) + path(band, shade(colour, 0.3)) + outline(d, 3)


def level_up_end():
    w, h = END
    doc = Svg(w, h)
    glow = doc.radial([(0, tint(GOLD, 0.4), 0.7), (0.6, GOLD, 0.25), (1, GOLD, 0)], w / 2.0, 62, w * 0.5)
    doc.add(path(rrect_d(2, 14, w - 4, h - 18, 40), glow))
    doc.add(ribbon_tail(4, 50, 70, 40, -1, CORAL))
    doc.add(ribbon_tail(w - 74, 50, 70, 40, 1, CORAL))
    bx, by, bw, bh = 44, 30, w - 88, 64
    doc.add(path(rrect_d(bx + 3, by + 5, bw, bh, 22), shade(GOLD, 0.45)), outline(rrect_d(bx + 3, by + 5, bw, bh, 22), 3))
    doc.add(slab(bx, by, bw, bh, 22, GOLD, 3, band=0.2))
    doc.add(outline(rrect_d(bx + 5, by + 5, bw - 10, bh - 10, 17), 1.5, tint(GOLD, 0.5)))
    doc.add(white_lettering("전직 성공!", w / 2.0, by + bh / 2.0 + 3, 34, outline_w=3.6))
    # a star badge over the top edge, and twinkles
    cx = w / 2.0
    doc.add(ball(cx, 20, 18, 18, CORAL, 3))
    doc.add(icons.star(cx, 20, 26, 2))
    for sx, sy, r in ((bx + 22, by + 12, 6), (bx + bw - 20, by + 14, 7), (bx + bw - 34, by + bh - 12, 4),
                      (bx + 40, by + bh - 10, 4), (cx - 52, 14, 5), (cx + 54, 12, 6)):
        d = sparkle_d(sx, sy, r)
        doc.add(path(d, WHITE), outline(d, 1.5))
    return doc


def sprites(writer):
    writer.sprite("spr_levelupef", "ranks", "levelupef", rays(), RAY_ORIGIN)
    writer.sprite("spr_levelupbossalarm", "ranks", "levelupbossalarm", [boss_first()], (0, 0))
    writer.sprite("spr_leveluphonoralarm", "ranks", "leveluphonoralarm", [honour_short()], (0, 0))
    writer.sprite("spr_levelupend", "ranks", "levelupend", [level_up_end()], (0, 0))
