"""The seven frog-money coins: a frog face stamped on bronze, silver, gold, three gems and rainbow."""

import math

from svgdraw import (Doc, INK, WHITE, GOLD, el, shade, tint, circle, shaded, sparkle, num,
                     stroke_path)
from accessories import RAINBOW

SIZE = 100
C = 50
OUT = 8.0    # drawn at 0.25 to 0.35: 2 to 2.8 px on screen
SEAM = 4.0
R_RIM = 43
R_FACE = 31


def emblem(face, mark=None):
    """The frog face stamped in the middle, sunk well below the coin's face so it reads when small."""
    deep = mark or shade(face, 0.62)
    light = tint(face, 0.6)
    out = [el("ellipse", cx=50.0, cy=57.0, rx=25.0, ry=15.0, fill=deep)]
    out += [el("circle", cx=float(x), cy=42.0, r=10.5, fill=deep) for x in (37, 63)]
    for x in (37, 63):
        out.append(el("circle", cx=float(x), cy=42.0, r=5.2, fill=light))
        out.append(el("circle", cx=float(x + 1), cy=43.0, r=2.6, fill=shade(deep, 0.6)))
    out.append(stroke_path("M35 57 Q50 69 65 57", light, 4.2))
    return out


def rim_studs(colour, count=8):
    out = []
    r = (R_RIM + R_FACE) / 2 + 1
    for i in range(count):
        a = math.radians(-90 + 360 * i / count + 180 / count)
        out.append(el("circle", cx=float(C + math.cos(a) * r), cy=float(C + math.sin(a) * r), r=3.0,
                      fill=colour, stroke=shade(GOLD, 0.55), stroke_width=1.5))
    return out


def rainbow_rim():
    out = []
    r = (R_RIM + R_FACE) / 2 + 0.5
    n = len(RAINBOW)
    for i, colour in enumerate(RAINBOW):
        a0 = math.radians(-90 + 360 * i / n)
        a1 = math.radians(-90 + 360 * (i + 1) / n)
        x0, y0 = C + math.cos(a0) * r, C + math.sin(a0) * r
        x1, y1 = C + math.cos(a1) * r, C + math.sin(a1) * r
        out.append(el("path", d=f"M{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 0 1 {num(x1)} {num(y1)}",
                      fill="none", stroke=colour, stroke_width=float(R_RIM - R_FACE + 1)))
    return out


def glint():
    """One white sweep across the upper-left rim."""
    pts = []
    for deg in range(200, 251, 10):
        a = math.radians(deg)
        pts.append((C + math.cos(a) * (R_RIM - 4), C + math.sin(a) * (R_RIM - 4)))
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts)
    return stroke_path(d, WHITE, 4.5, 0.7)


def draw(row):
    doc = Doc(SIZE, SIZE)
    if row.get("glow"):
        fill = doc.radial("glow", [(0, row["glow"], 0.8), (0.7, row["glow"], 0.35), (1, row["glow"], 0)])
        doc.add(el("circle", cx=50.0, cy=50.0, r=50.0, fill=fill))
    rim = row["rim"]
    face = row["face"]
    doc.add(shaded(circle(C, C, R_RIM), rim, OUT, lit=0.9, sheen=0))
    if row.get("rainbow"):
        doc.add(rainbow_rim())
        doc.add(el("circle", cx=50.0, cy=50.0, r=float(R_RIM), fill="none", stroke=INK, stroke_width=OUT))
    if row.get("studs"):
        doc.add(rim_studs(row["studs"]))
    doc.add(shaded(circle(C + 1, C + 1, R_FACE), face, SEAM, lit=0.9, shadow=shade(face, 0.85), sheen=0))
    doc.add(emblem(face, row.get("mark")))
    doc.add(glint())
    for x, y, r in row.get("sparkles", []):
        doc.add(sparkle(x, y, r, WHITE, 1, 2.5))
    return doc.text()


COINS = [
    {"name": "bronze", "value": 150, "rim": "#B8703A", "face": "#D9894E"},
    {"name": "silver", "value": 400, "rim": "#AEB9C4", "face": "#D3DCE4"},
    {"name": "gold", "value": 1000, "rim": "#F0AE1E", "face": GOLD, "sparkles": [(84, 14, 9)]},
    {"name": "emerald", "value": 2500, "rim": GOLD, "face": "#26B864", "studs": "#9CF5BF",
     "sparkles": [(84, 14, 9)]},
    {"name": "sapphire", "value": 7500, "rim": GOLD, "face": "#3573E6", "studs": "#A9CCFF",
     "sparkles": [(84, 14, 9), (14, 84, 7)]},
    {"name": "ruby", "value": 20000, "rim": GOLD, "face": "#E23A52", "studs": "#FFB3BE",
     "glow": "#FFD27A", "sparkles": [(84, 14, 10), (14, 84, 7)]},
    {"name": "rainbow", "value": 50000, "rim": "#FFFFFF", "face": "#D6F1FB", "mark": "#8E6CD8", "rainbow": True,
     "glow": "#FFF0A8", "sparkles": [(86, 12, 11), (12, 20, 8), (88, 84, 7)]},
]
assert len(COINS) == 7, "one coin per frog kind"


def build():
    files, entries = {}, {}
    for i, row in enumerate(COINS, start=1):
        name = f"frogmoney{i}.svg"
        files[name] = draw(row)
        entries[f"spr_frogmoney{i}"] = {"frames": [f"sprites/coins/{name}"], "size": [SIZE, SIZE],
                                        "origin": [50, 50], "box": [4, 4, 96, 96]}
    return "coins", files, entries
