"""The seven frogs, from a plain green one to the royal rainbow frog, seen from the front and above.

They spin all the time in the game, so every frog is built round the picture's centre and the
face (big eyes on top, wide smile) stays readable at any angle.
"""

import math

from svgdraw import (Doc, INK, WHITE, CORAL, CREAM, FROG_GREEN, LIME, VIOLET, el, poly_d, smooth_d,
                     shade, path_shape, circle, sparkle, stroke_path, fill_path, oval)
import accessories
from figure import Figure

SIZE = 150
OUT = 6.0    # drawn at 0.4 to 0.63: 2.4 to 3.8 px on screen
SEAM = 3.5


def mirror(points):
    return [(SIZE - x, y) for x, y in points]


class Frog(Figure):
    """Parts in drawing order; every part also joins the one thick outline round the whole frog."""

    def __init__(self):
        super().__init__(OUT, SEAM)

    def shape(self, points, colour, lit=0.86, sheen=1.0, smooth=True):
        super().shape(path_shape(points, smooth=smooth), colour, lit, sheen)

    def circle(self, cx, cy, r, colour, lit=0.86, sheen=1.0):
        super().shape(circle(cx, cy, r), colour, lit, sheen)


def webbed(palm, angles, length, toe_r, heel_r):
    """Outline of a webbed foot: toes at the given angles (degrees) fanned round the palm."""
    px, py = palm

    def polar(deg, r):
        a = math.radians(deg)
        return (px + math.cos(a) * r, py + math.sin(a) * r)

    angles = sorted(angles)
    half = math.degrees(math.asin(min(0.9, toe_r / length)))
    out = [polar(sum(angles) / len(angles) + 180 + 55, heel_r)]
    for i, a in enumerate(angles):
        out += [polar(a - half, length - toe_r * 0.3), polar(a - half * 0.4, length + toe_r * 0.6),
                polar(a + half * 0.4, length + toe_r * 0.6), polar(a + half, length - toe_r * 0.3)]
        if i + 1 < len(angles):
            out.append(polar((a + angles[i + 1]) / 2, length * 0.5))
    out.append(polar(sum(angles) / len(angles) + 180 - 55, heel_r))
    return out


def legs(frog, row):
    limb = row.get("limb", row["skin"])
    for flip, side in ((1, lambda p: p), (-1, mirror)):
        foot = webbed((30, 128), [150, 185, 220] if flip > 0 else [-40, -5, 30], 19, 6, 9)
        if flip < 0:
            foot = [(x - 30 + SIZE - 30, y) for x, y in foot]
        frog.shape(foot, limb, lit=0.9, sheen=0)
        frog.shape(side(oval(38, 108, 19, 26, 28)), limb)


def arms(frog, row):
    limb = row.get("limb", row["skin"])
    for flip, side in ((1, lambda p: p), (-1, mirror)):
        frog.stroke(poly_d(side([(57, 112), (55, 128)]), closed=False), 11, limb)
        hand = webbed((55, 132), [60, 95, 130] if flip < 0 else [50, 85, 120], 11, 4.5, 7)
        if flip < 0:
            hand = [(x - 55 + SIZE - 55, y) for x, y in hand]
        frog.shape(hand, limb, lit=0.9, sheen=0)


def body(frog, row):
    frog.shape(oval(75, 108, 37, 31), row["skin"])
    frog.shape(oval(75, 116, 23, 19), row["belly"], lit=1.0, sheen=0)


def head(frog, row):
    frog.shape(oval(75, 69, 52, 33, count=24), row["skin"], lit=0.88)


def eyes(frog, row):
    for cx in (49, 101):
        frog.circle(cx, 41, 21, row["skin"], lit=0.88, sheen=0)


def face(row):
    out = []
    for cx in (49, 101):
        out.append(el("circle", cx=float(cx), cy=40.0, r=15.0, fill=WHITE, stroke=INK, stroke_width=SEAM))
        out.append(el("circle", cx=float(cx + 2), cy=42.0, r=9.5, fill=INK))
        out.append(el("circle", cx=float(cx - 2), cy=38.0, r=3.8, fill=WHITE))
        out.append(el("circle", cx=float(cx + 5), cy=46.0, r=1.8, fill=WHITE))
    out.append(stroke_path("M41 77 Q75 101 109 77", INK, 4.5))
    out.append(stroke_path("M38 74 L42 78 M112 74 L108 78", INK, 4))
    for cx in (36, 114):
        out.append(el("ellipse", cx=float(cx), cy=83.0, rx=8.0, ry=5.0, fill=CORAL, fill_opacity=0.55))
    for cx in (69, 81):
        out.append(el("circle", cx=float(cx), cy=62.0, r=2.2, fill=shade(row["skin"], 0.5)))
    return out


def spots(row):
    colour = row["spots"]
    places = row.get("spot_places", [(30, 64, 6), (118, 62, 5), (62, 50, 4), (88, 51, 4.5), (31, 104, 5),
                                     (120, 110, 6), (44, 116, 3.5), (108, 98, 3.5)])
    out = []
    for x, y, r in places:
        blob = oval(x, y, r, r * 0.85, count=7)
        out.append(fill_path(smooth_d(blob), colour))
    return out


def draw(row):
    frog = Frog()
    doc = Doc(SIZE, SIZE)
    behind = row.get("behind")
    if behind:
        behind(doc, frog, row)
    legs(frog, row)
    body(frog, row)
    arms(frog, row)
    if row.get("neck"):
        row["neck"](doc, frog, row)
    head(frog, row)
    if row.get("rainbow"):
        frog.detail(*accessories.rainbow_head(row))
    if row.get("spots"):
        frog.detail(*spots(row))
    eyes(frog, row)
    frog.detail(*face(row))
    hat = row.get("hat")
    if hat:
        hat(doc, frog, row)
    doc.add(frog.render())
    for x, y, r in row.get("sparkles", []):
        doc.add(sparkle(x, y, r, WHITE, 1, 2.5))
    return doc.text()


FROGS = [
    {"skin": FROG_GREEN, "belly": "#E4F5B8"},
    {"skin": LIME, "belly": CREAM, "spots": "#5A9C2E"},
    {"skin": "#2DB6A3", "belly": "#C9F2E6", "hat": accessories.miner_helmet},
    {"skin": "#3D8BFF", "belly": "#C6E4FF", "limb": "#2A63D6", "spots": "#1B2140",
     "spot_places": [(30, 66, 7), (118, 64, 6), (60, 52, 5), (91, 52, 4), (33, 104, 7), (118, 112, 7),
                     (46, 118, 4), (106, 96, 4), (75, 90, 3)]},
    {"skin": VIOLET, "belly": "#E8DDFF", "neck": accessories.bandana},
    {"skin": "#F7BE2A", "belly": CREAM, "limb": "#EFA81C", "hat": accessories.small_crown,
     "sparkles": [(138, 18, 8), (14, 30, 6)]},
    {"skin": "#FF6F91", "belly": CREAM, "behind": accessories.cape, "neck": accessories.mantle,
     "hat": accessories.royal_crown,
     "rainbow": True, "sparkles": [(140, 14, 8), (12, 22, 7), (142, 84, 5)]},
]
assert len(FROGS) == 7, "one row per frog kind"


def build():
    files, entries = {}, {}
    for i, row in enumerate(FROGS, start=1):
        name = f"frog{i}.svg"
        files[name] = draw(row)
        sprite = "spr_frog" if i == 1 else f"spr_frog{i}"
        entries[sprite] = {"frames": [f"sprites/frogs/{name}"], "size": [SIZE, SIZE], "origin": [75, 75],
                           "box": [8, 16, 142, 146]}
    return "frogs", files, entries
