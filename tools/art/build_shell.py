"""Draws the shell's pictures into assets/sprites/shell/ and registers them in
assets/manifest/shell.json: the settings room (backdrop, the six choice buttons,
the full-reset button), the book's way back to the store, and the backdrops of
the trade screen, the book and the ranking page."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
from button import button_frames  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from palette import (INK, FROG, FROG_DARK, LIME, SKY, SKY_LIGHT, EARTH, EARTH_LIGHT, STONE,  # noqa: E402
                     GOLD, CORAL, VIOLET, CREAM, WHITE, HIGHLIGHT_OPACITY, mix, shade, tint)
from svg import (Svg, ball, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rrect_d,  # noqa: E402
                 shaded, slab, sparkle_d, star_d, stroke_attrs, translate)
from notice import make_notice  # noqa: E402
from text import lettering, text_path, white_lettering  # noqa: E402

OUT = asset("sprites", "shell")
MANIFEST = asset("manifest", "shell.json")
W, H = 960, 540

# The settings room's grid; src/rooms/room_others.cpp places the buttons on it.
ROW_Y = (170, 258, 346)          # centres of the three choice rows
CHOICE_X = (520, 720)            # centres of the two buttons of a row
CHOICE_W, CHOICE_H = 170, 60
BOARD = (40, 110, 880, 290)      # x, y, w, h of the cream board behind the rows
RESET_BOX = (40, 410, 880, 124)  # the warning box, below the last row
RESET_AT = (650, 439)            # top-left of object195 inside it
RESET_W, RESET_H = 240, 66
# What the full reset takes and what it leaves, said exactly: the game's reset of src/state/full_reset.cpp.
RESET_WARNING = "주의! 누르면 바로 처음부터 다시 시작하고, 되돌릴 수 없어요"
RESET_LINES = [
    ("사라져요:", shade(CORAL, 0.35), "돈, 명예, 나뭇잎, 개구리, 광산·곡괭이·화살·돌 레벨,"),
    (None, None, "영웅 레벨과 보스 기록. 보석은 3개, 화살 개수는 5개, 안내는 처음부터."),
    ("남아요:", FROG_DARK, "광물·불 레벨, 늘린 광산 체력, 업적, 댄스 티켓, 빗자루."),
]
RESET_NOTICE_AT, RESET_NOTICE_W, RESET_NOTICE_H = (240, 16), 480, 64  # between the plaque and the exit, under the banner
BACK4_W, BACK4_H = 130, 56  # the book's way back to the store, right-aligned with the exits


def out(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- small icons

def speaker(cx, cy, size, sw=None, colour=SKY):
    """A loudspeaker with two sound waves."""
    s = size / 2.0
    sw = sw or 2.5
    body = poly_d([(cx - s * 0.85, cy - s * 0.3), (cx - s * 0.45, cy - s * 0.3), (cx + s * 0.05, cy - s * 0.75),
                   (cx + s * 0.05, cy + s * 0.75), (cx - s * 0.45, cy + s * 0.3), (cx - s * 0.85, cy + s * 0.3)])
    parts = [shaded(body, colour, sw, None, None)]
    for r in (0.45, 0.8):
        a0, a1 = math.radians(-40), math.radians(40)
        x0, y0 = cx + s * 0.15 + s * r * math.cos(a0), cy + s * r * math.sin(a0)
        x1, y1 = cx + s * 0.15 + s * r * math.cos(a1), cy + s * r * math.sin(a1)
        parts.append(path("M%s %sA%s %s 0 0 1 %s %s" % (fmt(x0), fmt(y0), fmt(s * r), fmt(s * r), fmt(x1), fmt(y1)),
                          "none", **stroke_attrs(sw * 1.3)))
    return "".join(parts)


def arrow(cx, cy, size, sw=None, colour=EARTH_LIGHT):
    """A fletched arrow pointing up and to the right."""
    s = size / 2.0
    sw = sw or 2.5
    parts = []
    tip = (cx + s * 0.85, cy - s * 0.85)
    tail = (cx - s * 0.75, cy + s * 0.75)
    parts.append(path("M%s %sL%s %s" % (fmt(tail[0]), fmt(tail[1]), fmt(tip[0] - s * 0.2), fmt(tip[1] + s * 0.2)),
                      "none", **stroke_attrs(sw * 2.6)))
    parts.append(path("M%s %sL%s %s" % (fmt(tail[0]), fmt(tail[1]), fmt(tip[0] - s * 0.2), fmt(tip[1] + s * 0.2)),
                      "none", **stroke_attrs(sw * 1.1, colour)))
    head = poly_d([tip, (tip[0] - s * 0.62, tip[1] + s * 0.12), (tip[0] - s * 0.12, tip[1] + s * 0.62)])
    parts.append(shaded(head, STONE, sw, None, None))
    for k in (0.0, 0.28):
        bx, by = tail[0] + s * k, tail[1] - s * k
        feather = poly_d([(bx, by), (bx - s * 0.05, by - s * 0.42), (bx + s * 0.18, by - s * 0.2)])
        parts.append(shaded(feather, CORAL, sw * 0.8, None, None))
        feather = poly_d([(bx, by), (bx + s * 0.42, by + s * 0.05), (bx + s * 0.2, by - s * 0.18)])
        parts.append(shaded(feather, CORAL, sw * 0.8, None, None))
    return "".join(parts)


def plaque(doc, x, y, w, h, title, icon, face=EARTH_LIGHT):
    """The room's name on a wooden plaque, top left."""
    doc.add(path(rrect_d(x + 3, y + 5, w, h, 14), shade(face, 0.45)), outline(rrect_d(x + 3, y + 5, w, h, 14), 3))
    doc.add(slab(x, y, w, h, 14, face, 3, band=0.2))
    for nx in (x + 12, x + w - 12):
        doc.add(ball(nx, y + h / 2, 4, 4, shade(face, 0.35), 1.5, shine=False))
    isz = h * 0.7
    doc.add(icon(x + 22 + isz / 2, y + h / 2, isz))
    left = x + 30 + isz
    doc.add(white_lettering(title, (left + x + w - 22) / 2, y + h / 2 + 1, h * 0.5,
                            outline_w=3, max_width=x + w - 22 - left))


def twinkles(doc, rnd, n, box, colour=WHITE, rmin=3, rmax=7, opacity=0.8):
    x0, y0, x1, y1 = box
    for _ in range(n):
        doc.add(path(sparkle_d(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(rmin, rmax)), colour,
                     fill_opacity=opacity))


def soft_dots(doc, rnd, colour, n=40, opacity=0.35):
    for _ in range(n):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(6, 22)
        doc.add(path(circle_d(x, y, r), colour, fill_opacity=opacity))


# ---------------------------------------------------------------- settings room

def back_set():
    doc = Svg(W, H)
    rnd = random.Random(51)
    sky = doc.linear([(0, "#9ED9F5"), (0.6, SKY_LIGHT), (1, CREAM)], 0, 0, 0, H)
    doc.add(path("M0 0H%dV%dH0Z" % (W, H), sky))
    for cx, cy, w in ((420, 60, 110), (640, 40, 80), (920, 96, 70), (120, 400, 70)):
        doc.add(fig.cloud(cx, cy, w))
    doc.add(fig.hill_band(W, 520, [(120, 470), (360, 488), (600, 466), (840, 484), (960, 470)],
                          mix(LIME, SKY_LIGHT, 0.45), 2, fig.SOFT_INK))
    doc.add(fig.lily_pad(900, 400, 26, 2, FROG, flower=True, angle=20))
    plaque(doc, 28, 18, 200, 64, "설정", icons.gear)

    # the board with its three rows
    bx, by, bw, bh = BOARD
    doc.add(path(rrect_d(bx + 4, by + 6, bw, bh, 22), shade(CREAM, 0.35)), outline(rrect_d(bx + 4, by + 6, bw, bh, 22), 3))
    doc.add(slab(bx, by, bw, bh, 22, CREAM, 3, band=0.06))
    rows = (("음악", icons.note, None), ("효과음", speaker, None), ("화살 버튼 크기", arrow, "화살 스킬 버튼을 크게 볼 수 있어요"))
    for i, (label, icon, hint) in enumerate(rows):
        cy = ROW_Y[i]
        stripe = rrect_d(bx + 14, cy - 36, bw - 28, 72, 16)
        doc.add(path(stripe, tint(SKY_LIGHT, 0.2) if i % 2 == 0 else tint(LIME, 0.7)))
        doc.add(outline(stripe, 1.5, mix(INK, CREAM, 0.7)))
        doc.add(ball(bx + 58, cy, 25, 25, WHITE, 2.5, shine=False))
        doc.add(icon(bx + 58, cy, 34))
        if hint:
            doc.add(lettering(label, bx + 96, cy - 9, 26, anchor="left"))
            doc.add(lettering(hint, bx + 97, cy + 18, 14, font="round_b", fill=mix(INK, CREAM, 0.35), anchor="left"))
        else:
            doc.add(lettering(label, bx + 96, cy, 28, anchor="left"))
        # a small divider between the row's name and its two choices
        doc.add(outline("M%s %sV%s" % (fmt(CHOICE_X[0] - CHOICE_W / 2 - 22), fmt(cy - 22), fmt(cy + 22)), 2,
                        mix(INK, CREAM, 0.6)))

    # the full reset, apart and with its warning
    rx, ry, rw, rh = RESET_BOX
    doc.add(path(rrect_d(rx + 4, ry + 6, rw, rh, 20), shade(tint(CORAL, 0.75), 0.3)))
    doc.add(path(rrect_d(rx, ry, rw, rh, 20), tint(CORAL, 0.82)))
    doc.add(outline(rrect_d(rx, ry, rw, rh, 20), 3, shade(CORAL, 0.25)))
    doc.add(outline(rrect_d(rx + 6, ry + 6, rw - 12, rh - 12, 15), 1.5, tint(CORAL, 0.4)))
    doc.add(icons.warning(rx + 50, ry + rh / 2, 52))
    left, right = rx + 88, RESET_AT[0] - 16
    doc.add(lettering(RESET_WARNING, left, ry + 30, 19, fill=shade(CORAL, 0.35), anchor="left", valign="baseline",
                      max_width=right - left))
    x = left + max(text_path(label, "round_eb", 15)[1] for label, _t, _r in RESET_LINES if label) + 6
    for i, (label, tone, rest) in enumerate(RESET_LINES):
        y = ry + 58 + 24 * i
        if label:  # a line without one goes on from the line above
            doc.add(lettering(label, left, y, 15, fill=tone, anchor="left", valign="baseline"))
        doc.add(lettering(rest, x, y, 15, font="round_b", fill=INK, anchor="left", valign="baseline",
                          max_width=right - x))
    twinkles(doc, rnd, 6, (250, 20, 800, 96))
    return doc


def choice_frames(label):
    """Normal, pressed, and the lit frame of the choice in effect."""
    normal, pressed = button_frames(label, CHOICE_W, CHOICE_H, "cream", font_size=24)[:2]
    chosen = button_frames(label, CHOICE_W, CHOICE_H, "frog", font_size=24)[0]
    return [normal, pressed, chosen]


CHOICES = [
    ("spr_soundon1", "soundon1", "음악 켜기"),
    ("spr_soundoff1", "soundoff1", "음악 끄기"),
    ("spr_soundon2", "soundon2", "효과음 켜기"),
    ("spr_soundoff2", "soundoff2", "효과음 끄기"),
    ("spr_sizeskillbutton2", "sizeskillbutton2", "보통 크기"),
    ("spr_setskillbutton", "setskillbutton", "크게"),
]


# ---------------------------------------------------------------- other rooms

def back_trade():
    """Dusk over the meadow: the hero's hall, where the ghost and the rank banner will stand."""
    doc = Svg(W, H)
    rnd = random.Random(52)
    sky = doc.linear([(0, "#5B4A9E"), (0.45, "#A58BD8"), (0.8, "#F6C9A8"), (1, "#FBE3C4")], 0, 0, 0, 486)
    doc.add(path("M0 0H%dV%dH0Z" % (W, H), sky))
    doc.add(path(circle_d(760, 330, 90), "#FFE7B0", fill_opacity=0.9))
    twinkles(doc, rnd, 22, (0, 0, W, 200), WHITE, 2, 5, 0.85)
    doc.add(fig.hill_band(W, 486, [(90, 380), (300, 410), (520, 372), (760, 400), (960, 380)],
                          mix(VIOLET, FROG_DARK, 0.5), 2, mix(INK, VIOLET, 0.4)))
    doc.add(fig.hill_band(W, 486, [(0, 440), (240, 424), (480, 446), (720, 428), (960, 444)],
                          mix(FROG, FROG_DARK, 0.4), 2.5, mix(INK, FROG, 0.3)))
    # a little shrine with a flag on the left
    doc.add(slab(60, 330, 130, 110, 8, EARTH_LIGHT, 3, band=0.2))
    doc.add(path(poly_d([(44, 334), (125, 276), (206, 334)]), CORAL), outline(poly_d([(44, 334), (125, 276), (206, 334)]), 3))
    doc.add(path(rrect_d(104, 372, 42, 68, 18), shade(EARTH, 0.2)), outline(rrect_d(104, 372, 42, 68, 18), 3))
    doc.add(outline("M125 276V226", 3), path(poly_d([(125, 226), (165, 238), (125, 252)]), GOLD),
            outline(poly_d([(125, 226), (165, 238), (125, 252)]), 2.5))
    for x in (260, 330, 610, 880):
        doc.add(fig.grass_tuft(x, 470, 14, mix(FROG, FROG_DARK, 0.3), 2, mix(INK, FROG, 0.3)))
    plaque(doc, 28, 18, 200, 64, "전직", icons.shield_swords, face=VIOLET)
    return doc


def back_book():
    """A cosy study: shelves on the walls, a calm middle for the strip of cards and the floor
    for the big book."""
    doc = Svg(W, H)
    wall = doc.linear([(0, "#F3DDB8"), (1, "#E2C08E")], 0, 0, 0, H)
    doc.add(path("M0 0H%dV%dH0Z" % (W, H), wall))
    for x in range(0, W, 64):
        doc.add(path("M%d 0V%d" % (x, H), "none", **stroke_attrs(1.5, mix(EARTH_LIGHT, CREAM, 0.5))))
    rnd = random.Random(53)
    books = [CORAL, SKY, FROG, GOLD, VIOLET, EARTH_LIGHT, LIME]
    for shelf_y in (150, 300, 450):
        for x0, x1 in ((0, 150), (810, 960)):
            doc.add(slab(x0 - 6, shelf_y, x1 - x0 + 12, 16, 4, EARTH, 3, band=0.3))
            x = x0 + 8
            while x < x1 - 18:
                w, h = rnd.randint(14, 22), rnd.randint(56, 92)
                face = books[rnd.randrange(len(books))]
                if rnd.random() < 0.15:
                    doc.add(g(slab(0, -h, w, h, 3, face, 2, band=0.15), translate(x + 6, shelf_y) + " rotate(-12)"))
                else:
                    doc.add(slab(x, shelf_y - h, w, h, 3, face, 2, band=0.15))
                    doc.add(path(rrect_d(x + 3, shelf_y - h + 12, w - 6, 5, 2), tint(face, 0.6)))
                x += w + 2
    doc.add(path(rrect_d(0, 486, W, 54, 0), EARTH), outline("M0 486H%d" % W, 3))
    for x in range(30, W, 120):
        doc.add(path(rrect_d(x, 500, 60, 6, 3), shade(EARTH, 0.2)))
    # no name plaque: the room's title zooms in over the top middle
    return doc


def back_google():
    """A starry night with a podium: the ranking page."""
    doc = Svg(W, H)
    rnd = random.Random(54)
    sky = doc.linear([(0, "#1F2D5C"), (0.6, "#3E5A9A"), (1, "#7FA7D6")], 0, 0, 0, H)
    doc.add(path("M0 0H%dV%dH0Z" % (W, H), sky))
    for _ in range(60):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, 360), rnd.uniform(1, 2.4)
        doc.add(path(circle_d(x, y, r), WHITE, fill_opacity=rnd.uniform(0.5, 0.95)))
    twinkles(doc, rnd, 10, (0, 0, W, 300), "#FFF3C4", 4, 9, 0.9)
    doc.add(path(circle_d(120, 110, 44), "#FFF3C4"), path(circle_d(140, 98, 40), "#2A3B70"))
    doc.add(fig.hill_band(W, 540, [(100, 470), (300, 486), (520, 462), (760, 482), (960, 466)],
                          mix(FROG_DARK, "#1F2D5C", 0.45), 2, mix(INK, "#1F2D5C", 0.5)))
    # the podium, low and to the side so the strip of cards keeps the middle
    for x, w, h, n, face in ((700, 70, 46, "2", STONE), (770, 70, 70, "1", GOLD), (840, 70, 32, "3", EARTH_LIGHT)):
        doc.add(slab(x, 520 - h, w, h, 6, face, 3, band=0.2))
        doc.add(white_lettering(n, x + w / 2, 520 - h / 2, 24, outline_w=2.5))
    doc.add(icons.frog_face(805, 426, 44))
    plaque(doc, 28, 18, 200, 64, "랭킹", icons.star, face=mix(VIOLET, SKY, 0.3))
    return doc


# ---------------------------------------------------------------- all of it

def main():
    rows = {}

    def save(name, doc, size, origin=(0, 0), box=None):
        doc.save(out(name + ".svg"))
        rows["spr_" + name] = entry([out(name + ".svg")], size, origin, box)

    def save_frames(sprite, stem, frames, size, origin=(0, 0)):
        for i, doc in enumerate(frames):
            doc.save(out("%s_%d.svg" % (stem, i)))
        rows[sprite] = entry(out(stem + "_{}.svg"), size, origin, (0, 0) + tuple(size), count=len(frames))

    save("back_set", back_set(), (W, H))
    save("back_trade", back_trade(), (W, H))
    save("back_book", back_book(), (W, H))
    save("back_google", back_google(), (W, H))
    for sprite, stem, label in CHOICES:
        # centred, so the half-size pressed look shrinks about the button's middle
        save_frames(sprite, stem, choice_frames(label), (CHOICE_W, CHOICE_H), (CHOICE_W / 2, CHOICE_H / 2))
    # The full reset's answer, which its button draws in the settings room.
    rows.update(make_notice("spr_resetend", out("resetend.svg"), "처음부터 다시 시작했어요!", RESET_NOTICE_W,
                            RESET_NOTICE_H, FROG, made_at=RESET_NOTICE_AT[1],
                            icon=lambda x, y, s: icons.frog_face(x, y, s, 2)))
    save_frames("spr_object195", "object195",
                button_frames("처음부터 다시 시작", RESET_W, RESET_H, "coral", font_size=24)[:2], (RESET_W, RESET_H))
    save_frames("spr_back4", "back4",
                button_frames("상점으로", BACK4_W, BACK4_H, "gold", icon=icons.back_arrow, font_size=22)[:2],
                (BACK4_W, BACK4_H))
    write_manifest(MANIFEST, rows)


if __name__ == "__main__":
    main()
