"""The ghost of the trade screen (spr_ghost): a round white sheet ghost floating in
front of the moon, with the dark speech bubble that carries its lines.

The game shows frame `index` for 90 frames at a time (0, 1, 2, 3, 0, ...), so the
frames are four moods rather than a smooth loop: 0 explains the price, 1 wonders
where the witch is, 2 smiles with open arms, 3 jumps and calls for a touch. Each
floats at its own height, so the change of frame reads as a slow bob.

The game writes the line itself, in white handwriting (NanumPen 34) with its top
left at room (700, 130); the bubble is drawn round that text, so the ghost must
stand at GHOST_AT for the two to meet."""

import math

from palette import INK, WHITE, GOLD, CORAL, VIOLET, HIGHLIGHT_OPACITY, mix, shade, tint
from svg import (Svg, circle_d, ellipse_d, fmt, g, outline, path, poly_d, rotate, rrect_d, sparkle_d,
                 translate)
from text import white_lettering

GHOST_AT = (790, 262)                  # room point of the sprite's origin, the middle of the ghost
CANVAS_AT = (676, 110)                 # room point of the canvas's top left
SIZE = (268, 228)
BUBBLE = (684, 118, 252, 68)           # room x, y, w, h round the line's text (ink 701..915 x 134..171)
BODY_RX, BODY_TOP, BODY_HEM = 50, -58, 48   # the sheet, around the ghost's middle
SHEET = "#FBF8FF"
SHEET_SHADOW = "#D9CEF3"
BUBBLE_FILL = mix(shade(VIOLET, 0.5), INK, 0.15)
BLUSH = "#FF9BB5"


def origin():
    return GHOST_AT[0] - CANVAS_AT[0], GHOST_AT[1] - CANVAS_AT[1]


def box():
    ox, oy = origin()
    return ox - BODY_RX - 6, oy + BODY_TOP - 4, ox + BODY_RX + 6, oy + BODY_HEM + 10


def sheet_d(wave, lean=0.0):
    """The sheet: a dome on gently flaring sides and a hem of four lobes; `wave` shifts the lobes."""
    r, top, hem = BODY_RX, BODY_TOP, BODY_HEM
    dome_y = top + r
    d = "M%s %sA%s %s 0 0 1 %s %s" % (fmt(-r), fmt(dome_y), fmt(r), fmt(r), fmt(r), fmt(dome_y))
    d += "C%s %s %s %s %s %s" % (fmt(r + 1), fmt(dome_y + 30), fmt(r + 6 + lean), fmt(hem - 12),
                                 fmt(r + 4 + lean), fmt(hem))
    lobes = 4
    x0, x1 = r + 4 + lean, -r - 4 + lean
    step = (x1 - x0) / lobes
    for i in range(lobes):
        a, b = x0 + step * i, x0 + step * (i + 1)
        dip = 10 + 4 * math.sin(wave + i * 1.7)
        d += "Q%s %s %s %s" % (fmt((a + b) / 2), fmt(hem + dip), fmt(b), fmt(hem - (2 if i < lobes - 1 else 0)))
        if i < lobes - 1:
            d += "Q%s %s %s %s" % (fmt(b - step * 0.05), fmt(hem - 6), fmt(b), fmt(hem))
    d += "C%s %s %s %s %s %sZ" % (fmt(-r - 6 + lean), fmt(hem - 12), fmt(-r - 1), fmt(dome_y + 30), fmt(-r),
                                  fmt(dome_y))
    return d


def arm(x, y, angle, length=20):
    """A soft nub of an arm from the body's side, turned by `angle` degrees (0 points out right)."""
    d = ellipse_d(x + length * 0.5, y, length * 0.62, 8.5)
    shadow = ellipse_d(x + length * 0.55, y + 3, length * 0.5, 4.5)
    return g([path(d, SHEET), path(shadow, SHEET_SHADOW), outline(d, 3)], rotate(angle, x, y))


def eyes(mood, gaze):
    parts = []
    for side in (-1, 1):
        ex, ey = side * 17, -14
        if mood == "happy":
            parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(ex - 7), fmt(ey + 2), fmt(ex), fmt(ey - 8),
                                                        fmt(ex + 7), fmt(ey + 2)), 3.2))
            continue
        rx, ry = (7, 9.5) if mood != "excited" else (8, 10.5)
        px = ex + gaze[0]
        py = ey + gaze[1]
        parts.append(path(ellipse_d(px, py, rx, ry), INK))
        parts.append(path(circle_d(px - rx * 0.32 + gaze[0] * 0.2, py - ry * 0.38, rx * 0.38), WHITE))
        parts.append(path(circle_d(px + rx * 0.34, py + ry * 0.4, rx * 0.18), WHITE))
        if mood == "excited":
            parts.append(path(sparkle_d(px + rx * 0.2, py - ry * 0.05, rx * 0.34), WHITE))
    return "".join(parts)


def mouth(mood):
    if mood == "explain":
        return outline("M-7 4Q0 11 7 4", 3)
    if mood == "wonder":
        d = ellipse_d(3, 7, 4.5, 5)
        return path(d, "#6B2B3A") + outline(d, 2.5)
    if mood == "happy":
        d = "M-10 2Q0 2 10 2Q9 14 0 15Q-9 14 -10 2Z"
        return path(d, "#7A2B3E") + path(ellipse_d(0, 11, 5, 3), CORAL) + outline(d, 2.6)
    d = "M-12 0Q0 0 12 0Q11 18 0 19Q-11 18 -12 0Z"
    return path(d, "#7A2B3E") + path(ellipse_d(1, 14, 6.5, 4), CORAL) + outline(d, 2.6)


# mood of each frame: face, gaze, lean of the hem, arm angles (left, right), tilt, height
MOODS = [
    ("explain", (2, -2), 2, (160, -62), 0, 0),
    ("wonder", (-4, -3), -3, (150, -118), -7, -3),
    ("happy", (0, 0), 0, (200, -20), 4, -6),
    ("excited", (0, -1), 1, (232, -52), 0, -12),
]


def ghost(frame):
    mood, gaze, lean, (a_left, a_right), tilt, lift = MOODS[frame]
    parts = []
    sheet = sheet_d(frame * 1.3, lean)
    # shaded like the bosses' blobs: the shadow tone under a lit copy shrunk towards the upper left
    parts.append(path(sheet, SHEET_SHADOW))
    parts.append(path(sheet, SHEET, transform="translate(%s %s) scale(0.9) translate(%s %s)" % (
        fmt(-BODY_RX), fmt(BODY_TOP + 10), fmt(BODY_RX), fmt(-BODY_TOP - 10))))
    parts.append(path(ellipse_d(-24, -36, 12, 7), WHITE, fill_opacity=HIGHLIGHT_OPACITY + 0.2))
    parts.append(outline(sheet, 3.5))
    # little arms in front of the sheet's sides
    parts.append(arm(-BODY_RX + 10, 6, a_left))
    parts.append(arm(BODY_RX - 10, 6, a_right))
    for side in (-1, 1):
        parts.append(path(ellipse_d(side * 27, 2, 8, 4.5), BLUSH, fill_opacity=0.85 if mood != "excited" else 1))
    parts.append(eyes(mood, gaze))
    parts.append(g(mouth(mood), translate(0, -2)))
    if mood == "wonder":
        parts.append(g(white_lettering("?", 0, 0, 30, outline_w=3, fill=tint(GOLD, 0.3)),
                       translate(-50, -70) + " " + rotate(-12)))
    if mood == "excited":
        for x, y, r in ((-70, -44, 9), (76, -52, 7), (-74, 12, 5), (80, -8, 5)):
            d = sparkle_d(x, y, r)
            parts.append(path(d, tint(GOLD, 0.2)) + outline(d, 1.6))
    return g(parts, translate(0, lift) + " " + rotate(tilt, 0, 0))


def bubble():
    """The speech bubble: dark and opaque so the white handwriting reads, tail pointing at the ghost."""
    bx, by, bw, bh = BUBBLE
    x, y = bx - CANVAS_AT[0], by - CANVAS_AT[1]
    ox, oy = origin()
    r = bh / 2.0
    d = rrect_d(x, y, bw, bh, r)
    tip = (ox - 22, oy + BODY_TOP - 8)
    tail = poly_d([(ox - 4, y + bh - 3), tip, (ox + 24, y + bh - 3)])
    parts = [path(rrect_d(x + 3, y + 5, bw, bh, r), INK, fill_opacity=0.25)]
    parts.append(path(tail, BUBBLE_FILL) + outline(tail, 3))
    parts.append(path(d, BUBBLE_FILL) + outline(d, 3))
    # the tail's root hides the bubble's outline where they meet
    parts.append(path(poly_d([(ox - 1, y + bh - 6), (ox + 21, y + bh - 6), (ox + 18, y + bh + 2),
                              (ox + 2, y + bh + 2)]), BUBBLE_FILL))
    parts.append(outline(rrect_d(x + 5, y + 5, bw - 10, bh - 10, r - 5), 1.5, mix(BUBBLE_FILL, VIOLET, 0.6)))
    for sx, sy, sr in ((x + bw - 14, y + 12, 5), (x + 12, y + bh - 12, 3)):
        parts.append(path(sparkle_d(sx, sy, sr), WHITE, fill_opacity=0.85))
    return "".join(parts)


def frames():
    docs = []
    ox, oy = origin()
    for i in range(4):
        doc = Svg(*SIZE)
        glow = doc.radial([(0, WHITE, 0.55), (0.6, WHITE, 0.18), (1, WHITE, 0)], ox, oy - 4, 84)
        doc.add(path(circle_d(ox, oy - 4, 84), glow))
        doc.add(bubble())
        doc.add(g(ghost(i), translate(ox, oy)))
        docs.append(doc)
    return docs


def sprites(writer):
    writer.sprite("spr_ghost", "ranks", "ghost", frames(), origin(), box())
