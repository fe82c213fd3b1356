"""The seventeen pieces of ore, one per coin level, from coal up to a star crystal."""

import math

from svgdraw import (Doc, INK, WHITE, GOLD, STONE, el, poly_d, smooth_d, shade, tint, sparkle,
                     path_shape, shaded, fill_path)
import gems

SIZE = 100
C = 50
OUT = 6.5   # drawn at 0.4: about 2.6 px on screen
SEAM = 2.6


def lump(base, points, table_shift=(-4, -5), table_k=0.55):
    outer = points
    table = gems.scaled(outer, (C, C), table_k, table_shift)
    return gems.faceted(outer, table, base, OUT, SEAM, centre=(C, C), sheen=False)


def coal(row):
    pts = [(22, 34), (44, 18), (70, 22), (86, 44), (80, 72), (56, 84), (28, 78), (14, 56)]
    return lump(row["colour"], pts) + [
        sparkle(38, 40, 7, WHITE, 0.8), sparkle(60, 62, 4, WHITE, 0.6)]


def stone(row):
    pts = gems.blob_points(C, C + 3, 38, 32, [1.0, 0.94, 1.04, 0.9, 1.0, 1.04, 0.92, 1.02, 0.96])
    base = row["colour"]
    out = gems.nugget(pts, base, OUT)
    cracks = "M30 44 L42 52 L40 62 M42 52 L54 50 M62 30 L66 40 L76 44"
    out.insert(-1, el("path", d=cracks, fill="none", stroke=shade(base, 0.55), stroke_width=3.5,
                      stroke_linecap="round", stroke_linejoin="round"))
    return out


def copper(row):
    pts = gems.blob_points(C, C + 2, 36, 31, [1.0, 0.9, 1.05, 0.92, 1.0, 0.95, 1.08, 0.9, 1.02, 0.94])
    out = gems.nugget(pts, row["colour"], OUT, dimples=[(62, 58, 6), (40, 66, 4)])
    out.insert(-1, el("ellipse", cx=68.0, cy=40.0, rx=6.0, ry=4.0, fill="#5FC9A0"))
    return out


def bar(row):
    return gems.ingot(14, 76, 62, 30, 26, row["colour"], OUT, SEAM)


def silver_pair(row):
    lower = gems.ingot(10, 84, 58, 24, 22, row["colour"], OUT, SEAM, stamp=False)
    upper = gems.ingot(26, 56, 52, 22, 20, row["colour"], OUT, SEAM)
    return lower + upper + [sparkle(80, 20, 9, WHITE, 1, 2)]


def gold(row):
    pts = gems.blob_points(C, C + 3, 40, 34, [1.0, 0.86, 1.06, 0.9, 1.04, 0.88, 1.0, 1.08, 0.9, 1.02, 0.92, 1.05])
    return gems.nugget(pts, row["colour"], OUT, dimples=[(64, 60, 6), (38, 68, 5), (66, 36, 4)]) + [
        sparkle(82, 18, 10, WHITE, 1, 2)]


def jade(row):
    pts = gems.blob_points(C, C, 38, 32, [1.0, 0.98, 1.02, 0.96, 1.0, 0.98, 1.02, 0.96])
    shape = path_shape(pts, smooth=True)
    base = row["colour"]
    out = shaded(shape, base, OUT, lit=0.8, shadow=shade(base, 0.72), sheen=0, outline=False)
    out.append(el("path", d=smooth_d(gems.scaled(pts, (C, C), 0.6, (-2, -3))), fill=tint(base, 0.3)))
    out.append(el("ellipse", cx=38.0, cy=36.0, rx=10.0, ry=5.0, fill=WHITE, fill_opacity=0.65,
                  transform="rotate(-30 38 36)"))
    out.append(shape.draw(fill="none", stroke=INK, stroke_width=OUT))
    return out + [sparkle(84, 16, 8, WHITE, 1, 2)]


def amethyst(row):
    rock = [(14, 86), (20, 70), (40, 64), (64, 64), (84, 70), (88, 86)]
    base = row["colour"]
    out = [el("path", d=smooth_d(rock), fill=STONE, stroke=INK, stroke_width=OUT, stroke_linejoin="round")]
    out.append(gems.crystal(30, 80, 20, 46, -24, base, OUT, SEAM))
    out.append(gems.crystal(70, 80, 20, 44, 24, base, OUT, SEAM))
    out.append(gems.crystal(50, 82, 26, 72, 0, base, OUT, SEAM))
    out.append(sparkle(82, 24, 8, WHITE, 1, 2))
    return out


def topaz(row):
    # A pear cut: a round belly that draws up into a point.
    outer = [(C, 8)]
    for deg in (-35, 0, 30, 60, 90, 120, 150, 180, 215):
        a = math.radians(deg)
        outer.append((C + math.cos(a) * 32, 60 + math.sin(a) * 30))
    table = gems.scaled(outer, (C, 56), 0.5, (-1, -2))
    return gems.faceted(outer, table, row["colour"], OUT, SEAM, centre=(C, 56)) + [
        sparkle(84, 20, 9, WHITE, 1, 2)]


def heart_points(cx, cy, s, count=16):
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((cx + x * s, cy - y * s))
    return out


def ruby(row):
    outer = heart_points(C, C - 1, 2.35)
    table = gems.scaled(outer, (C, C), 0.5, (-2, -3))
    return gems.faceted(outer, table, row["colour"], OUT, SEAM, centre=(C, C)) + [
        sparkle(84, 16, 9, WHITE, 1, 2), sparkle(16, 78, 6, WHITE, 1, 2)]


def emerald(row):
    def octo(x0, y0, x1, y1, cut):
        return [(x0 + cut, y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1 - cut),
                (x1 - cut, y1), (x0 + cut, y1), (x0, y1 - cut), (x0, y0 + cut)]
    outer = octo(20, 10, 80, 90, 14)
    table = octo(34, 26, 66, 74, 7)
    base = row["colour"]
    out = gems.faceted(outer, table, base, OUT, SEAM, centre=(C, C))
    out.insert(-2, el("path", d=poly_d(octo(27, 18, 73, 82, 10)), fill="none",
                      stroke=shade(base, 0.5), stroke_width=SEAM, stroke_linejoin="round"))
    return out + [sparkle(86, 18, 9, WHITE, 1, 2), sparkle(14, 82, 6, WHITE, 1, 2)]


def sapphire(row):
    return gems.brilliant(C, C, 40, row["colour"], OUT, SEAM) + [
        sparkle(86, 14, 10, WHITE, 1, 2), sparkle(14, 84, 7, WHITE, 1, 2)]


def opal(row):
    pts = gems.blob_points(C, C, 40, 34, [1.0] * 12)
    shape = path_shape(pts, smooth=True)
    base = row["colour"]
    out = shaded(shape, base, OUT, lit=0.84, shadow="#B9C6F0", sheen=0, outline=False)
    flecks = [(40, 34, 8, "#FF8FC7"), (60, 30, 6, "#FFE27A"), (64, 52, 9, "#7FE3B0"),
              (42, 58, 7, "#7CC8FF"), (54, 72, 6, "#C39BFF"), (34, 46, 4, "#FFB36B"),
              (56, 44, 4, "#FFFFFF")]
    for x, y, r, colour in flecks:
        blob = gems.blob_points(x, y, r, r * 0.8, [1.0, 0.8, 1.1, 0.9, 1.0, 0.85], start=-60)
        out.append(fill_path(smooth_d(blob), colour))
    out.append(el("ellipse", cx=36.0, cy=24.0, rx=10.0, ry=5.0, fill=WHITE, fill_opacity=0.7,
                  transform="rotate(-35 36 24)"))
    out.append(shape.draw(fill="none", stroke=INK, stroke_width=OUT))
    return out + [sparkle(86, 16, 10, WHITE, 1, 2), sparkle(14, 80, 7, WHITE, 1, 2)]


def diamond(row):
    return gems.diamond_icon(C, 16, 80, 70, row["colour"], OUT, SEAM) + [
        sparkle(86, 12, 10, WHITE, 1, 2), sparkle(12, 16, 7, WHITE, 1, 2), sparkle(84, 74, 6, WHITE, 1, 2)]


def star(row):
    return gems.faceted_star(C, C + 4, 46, 21, row["colour"], OUT, SEAM) + [
        sparkle(12, 14, 9, WHITE, 1, 2), sparkle(88, 16, 8, WHITE, 1, 2), sparkle(50, 54, 6, WHITE, 0.9)]


# One row per coin level: (name, colour, builder, glow colour or None).
ORE = [
    ("coal", "#47434F", coal, None),
    ("stone", STONE, stone, None),
    ("copper", "#E07A3C", copper, None),
    ("tin", "#B8C4CE", bar, None),
    ("iron", "#6E7F91", bar, None),
    ("bronze", "#C7863E", bar, None),
    ("silver", "#D9E2EA", silver_pair, None),
    ("gold", GOLD, gold, None),
    ("jade", "#6CCB93", jade, None),
    ("amethyst", "#9F6CE0", amethyst, None),
    ("topaz", "#FFA33A", topaz, "#FFD27A"),
    ("ruby", "#E8324A", ruby, "#FF8A8A"),
    ("emerald", "#22B35E", emerald, "#8CF0B0"),
    ("sapphire", "#2F6BE0", sapphire, "#8FC0FF"),
    ("opal", "#E6EEFF", opal, "#FFD6F5"),
    ("diamond", "#BFF3FF", diamond, "#D6F1FB"),
    ("star", "#FF6FB8", star, "#FFE37A"),
]
assert len(ORE) == 17, "one piece of ore per coin level 0..16"


def picture(level):
    name, colour, builder, glow = ORE[level]
    doc = Doc(SIZE, SIZE)
    if glow:
        # The glow widens with the level so the rarest stones read as the brightest.
        fill = doc.radial("glow", [(0, glow, 0.85), (0.6, glow, 0.35), (1, glow, 0)])
        r = 44 + (level - 10) * 1
        doc.add(el("circle", cx=50.0, cy=50.0, r=float(r), fill=fill))
    doc.add(builder({"name": name, "colour": colour}))
    return doc.text()


def build():
    """Files (relative to assets/sprites/ore/) and the manifest entry."""
    files = {f"ore_{i}.svg": picture(i) for i in range(len(ORE))}
    entry = {"spr_money": {"frames": "sprites/ore/ore_{}.svg", "count": len(ORE),
                           "size": [SIZE, SIZE], "origin": [50, 50], "box": [12, 10, 88, 90]}}
    return "ore", files, entry
