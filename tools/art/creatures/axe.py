"""The five pickaxes, one per axe level: wood, stone, iron, silver, gold with diamond points.

Drawn upright in a local frame (grip at 0,0, head up the -y axis) and turned 45 degrees so that
the handle runs up and to the right from the grip end, which is the picture's origin: the game
swings the pick about that point.
"""

import math

from svgdraw import (Doc, INK, WHITE, GOLD, EARTH, EARTH_LIGHT, STONE, CORAL, Shape, el, poly_d,
                     smooth_d, shade, tint, shaded, sparkle, stroke_path)
import gems

SIZE = 128
GRIP = (20, 108)
TURN = 45
FIT = 0.93   # the local drawing, shrunk to leave the points clear of the picture's edge
OUT = 4.5    # drawn at 0.7: about 3 px on screen
SEAM = 2.5
HANDLE_W = 11
HANDLE_L = 94


def to_picture(points):
    a = math.radians(TURN)
    c, s = math.cos(a) * FIT, math.sin(a) * FIT
    return [(GRIP[0] + x * c - y * s, GRIP[1] + x * s + y * c) for x, y in points]


def at(x, y):
    return to_picture([(x, y)])[0]


def line_d(points):
    return poly_d(to_picture(points), closed=False)


def handle(row):
    wood = row["handle"]
    axis = [(0, 0), (0, -HANDLE_L)]
    d = line_d(axis)
    out = [stroke_path(d, INK, HANDLE_W + OUT * 2),
           stroke_path(d, shade(wood), HANDLE_W),
           stroke_path(line_d([(-1.5, -2), (-1.5, -HANDLE_L)]), wood, HANDLE_W - 3),
           stroke_path(line_d([(-3, -10), (-3, -HANDLE_L + 12)]), WHITE, 2.2, 0.35)]
    for y0, y1 in row.get("grain", [(-22, -40), (-56, -70)]):
        out.append(stroke_path(line_d([(1.5, y0), (1.5, y1)]), shade(wood, 0.7), 1.8))
    if row.get("wrap"):
        for i in range(5):
            y = -6 - i * 6
            out.append(stroke_path(line_d([(-6, y), (6, y - 4)]), row["wrap"], 5))
            out.append(stroke_path(line_d([(-6, y - 2.5), (6, y - 6.5)]), shade(row["wrap"], 0.7), 1.4))
    for y in row.get("bands", []):
        band = to_picture([(-7, y), (7, y), (7, y - 5), (-7, y - 5)])
        out.append(el("path", d=poly_d(band), fill=row["band"], stroke=INK, stroke_width=SEAM,
                      stroke_linejoin="round"))
    cap = at(0, 2)
    out.append(el("circle", cx=float(cap[0]), cy=float(cap[1]), r=7.5, fill=row.get("cap", shade(wood, 0.85)),
                  stroke=INK, stroke_width=SEAM + 1))
    return out


def head_outline(row):
    """The pick's head: thick over the handle, drawn out into two points that curve down.

    Returned as its upper edge and its lower edge, both running from the left point to the right.
    """
    span = row.get("span", 56)
    crown, belly, droop = row.get("crown", -113), row.get("belly", -84), -73
    mid = (crown + belly) / 2
    upper = [(-span, droop), (-span * 0.74, mid - 5), (-span * 0.4, crown + 5), (0, crown),
             (span * 0.4, crown + 5), (span * 0.74, mid - 5), (span, droop)]
    lower = [(-span, droop), (-span * 0.62, belly - 1), (-span * 0.3, belly - 4), (0, belly),
             (span * 0.3, belly - 4), (span * 0.62, belly - 1), (span, droop)]
    return upper, lower


def head_shape(row):
    upper, lower = (to_picture(p) for p in head_outline(row))
    if row.get("smooth", True):
        back = smooth_d(lower[::-1], closed=False)
        d = smooth_d(upper, closed=False) + " " + back[back.index("C"):] + " Z"
    else:
        d = poly_d(upper + lower[::-1][1:-1])
    pts = upper + lower
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape("path", (min(xs), min(ys), max(xs), max(ys)), min(pts, key=lambda p: p[0] + p[1]), d=d)


def head(row):
    metal = row["head"]
    shape = head_shape(row)
    out = [shape.draw(fill=INK, stroke=INK, stroke_width=OUT * 2, stroke_linejoin="round")]
    out += shaded(shape, metal, SEAM, lit=0.9, shadow=shade(metal, 0.72), sheen=0)
    edge = smooth_d(to_picture([(-50, -80), (-30, -99), (0, -104), (30, -99), (50, -80)]), closed=False)
    out.append(stroke_path(edge, tint(metal, 0.55), 3.2, 0.9))
    for (x0, y0), (x1, y1) in row.get("marks", []):
        out.append(stroke_path(line_d([(x0, y0), (x1, y1)]), shade(metal, 0.6), 2))
    return out


def collar(row):
    """The socket where the handle meets the head."""
    colour = row.get("collar", shade(row["head"], 0.85))
    box = to_picture([(-10, -84), (10, -84), (9, -104), (-9, -104)])
    out = [el("path", d=poly_d(box), fill=colour, stroke=INK, stroke_width=SEAM + 0.5, stroke_linejoin="round")]
    if row.get("lashing"):
        rope = row["lashing"]
        for a, b in (((-10, -86), (10, -100)), ((-10, -100), (10, -86))):
            out.append(stroke_path(line_d([a, b]), INK, 6.5))
            out.append(stroke_path(line_d([a, b]), rope, 4))
    for x, y in row.get("rivets", []):
        p = at(x, y)
        out.append(el("circle", cx=float(p[0]), cy=float(p[1]), r=2.6, fill=tint(colour, 0.5),
                      stroke=INK, stroke_width=1.6))
    if row.get("gem"):
        p = at(0, -94)
        out += gems.brilliant(p[0], p[1], 6.5, row["gem"], 2.2, 1.0)
    return out


def diamond_tips(row):
    """Diamond points set on both ends of the golden head."""
    out = []
    span = row.get("span", 56)
    for sign in (-1, 1):
        base = [(sign * (span - 22), -104), (sign * (span - 20), -84)]
        tip = (sign * (span + 6), -70)
        pts = to_picture([base[0], tip, base[1], (sign * (span - 28), -94)])
        centre = to_picture([(sign * (span - 10), -88)])[0]
        table = gems.scaled(pts, centre, 0.45)
        out += gems.faceted(pts, table, "#BFF3FF", OUT, 1.6, centre=centre)
    return out


def picture(row):
    doc = Doc(SIZE, SIZE)
    if row.get("glow"):
        fill = doc.radial("glow", [(0, row["glow"], 0.7), (0.6, row["glow"], 0.3), (1, row["glow"], 0)])
        p = at(0, -92)
        doc.add(el("circle", cx=float(p[0]), cy=float(p[1]), r=46.0, fill=fill))
    doc.add(handle(row))
    doc.add(head(row))
    if row.get("diamonds"):
        doc.add(diamond_tips(row))
    doc.add(collar(row))
    for x, y, r in row.get("sparkles", []):
        doc.add(sparkle(x, y, r, WHITE, 1, 2))
    return doc.text()


AXES = [
    {"name": "wood", "head": EARTH_LIGHT, "handle": "#B07A4A", "collar": EARTH, "lashing": "#E8D3A0",
     "marks": [((-40, -86), (-14, -96)), ((16, -95), (40, -88))]},
    {"name": "stone", "head": STONE, "handle": "#B07A4A", "smooth": False, "collar": "#7A8591",
     "span": 52, "crown": -118, "belly": -80,
     "lashing": "#E8D3A0", "marks": [((-30, -92), (-22, -98)), ((24, -96), (34, -90))]},
    {"name": "iron", "head": "#7D8FA3", "handle": "#9A6438", "collar": "#5E6B7A", "wrap": "#6B3E22",
     "rivets": [(-5, -89), (5, -89), (-5, -99), (5, -99)]},
    {"name": "silver", "head": "#DCE5EE", "handle": "#6E4630", "collar": "#A9B6C3", "wrap": CORAL,
     "bands": [(-44,), (-78,)], "band": "#DCE5EE", "rivets": [(-5, -89), (5, -89)],
     "sparkles": [(110, 18, 7)]},
    {"name": "gold", "head": GOLD, "handle": "#5A3A2A", "collar": "#E39B1B", "wrap": "#8E6CD8",
     "bands": [(-44,), (-78,)], "band": GOLD, "cap": GOLD, "gem": "#E8324A", "diamonds": True, "span": 50,
     "glow": "#FFE27A", "sparkles": [(112, 16, 9), (30, 16, 6), (120, 70, 5)]},
]
assert len(AXES) == 5, "one pickaxe per axe level 0..4"

for _row in AXES:
    _row["bands"] = [b[0] for b in _row.get("bands", [])]


def build():
    files = {f"axe_{i}.svg": picture(row) for i, row in enumerate(AXES)}
    entry = {"spr_axe": {"frames": "sprites/axe/axe_{}.svg", "count": len(AXES), "size": [SIZE, SIZE],
                         "origin": list(GRIP), "box": [10, 8, 120, 118]}}
    return "axe", files, entry
