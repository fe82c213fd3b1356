"""The achievement page's cards: the seven achievements (spr_mineralachive ...
spr_sugarpotatoachive) with a normal, a pressed and a cleared face, and the
placeholders spr_prepare333, spr_prepare222 (normal, pressed) and spr_prepare111.

They ride the store's strip, so they share its card look, but they stand taller:
the game writes two lines on each, in NanumSquareRound Bold 20, teal or red, with
their tops 233 and 289 px below the card's top and their left ends 128 to 148 px
from its left; the longest ("체력2000/2000") ends 278 px from it. Each line gets
a cream plate from x 10 to 278, labelled on its left end (reward or goal), and
the card is 286 px wide so the plates hold the longest text."""

import build_store as store
import icons
import icons_hud as hud
from button import sold_out_stamp
from palette import INK, FROG, FROG_DARK, EARTH_LIGHT, GOLD, CORAL, VIOLET, CREAM, WHITE, grey, mix, tint
from svg import circle_d, fmt, outline, path, poly_d, rrect_d
from text import lettering, white_lettering

CARD_W, CARD_H = 286, 332
FACE_X, FACE_Y, FACE_W, FACE_H = 2, 2, 282, 322
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 6, 54, 274, 266
LINE_TOPS = (233, 289)            # tops of the game's two text lines, in card pixels
PLATE_X, PLATE_W, PLATE_H = 10, 268, 36
LABEL_RIGHT = 120                 # the labels end left of the earliest text (x 128)
ICON_Y, ICON_SIZE = 112, 64
WELL = store.WELL


# ---------------------------------------------------------------- small pictures

def frogs_merging(cx, cy, size, sw):
    s = size / 2.0
    return (icons.frog_face(cx - s * 0.42, cy + s * 0.12, size * 0.62, sw) +
            icons.frog_face(cx + s * 0.42, cy + s * 0.12, size * 0.62, sw, colour=tint(FROG, 0.25), mood="happy") +
            white_lettering("+", cx, cy - s * 0.55, size * 0.42, outline_w=2.5))


def singing_frog(cx, cy, size, sw):
    s = size / 2.0
    return (icons.frog_face(cx - s * 0.12, cy + s * 0.12, size * 0.8, sw, mood="happy") +
            icons.note(cx + s * 0.66, cy - s * 0.5, size * 0.42, 2))


def strong_mine(cx, cy, size, sw):
    s = size / 2.0
    return store.mine_icon(cx - s * 0.1, cy + s * 0.06, size * 0.9, sw) + icons.heart(cx + s * 0.6, cy - s * 0.5,
                                                                                       size * 0.42, 2)


def flag(cx, cy, size, sw=2):
    """A little goal flag."""
    s = size / 2.0
    pole = "M%s %sV%s" % (fmt(cx - s * 0.5), fmt(cy + s), fmt(cy - s))
    cloth = poly_d([(cx - s * 0.5, cy - s), (cx + s * 0.8, cy - s * 0.55), (cx - s * 0.5, cy - s * 0.05)])
    return outline(pole, sw * 1.2) + path(cloth, CORAL) + outline(cloth, sw)


def coin(cx, cy, size):
    return icons.frog_coin(cx, cy, size, 1.6)


def jewel(cx, cy, size):
    return icons.jewel(cx, cy, size, 1.6)


def ticket(cx, cy, size):
    return icons.ticket(cx, cy, size * 1.1, 1.6)


def prize(cx, cy, size):
    return icons.star(cx, cy, size, 1.6)


# ---------------------------------------------------------------- the cards

# sprite stem, title, colour, icon, two lines of small print, reward icon, tiered (reward on the upper line)
CARDS = [
    ("mineralachive", "광물 레벨", "#F08A3C", store.ore_icon, ("광물 레벨을 올리면", "단계마다 보상!"), coin, True),
    ("killer", "몬스터 사냥", CORAL, lambda x, y, s, sw: hud.crossed_swords(x, y, s, sw),
     ("몬스터를 100마리", "물리칠 때마다"), coin, False),
    ("partytimeachive", "댄스 파티", VIOLET, lambda x, y, s, sw: hud.mirror_ball(x, y, s, sw),
     ("파티를 5번 열 때마다", "댄스권 1개!"), ticket, False),
    ("frogaddachive", "개구리 합체", FROG, frogs_merging, ("개구리를 30번", "합칠 때마다"), jewel, False),
    ("frogsing", "개구리 노래", "#4AB0E0", singing_frog, ("개구리 노래를", "오래 들으면 보상!"), prize, True),
    ("sugarpotatoachive", "꿀잠 고구마", "#B2507F", lambda x, y, s, sw: hud.sweet_potato(x, y, s, sw),
     ("고구마를 20개", "모을 때마다"), coin, False),
    ("minehpachive", "튼튼한 광산", EARTH_LIGHT, strong_mine, ("광산 체력을", "키우면 단계마다!"), jewel, True),
]


def plate(top, label, icon):
    """A cream plate under one game text line whose top is `top`, its label at the left end."""
    y = top - 9
    parts = [store.well(y, WELL, PLATE_X, PLATE_W, PLATE_H)]
    # the label end: a slightly deeper tint, so the live text's part of the plate stays plain
    end = rrect_d(PLATE_X + 3, y + 3, LABEL_RIGHT - PLATE_X + 1, PLATE_H - 6, 7)
    parts.append(path(end, mix(WELL, EARTH_LIGHT, 0.18)))
    parts.append(icon(PLATE_X + 19, y + PLATE_H / 2.0, 22))
    parts.append(lettering(label, LABEL_RIGHT - 6, y + PLATE_H / 2.0, 15, font=store.LABEL_FONT,
                           fill=store.LABEL_INK, anchor="right"))
    return "".join(parts)


def goal_icon(cx, cy, size):
    return flag(cx, cy, size * 0.8, 1.6)


def frame(colour, look, title):
    """The card's face with its title, lip and panel; look is normal, pressed or sold (cleared)."""
    return store.card_base(colour, look, white_lettering(title, CARD_W / 2.0, 29, 25, outline_w=3.2,
                                                          max_width=FACE_W - 50),
                           (CARD_W, CARD_H), (FACE_X, FACE_Y, FACE_W, FACE_H), (PANEL_X, PANEL_Y, PANEL_W, PANEL_H),
                           band=0.05)[:2]


def card_face(title, colour, icon, notes, reward, tiered, look):
    doc, face = frame(colour, look, title)
    cx = CARD_W / 2.0
    doc.add(path(circle_d(cx, ICON_Y, ICON_SIZE * 0.62), tint(face, 0.55)))
    doc.add(icon(cx, ICON_Y, ICON_SIZE, 2.5))
    for k, note in enumerate(notes):
        doc.add(lettering(note, cx, 176 + 21 * k, 15, font=store.LABEL_FONT, fill=store.LABEL_INK))
    lines = [("보상", reward), ("목표", goal_icon)]
    if not tiered:
        lines.reverse()      # repeatable cards show their progress above, their reward below
    for top, (label, mark) in zip(LINE_TOPS, lines):
        doc.add(plate(top, label, mark))
    if look == "sold":
        s = ICON_SIZE * 0.66
        doc.add(path(rrect_d(cx - s, ICON_Y - s, 2 * s, 2 * s, 14), mix(CREAM, grey(CREAM), 0.6), fill_opacity=0.6))
        doc.add(sold_out_stamp(cx + 62, ICON_Y + 6, 44, "클리어", FROG_DARK))
    return doc


def card_frames(card):
    _stem, title, colour, icon, notes, reward, tiered = card
    looks = ("normal", "pressed", "sold") if tiered else ("normal", "pressed")
    return [card_face(title, colour, icon, notes, reward, tiered, look) for look in looks]


def sealed_scroll(cx, cy, size, sw):
    """An achievement still to come: a rolled scroll tied with a ribbon and a question mark."""
    s = size / 2.0
    body = rrect_d(cx - s * 0.78, cy - s * 0.42, s * 1.56, s * 0.84, s * 0.16)
    parts = [path(body, tint(EARTH_LIGHT, 0.55)), path(rrect_d(cx - s * 0.78, cy + s * 0.12, s * 1.56, s * 0.3, s * 0.1),
                                                       tint(EARTH_LIGHT, 0.3)), outline(body, sw)]
    for side in (-1, 1):
        end = rrect_d(cx + side * s * 0.86 - s * 0.14, cy - s * 0.52, s * 0.28, s * 1.04, s * 0.12)
        parts.append(path(end, EARTH_LIGHT) + outline(end, sw))
    band = rrect_d(cx - s * 0.12, cy - s * 0.44, s * 0.24, s * 0.88, 2)
    parts.append(path(band, CORAL) + outline(band, sw * 0.8))
    parts.append(lettering("?", cx, cy + s * 0.02, s * 0.9, fill=GOLD, outline=INK, outline_w=2.5))
    return "".join(parts)


def placeholder_face(look, icon):
    """A card for achievements still to come; the game writes nothing on it."""
    doc, face = frame(grey(GOLD), look, "준비 중")
    cx = CARD_W / 2.0
    doc.add(path(circle_d(cx, 132, 58), tint(face, 0.6)))
    doc.add(icon(cx, 132, 92, 3))
    doc.add(lettering("새 업적을", cx, 232, 19, font=store.LABEL_FONT, fill=store.LABEL_INK))
    doc.add(lettering("준비하고 있어요", cx, 258, 19, font=store.LABEL_FONT, fill=store.LABEL_INK))
    doc.add(icons.hourglass(cx, 294, 28, 2))
    return doc


def trophy_shadow(cx, cy, size, sw):
    """A trophy not won yet: a pale cup behind a padlock."""
    return (hud.trophy(cx, cy, size * 0.9, sw) +
            path(circle_d(cx, cy, size * 0.5), WHITE, fill_opacity=0.45) +
            icons.hourglass(cx + size * 0.34, cy + size * 0.3, size * 0.36, 2))


PLACEHOLDERS = [("prepare333", sealed_scroll, 2), ("prepare222", trophy_shadow, 2), ("prepare111", sealed_scroll, 1)]


def sprites(writer, folder, prefix):
    for card in CARDS:
        stem = card[0]
        writer.sprite("spr_" + stem, folder, prefix + stem, card_frames(card), (0, 0), (0, 0, CARD_W, CARD_H))
    for stem, icon, faces in PLACEHOLDERS:
        docs = [placeholder_face(look, icon) for look in ("normal", "pressed")[:faces]]
        writer.sprite("spr_" + stem, folder, prefix + stem, docs, (0, 0), (0, 0, CARD_W, CARD_H))
