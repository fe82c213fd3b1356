"""Draws the store's pictures into assets/sprites/store/ and registers them in
assets/manifest/store.json: the shop backdrop, the seven upgrade cards (normal,
pressed, sold out), the placeholder card, the buy button, the title sign and
the mine-level notice of the mineral upgrade.

The game writes a card's price and effect texts itself, in black, at fixed
places of the card (see CARDS): each card keeps a light well there and puts
its own small print beside it, never under it."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
import icons_hud as hud  # noqa: E402
from button import make_button, sold_out_stamp  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from notice import make_notice, notice_svg  # noqa: E402
from palette import (INK, FROG, LIME, SKY, EARTH, EARTH_LIGHT, STONE, GOLD, CORAL, VIOLET,  # noqa: E402
                     CREAM, WHITE, HIGHLIGHT_OPACITY, PRESSED, grey, mix, shade, tint)
from svg import (Svg, ball, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rrect_d,  # noqa: E402
                 shaded, slab, sparkle_d, stroke_attrs, translate)
from text import lettering, white_lettering  # noqa: E402

OUT = asset("sprites", "store")
W, H = 960, 540

# A card is 282 x 292: face 278 x 282 on a 5 px lip. The game puts it at (anchor x + slot, anchor y + 14)
# and its buy button 304 px below the card's top, so the card ends above the button.
CARD_W, CARD_H = 282, 292
FACE_X, FACE_Y, FACE_W, FACE_H = 2, 2, 278, 282
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 7, 54, 268, 224
PRICE_TOP = 246        # the price row's text top, in card pixels
LABEL_FONT = "round_b"
LABEL_SIZE = 15
SMALL_SIZE = 13
LABEL_INK = mix(INK, CREAM, 0.3)
WELL = mix(CREAM, "#E9D2A6", 0.55)
PRICE_WELL = mix(CREAM, GOLD, 0.3)

# The buy button: 160 x 60; its origin puts its middle under the middle of its card.
BUY_W, BUY_H = 160, 60
BUY_ORIGIN = (69, 0)


def out(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- icons of the upgrades

def mine_icon(cx, cy, size, sw):
    """A hill with a timber-framed mine door and ore in the rock."""
    s = size / 2.0
    p = lambda x, y: "%s %s" % (fmt(cx + x * s), fmt(cy + y * s))
    hill = "M" + p(-1, 0.78) + "Q" + p(-0.82, -0.55) + " " + p(0, -0.72) + "Q" + p(0.82, -0.55) + " " + p(1, 0.78) + "Z"
    parts = [shaded(hill, EARTH_LIGHT, sw,
                    "M" + p(0.35, -0.62) + "Q" + p(0.85, -0.4) + " " + p(1, 0.78) + "H" + fmt(cx + 0.45 * s) + "Z",
                    ellipse_d(cx - 0.45 * s, cy - 0.35 * s, 0.2 * s, 0.1 * s))]
    door = "M" + p(-0.36, 0.78) + "V" + fmt(cy + 0.05 * s) + "A%s %s 0 0 1 %s V%sZ" % (
        fmt(0.36 * s), fmt(0.36 * s), p(0.36, 0.05), fmt(cy + 0.78 * s))
    parts.append(path(door, "#3A2A22"))
    parts.append(outline(door, sw))
    for x0 in (-0.5, 0.36):
        post = rrect_d(cx + x0 * s, cy + 0.02 * s, 0.14 * s, 0.76 * s, 0.04 * s)
        parts.append(path(post, EARTH))
        parts.append(outline(post, sw * 0.8))
    beam = rrect_d(cx - 0.58 * s, cy - 0.12 * s, 1.16 * s, 0.18 * s, 0.06 * s)
    parts.append(path(beam, EARTH))
    parts.append(outline(beam, sw * 0.8))
    for x, y, c, r in ((-0.62, 0.45, GOLD, 0.1), (0.62, 0.2, SKY, 0.09), (0.55, 0.58, CORAL, 0.08)):
        parts.append(ball(cx + x * s, cy + y * s, r * s, r * s * 0.85, c, max(1.0, sw * 0.6), shine=False))
    return "".join(parts)


def arrow(cx, cy, length, sw, angle, head="#DDE5EC", feather=CORAL):
    """An arrow `length` long through (cx, cy), pointing along `angle` degrees (0 = up, clockwise)."""
    L = length / 2.0
    w = length * 0.06
    parts = [path("M0 %sV%s" % (fmt(L * 0.95), fmt(-L * 0.45)), "none", **stroke_attrs(w + 2 * sw, INK)),
             path("M0 %sV%s" % (fmt(L * 0.95), fmt(-L * 0.45)), "none", **stroke_attrs(w, EARTH_LIGHT))]
    tip = poly_d([(0, -L), (L * 0.24, -L * 0.42), (0, -L * 0.52), (-L * 0.24, -L * 0.42)])
    parts.append(shaded(tip, head, sw, poly_d([(0, -L), (L * 0.24, -L * 0.42), (0, -L * 0.52)])))
    for side in (-1, 1):
        f = poly_d([(0, L * 0.5), (side * L * 0.24, L * 0.66), (side * L * 0.24, L * 0.98), (0, L * 0.84)])
        parts.append(shaded(f, feather, max(1.0, sw * 0.8)))
    return g(parts, translate(cx, cy) + " rotate(%s)" % fmt(angle))


def arrow_icon(cx, cy, size, sw):
    parts = [arrow(cx, cy, size * 1.05, sw, 45, head=GOLD)]
    for k, (dx, dy) in enumerate(((0.42, -0.42), (0.3, -0.56), (0.56, -0.3))):
        r = size * (0.07 if k == 0 else 0.045)
        parts.append(path(sparkle_d(cx + dx * size + size * 0.08, cy + dy * size - size * 0.06, r), WHITE))
        parts.append(outline(sparkle_d(cx + dx * size + size * 0.08, cy + dy * size - size * 0.06, r), 1.2))
    return "".join(parts)


def arrows_icon(cx, cy, size, sw):
    """Three arrows fanned out from one point: more arrows per throw."""
    return "".join(arrow(cx + dx * size, cy + size * 0.05, size * 0.95, sw, a)
                   for dx, a in ((-0.28, -28), (0.28, 28), (0, 0)))


def pick_icon(cx, cy, size, sw):
    s = size / 2.0
    return fig.pickaxe(cx - 0.72 * s, cy + 0.72 * s, cx + 0.5 * s, cy - 0.5 * s, sw)


def ore_icon(cx, cy, size, sw):
    return icons.ore_heap(cx, cy, size, sw)


def fire_icon(cx, cy, size, sw):
    return hud.flame(cx, cy, size, sw)


def stone_icon(cx, cy, size, sw):
    return hud.stones(cx, cy, size, sw)


# ---------------------------------------------------------------- the cards

# Per card: file stem, name, colour, icon, effect rows (label, text x, text top), and the level line
# (label, text x, text top, small print at its right). Text places are in card pixels: the strip
# offset of the text minus the card's, and anchor y offset minus 14.
CARDS = [
    ("mine", "광산", EARTH_LIGHT, mine_icon,
     [("광물 레벨", 181, 168)], ("현재", 73, 209, None)),
    ("mineral", "광물", "#F08A3C", ore_icon,
     [("광석 하나", 218, 168)], (None, 72, 210, "광산 단계만큼 올려요")),
    ("axe", "곡괭이", STONE, pick_icon,
     [("캐는 속도", 196, 168)], (None, None, 207, "더 빨리 광석을 캐요")),
    ("arrow", "화살", "#4A9FF0", arrow_icon,
     [("공격력", 227, 162)], (None, 70, 205, "화살 한 발의 힘")),
    ("fire", "불", CORAL, fire_icon,
     [("화상 피해", 205, 116), ("이동 둔화", 225, 162)], ("현재", 78, 206, None)),
    ("stone", "돌", "#7C8794", stone_icon,
     [("돌 피해량", 229, 171)], (None, None, 207, "던진 돌이 더 아파요")),
    ("arrownumber", "화살 개수", VIOLET, arrows_icon,
     [("한 번에 화살", 233, 159)], (None, None, 207, "한 번에 더 많이 쏴요")),
]


def well(y, fill=WELL, x=PANEL_X + 4, w=PANEL_W - 8, h=30):
    d = rrect_d(x, y, w, h, 9)
    return path(d, fill) + path(rrect_d(x + 3, y + 2, w - 6, 3, 1.5), INK, fill_opacity=0.08) + \
        outline(d, 1.5, mix(INK, CREAM, 0.55))


def label(s, right, top, size=LABEL_SIZE, anchor="right"):
    """Small print beside a live text: vertically centred on an 18 px text whose top is `top`."""
    return lettering(s, right, top + 11, size, font=LABEL_FONT, fill=LABEL_INK, anchor=anchor)


def card_base(colour, look, title, size=(CARD_W, CARD_H), face_box=(FACE_X, FACE_Y, FACE_W, FACE_H),
              panel_box=(PANEL_X, PANEL_Y, PANEL_W, PANEL_H), band=0.06):
    """A card's lip, coloured face with `title` (SVG) on it, twinkles and cream panel, for look
    'normal', 'pressed' or 'sold'. Returns the document and the face and panel colours."""
    face = {"normal": colour, "pressed": shade(colour, PRESSED), "sold": grey(colour)}[look]
    panel = {"normal": CREAM, "pressed": shade(CREAM, 0.06), "sold": mix(CREAM, grey(CREAM), 0.6)}[look]
    w, _h = size
    fx, fy, fw, fh = face_box
    px, py, pw, ph = panel_box
    doc = Svg(*size)
    lip = rrect_d(fx, fy + 5, fw, fh, 16)
    doc.add(path(lip, shade(face, 0.3)), outline(lip, 3))
    doc.add(slab(fx, fy, fw, fh, 16, face, 3, band=band))
    doc.add(title)
    for sx, sy, r in ((22, 18, 5), (w - 24, 34, 4)):
        doc.add(path(sparkle_d(sx, sy, r), WHITE, fill_opacity=0.85))
    pd = rrect_d(px, py, pw, ph, 11)
    doc.add(path(pd, panel), path(rrect_d(px + 3, py + 3, pw - 6, 4, 2), INK, fill_opacity=0.07),
            outline(pd, 2, shade(face, 0.35)))
    return doc, face, panel


def card_shell(name, colour, look):
    """The store card's frame with its white title: what the store and ranking-page cards share."""
    return card_base(colour, look, white_lettering(name, CARD_W / 2.0, 29, 26, outline_w=3.2, max_width=FACE_W - 40))


def card_face(name, colour, icon, rows, level_line, look):
    """One face of a card; look is 'normal', 'pressed' or 'sold'."""
    doc, face, panel = card_shell(name, colour, look)
    # the icon on a soft disc of the card's colour, as large as the first text row leaves room for
    top_row = min(ty for _lab, _tx, ty in rows)
    size = 64 if top_row > 150 else 46
    icon_y = PANEL_Y + 10 + size / 2.0
    doc.add(path(circle_d(CARD_W / 2.0, icon_y, size * 0.6), tint(face, 0.55)))
    doc.add(icon(CARD_W / 2.0, icon_y, size, 2.5 if size > 50 else 2.2))
    for lab, tx, ty in rows:
        doc.add(well(ty - 5))
        doc.add(label(lab, tx - 8, ty))
    lab, tx, ty, small = level_line
    doc.add(well(ty - 5))
    if lab:
        doc.add(label(lab, PANEL_X + 14, ty, anchor="left"))
    if small:
        doc.add(label(small, PANEL_X + PANEL_W - 12, ty, SMALL_SIZE))
    if look == "sold":
        # nothing left to pay for: no price well, the icon greyed under the stamp
        s = size * 0.62
        doc.add(path(rrect_d(CARD_W / 2.0 - s, icon_y - s, 2 * s, 2 * s, 12), panel, fill_opacity=0.6))
        doc.add(sold_out_stamp(CARD_W / 2.0 + 64, icon_y, 44))
    else:
        doc.add(well(PRICE_TOP - 6, PRICE_WELL, h=32))
        doc.add(icons.frog_coin(PANEL_X + 22, PRICE_TOP + 10, 22, 1.6))
        doc.add(label("가격", PANEL_X + 38, PRICE_TOP, anchor="left"))
    return doc


def card_frames(card):
    _stem, name, colour, icon, rows, level_line = card
    return [card_face(name, colour, icon, rows, level_line, look) for look in ("normal", "pressed", "sold")]


def prepare_card():
    """A card for goods still to come: a closed crate and a note."""
    doc = Svg(CARD_W, CARD_H)
    face = grey(GOLD)
    lip = rrect_d(FACE_X, FACE_Y + 5, FACE_W, FACE_H, 16)
    doc.add(path(lip, shade(face, 0.3)), outline(lip, 3))
    doc.add(slab(FACE_X, FACE_Y, FACE_W, FACE_H, 16, face, 3, band=0.06))
    doc.add(white_lettering("준비 중", CARD_W / 2.0, 29, 26, outline_w=3.2))
    pd = rrect_d(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 11)
    doc.add(path(pd, CREAM), outline(pd, 2, shade(face, 0.35)))
    cx, top = CARD_W / 2.0, 78
    crate = rrect_d(cx - 56, top, 112, 92, 8)
    doc.add(shaded(crate, EARTH_LIGHT, 3, rrect_d(cx - 56, top + 70, 112, 22, 8), None))
    for x in (cx - 56, cx + 40):
        doc.add(path(rrect_d(x + 3, top + 3, 13, 86, 4), EARTH), outline(rrect_d(x + 3, top + 3, 13, 86, 4), 2))
    doc.add(outline("M%s %sL%s %s" % (fmt(cx - 40), fmt(top + 86), fmt(cx + 40), fmt(top + 6)), 10, INK))
    doc.add(outline("M%s %sL%s %s" % (fmt(cx - 40), fmt(top + 86), fmt(cx + 40), fmt(top + 6)), 5, EARTH))
    doc.add(lettering("?", cx, top + 46, 44, fill=GOLD, outline=INK, outline_w=3.5))
    doc.add(lettering("새 상품을", cx, 204, 19, font=LABEL_FONT, fill=LABEL_INK))
    doc.add(lettering("준비하고 있어요", cx, 230, 19, font=LABEL_FONT, fill=LABEL_INK))
    doc.add(icons.hourglass(cx, 258, 26, 2))
    return doc


# ---------------------------------------------------------------- backdrop

def awning(doc, y0=0, h=40):
    parts = []
    n = 20
    sw_ = W / float(n)
    for i in range(n):
        x = i * sw_
        c = CORAL if i % 2 == 0 else CREAM
        d = "M%s %sH%sV%sA%s %s 0 0 1 %s %sZ" % (fmt(x), fmt(y0), fmt(x + sw_), fmt(y0 + h - 8),
                                                 fmt(sw_ / 2), fmt(10), fmt(x), fmt(y0 + h - 8))
        parts.append(path(d, c))
        parts.append(path("M%s %sH%sV%sH%sZ" % (fmt(x), fmt(y0 + h - 18), fmt(x + sw_), fmt(y0 + h - 8), fmt(x)),
                          shade(c, 0.12)))
        parts.append(outline(d, 2.5))
    parts.append(path("M0 0H%dV8H0Z" % W, shade(CORAL, 0.25)))
    parts.append(outline("M0 8H%d" % W, 2.5))
    return "".join(parts)


def planks(doc, top, bottom):
    rnd = random.Random(7)
    parts = [path("M0 %dH%dV%dH0Z" % (top, W, bottom),
                  doc.linear([(0, "#F2D1A0"), (1, "#E0AE76")], 0, top, 0, bottom))]
    x = 0
    while x < W:
        pw = rnd.choice((56, 64, 72))
        tone = rnd.uniform(-0.05, 0.05)
        base = mix("#EBC18C", "#D9A46C", 0.5 + tone * 6)
        parts.append(path("M%d %dH%dV%dH%dZ" % (x, top, x + pw, bottom, x), base, fill_opacity=0.35))
        parts.append(outline("M%d %dV%d" % (x, top, bottom), 2, mix(EARTH, "#E0AE76", 0.35)))
        for k in range(rnd.randint(1, 2)):
            gx, gy = x + rnd.uniform(14, pw - 14), rnd.uniform(top + 60, bottom - 60)
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(gx - 10), fmt(gy), fmt(gx), fmt(gy - 6), fmt(gx + 10),
                                                        fmt(gy)), 1.5, mix(EARTH, "#E0AE76", 0.55)))
        for ny in (top + 18, bottom - 18):
            parts.append(path(circle_d(x + pw / 2.0, ny, 2.2), mix(EARTH, INK, 0.3)))
        x += pw
    return "".join(parts)


def shelf(x0, x1, y):
    board = rrect_d(x0, y, x1 - x0, 14, 4)
    parts = [path(rrect_d(x0 + 4, y + 14, x1 - x0 - 8, 6, 3), INK, fill_opacity=0.18)]
    parts.append(shaded(board, EARTH_LIGHT, 2.5, rrect_d(x0, y + 8, x1 - x0, 6, 3), None))
    for bx in (x0 + 24, x1 - 24):
        br = poly_d([(bx - 6, y + 14), (bx + 6, y + 14), (bx, y + 34)])
        parts.append(shaded(br, EARTH, 2))
    return "".join(parts)


def potion(cx, base, h, colour):
    w = h * 0.62
    body = "M%s %sQ%s %s %s %sH%sQ%s %s %s %sV%sH%sZ" % (
        fmt(cx - w / 2), fmt(base - h * 0.2), fmt(cx - w / 2), fmt(base), fmt(cx - w / 4), fmt(base),
        fmt(cx + w / 4), fmt(cx + w / 2), fmt(base), fmt(cx + w / 2), fmt(base - h * 0.2),
        fmt(base - h * 0.62), fmt(cx - w / 2))
    parts = [path(body, colour)]
    parts.append(path(rrect_d(cx - w / 2 + 3, base - h * 0.3, w - 6, h * 0.26, 4), shade(colour)))
    parts.append(path(rrect_d(cx - w / 2 + 4, base - h * 0.58, w * 0.2, h * 0.3, 2), WHITE,
                      fill_opacity=HIGHLIGHT_OPACITY))
    parts.append(outline(body, 2.5))
    neck = rrect_d(cx - w * 0.22, base - h * 0.85, w * 0.44, h * 0.25, 3)
    parts.append(path(neck, tint(SKY, 0.5)))
    parts.append(outline(neck, 2.5))
    cork = rrect_d(cx - w * 0.26, base - h, w * 0.52, h * 0.17, 3)
    parts.append(path(cork, EARTH_LIGHT))
    parts.append(outline(cork, 2.5))
    return "".join(parts)


def coin_stack(cx, base, n):
    parts = []
    for k in range(n):
        y = base - 6 - k * 7
        d = ellipse_d(cx, y, 14, 5)
        parts.append(path(rrect_d(cx - 14, y, 28, 6, 3), shade(GOLD, 0.25)))
        parts.append(path(d, GOLD))
        parts.append(outline(d, 1.8))
    return "".join(parts)


def counter(x0, x1, top, bottom):
    parts = [path(rrect_d(x0 + 6, top + 10, x1 - x0 - 12, bottom - top - 10, 6), shade(EARTH, 0.15))]
    n = max(1, int(round((x1 - x0) / 190.0)))
    for k in range(n):
        px = x0 + 22 + k * (x1 - x0 - 44) / float(n)
        pw = (x1 - x0 - 44) / float(n) - 12
        pd = rrect_d(px, top + 26, pw, bottom - top - 40, 8)
        parts.append(path(pd, EARTH))
        parts.append(outline(pd, 2, shade(EARTH, 0.4)))
    parts.append(outline(rrect_d(x0 + 6, top + 10, x1 - x0 - 12, bottom - top - 10, 6), 3))
    parts.append(slab(x0, top, x1 - x0, 20, 6, EARTH_LIGHT, 3, band=0.4))
    return "".join(parts)


def speech(x, y, w, h, text):
    d = rrect_d(x, y, w, h, h / 2.0)
    tail = poly_d([(x + 30, y + h - 2), (x + 8, y + h + 22), (x + 54, y + h - 2)])
    parts = [path(rrect_d(x + 3, y + 5, w, h, h / 2.0), INK, fill_opacity=0.2)]
    parts.append(path(tail, WHITE))
    parts.append(outline(tail, 3))
    parts.append(path(d, WHITE))
    parts.append(outline(d, 3))
    parts.append(path(rrect_d(x + 20, y + h - 4, 40, 6, 3), WHITE))
    parts.append(lettering(text, x + w / 2.0, y + h / 2.0, h * 0.42, fill=INK))
    return "".join(parts)


def backdrop():
    doc = Svg(W, H)
    doc.add(planks(doc, 0, 486))
    doc.add(path("M0 380H%dV486H0Z" % W, doc.linear([(0, EARTH, 0.0), (1, EARTH, 0.35)], 0, 380, 0, 486)))
    doc.add(shelf(14, 292, 150))
    doc.add(icons.ore_heap(58, 124, 48, 2))
    doc.add(icons.jewel(112, 130, 30, 2, SKY))
    doc.add(coin_stack(154, 150, 4))
    doc.add(potion(200, 150, 48, LIME))
    doc.add(potion(246, 150, 40, VIOLET))
    doc.add(shelf(14, 292, 282))
    doc.add(potion(52, 282, 44, CORAL))
    doc.add(icons.ticket(104, 262, 38, 2))
    doc.add(icons.leaf(150, 264, 32, 2))
    doc.add(coin_stack(196, 282, 6))
    doc.add(icons.ore_heap(248, 258, 40, 2))
    # the shopkeeper behind the counter, greeting the player
    doc.add(fig.frog_miner(402, 424, 220, 4, tool=False))
    doc.add(speech(300, 136, 190, 54, "어서 오세요!"))
    doc.add(counter(-10, W + 10, 384, 486))
    doc.add(coin_stack(96, 386, 3))
    doc.add(icons.frog_coin(140, 374, 26, 2))
    # floor under the currency bar
    doc.add(path("M0 486H%dV%dH0Z" % (W, H), "#7A4E33"))
    for x in range(0, W, 80):
        doc.add(outline("M%d 486V%d" % (x, H), 2, shade("#7A4E33", 0.3)))
    doc.add(outline("M0 486H%d" % W, 3))
    doc.add(awning(doc))
    return doc


# ---------------------------------------------------------------- title and notices

# The titles of the store and the book: plaques at the top left like the other rooms', clear of the
# banner's bay (x 320..640) also at the 1.05 they zoom to about their middle.
TITLE_W, TITLE_H = 280, 76


def storename():
    return notice_svg("개구리 상점", TITLE_W, TITLE_H, GOLD, icon=lambda x, y, s: icons.frog_coin(x, y, s * 0.9, 2.5),
                      font_size=36)


def lowered(doc, dy, h):
    """The same picture in a taller canvas, moved down by dy: for a notice created above the view."""
    out_doc = Svg(doc.w, h)
    out_doc.defs = list(doc.defs)
    out_doc.add(g(doc.body, translate(0, dy)))
    return out_doc


def main():
    sprites = {}

    backdrop().save(out("back_store.svg"))
    sprites["spr_back_store"] = entry([out("back_store.svg")], (W, H))

    for card in CARDS:
        stem = card[0]
        for i, doc in enumerate(card_frames(card)):
            doc.save(out("card_%s_%d.svg" % (stem, i)))
        sprites["spr_storecard_" + stem] = entry(out("card_%s_{}.svg" % stem), (CARD_W, CARD_H), (0, 0),
                                                 (0, 0, CARD_W, CARD_H), count=3)

    prepare_card().save(out("prepare.svg"))
    sprites["spr_prepare"] = entry([out("prepare.svg")], (CARD_W, CARD_H))

    sprites.update(make_button("spr_storebuy", OUT, "buy", "구매", BUY_W, BUY_H, FROG, origin=BUY_ORIGIN,
                               icon=lambda x, y, s: icons.frog_coin(x, y, s * 0.85, 2), font_size=26))

    storename().save(out("storename.svg"))
    sprites["spr_storename"] = entry([out("storename.svg")], (TITLE_W, TITLE_H), (TITLE_W / 2, TITLE_H / 2))

    # The bought and money notices are shared with the field and drawn with its notices (hud.json).
    # Made at (192, -32), it stands under the banner's bay like the bought notice and is as tall.
    sprites.update(make_notice("spr_mineupcoinupalarm", out("mineupcoinupalarm.svg"), "광산 레벨을 먼저 올려주세요!", 576,
                               80, CORAL, made_at=-32, icon=lambda x, y, s: mine_icon(x, y, s, 2), font_size=28))

    write_manifest(asset("manifest", "store.json"), sprites)
    print("store: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
