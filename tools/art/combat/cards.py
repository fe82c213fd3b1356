"""The book's boss cards, spr_bossmushroom .. spr_bosswarrior2, one per boss
with three faces: 0 the boss of the hero's current level, in full colour on a
glow; 1 a boss not met yet, a dark silhouette behind a padlock; 2 a beaten
boss, wincing, under a green stamp. Same size, lip and panel as the store's
cards, since they ride the same strip."""

import re

from build_store import (CARD_H, CARD_W, FACE_H, FACE_W, FACE_X, FACE_Y, PANEL_H, PANEL_W, PANEL_X, PANEL_Y,
                         PRICE_TOP, well)
from button import sold_out_stamp
from kit import CREAM, GOLD, INK, WHITE, twinkle
from palette import FROG_DARK, grey, mix, shade, tint
from svg import Svg, circle_d, fmt, g, outline, path, rrect_d, slab, sparkle_d
from text import lettering, white_lettering

SILHOUETTE = "#564C60"
PIC_TOP, PIC_BOTTOM = PANEL_Y + 6, PRICE_TOP - 12     # the picture's room in the panel
LINES = {0: "지금 도전할 보스!", 1: "레벨 %d에 나타나요", 2: "처치 완료!"}


def silhouette(svg_text):
    """Every fill and coloured stroke of a drawing turned one dark tone; the ink outlines stay."""
    def fill(m):
        return m.group(0) if m.group(1) == "none" else 'fill="%s"' % SILHOUETTE
    out = re.sub(r'fill="([^"]+)"', fill, svg_text)
    out = re.sub(r'stroke="(#[0-9A-Fa-f]{6})"', lambda m: m.group(0) if m.group(1).upper() == INK.upper() else
                 'stroke="%s"' % SILHOUETTE, out)
    return out


def picture(boss, look):
    """The boss, walking (or wincing when beaten), fitted into the card's panel, feet on its floor."""
    x0, y0, x1, _y1 = boss.box
    left, right, top = x0 - 46, x1 + 46, y0 - 26
    room_w, room_h = PANEL_W - 12, PIC_BOTTOM - PIC_TOP
    k = min(1.0, room_w / float(right - left), room_h / float(-top + 6))
    cx = CARD_W / 2.0 - (left + right) / 2.0 * k
    base = PIC_BOTTOM - 6 * k
    body = boss.design("h" if look == 2 else "i", 0)
    if look == 1:
        body = silhouette(body)
    return g(body, "translate(%s %s) scale(%s)" % (fmt(cx), fmt(base), fmt(k)))


def padlock(cx, cy, s):
    body = rrect_d(cx - s * 0.5, cy - s * 0.1, s, s * 0.8, s * 0.14)
    shackle = "M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (fmt(cx - s * 0.3), fmt(cy - s * 0.1), fmt(cy - s * 0.32),
                                                 fmt(s * 0.3), fmt(s * 0.3), fmt(cx + s * 0.3), fmt(cy - s * 0.32),
                                                 fmt(cy - s * 0.1))
    return (path(shackle, "none", stroke=INK, stroke_width=s * 0.2, stroke_linecap="round") +
            path(shackle, "none", stroke=mix(GOLD, WHITE, 0.3), stroke_width=s * 0.1, stroke_linecap="round") +
            path(body, GOLD) + path(rrect_d(cx - s * 0.5, cy + s * 0.4, s, s * 0.3, s * 0.14), shade(GOLD, 0.2)) +
            outline(body, 3) + path(circle_d(cx, cy + s * 0.24, s * 0.1), INK))


def level_badge(x, y, level, face):
    d = circle_d(x, y, 15)
    return (path(circle_d(x + 1.5, y + 2.5, 15), shade(face, 0.45)) + path(d, GOLD) + outline(d, 2.5) +
            lettering(str(level), x, y + 0.5, 17, fill=INK))


def card(boss, level, look):
    """One face of a boss card; look 0 current, 1 locked, 2 beaten."""
    theme = boss.theme
    face = grey(theme) if look == 1 else theme
    panel = mix(CREAM, grey(CREAM), 0.5) if look == 1 else CREAM
    doc = Svg(CARD_W, CARD_H)
    lip = rrect_d(FACE_X, FACE_Y + 5, FACE_W, FACE_H, 16)
    doc.add(path(lip, shade(face, 0.3)), outline(lip, 3))
    doc.add(slab(FACE_X, FACE_Y, FACE_W, FACE_H, 16, face, 3, band=0.06))
    doc.add(white_lettering("???" if look == 1 else boss.name, CARD_W / 2.0 + 8, 29, 24, outline_w=3.2,
                            max_width=FACE_W - 90))
    doc.add(level_badge(26, 28, level + 1, face))
    for sx, sy, r in ((CARD_W - 22, 18, 5), (CARD_W - 34, 38, 3)):
        doc.add(path(sparkle_d(sx, sy, r), WHITE, fill_opacity=0.85))
    pd = rrect_d(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 11)
    fill = panel
    if look == 0:
        fill = doc.radial([(0, WHITE), (0.55, tint(GOLD, 0.55)), (1, tint(theme, 0.55))], CARD_W / 2.0,
                          (PIC_TOP + PIC_BOTTOM) / 2.0 + 10, PANEL_W * 0.62)
    doc.add(path(pd, fill), outline(pd, 2, shade(face, 0.35)))
    # a floor for the boss to stand on
    doc.add(path(rrect_d(PANEL_X + 24, PIC_BOTTOM - 12, PANEL_W - 48, 12, 6), shade(panel, 0.1)))
    doc.add(picture(boss, look))
    if look == 1:
        doc.add(padlock(CARD_W / 2.0, (PIC_TOP + PIC_BOTTOM) / 2.0 - 6, 46))
    elif look == 0:
        for x, y, r in ((40, 80, 7), (CARD_W - 40, 96, 6), (CARD_W - 58, 70, 4)):
            doc.add(twinkle(x, y, r, WHITE, 1.6))
    else:
        doc.add(sold_out_stamp(CARD_W - 60, PIC_BOTTOM - 30, 40, "처치", FROG_DARK))
    doc.add(well(PRICE_TOP - 6, tint(GOLD, 0.65) if look == 0 else mix(CREAM, "#E9D2A6", 0.55), h=32))
    text = LINES[look] % (level + 1) if look == 1 else LINES[look]
    doc.add(lettering(text, CARD_W / 2.0, PRICE_TOP + 10, 17, font="round_eb" if look == 0 else "round_b",
                      fill=mix(INK, CREAM, 0.15)))
    return doc


def sprites(writer, bosses):
    for level, boss in enumerate(bosses):
        writer.sprite("spr_boss" + boss.kind, "book", "boss" + boss.kind, [card(boss, level, k) for k in range(3)],
                      (0, 0), (0, 0, CARD_W, CARD_H))
