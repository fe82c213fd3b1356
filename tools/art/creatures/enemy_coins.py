"""The sixteen mineral coins that fallen monsters drop: cut gemstone discs with a paw stamped in.

They are told from the round frog-money coins by their cut edge and their facets: the cut gets
richer with the tier (six sides, eight, ten, then a twelve-point star that glows), and the stone
runs from plain quartz to a rainbow prism. Each coin spins about its upright axis in six frames,
so a half turn shows it face on, turning, edge on and turning back.
"""

import math
import kind_list

from svgdraw import Doc, INK, WHITE, GOLD, el, poly_d, shade, tint, sparkle, fill_path, stroke_path, num
from gems import facet_colour
from accessories import RAINBOW

FRAMES = 6
OUT = 2.0
SEAM = 1.0
THICK = 4.0   # the coin's edge, seen when it turns

# sides, radius and the picture's size for each cut; the star cut alternates long and short corners
CUTS = {
    "hex": {"sides": 6, "r": 12.5, "size": 34, "start": -90, "inner": 1.0},
    "oct": {"sides": 8, "r": 14.0, "size": 38, "start": -67.5, "inner": 1.0},
    "dec": {"sides": 10, "r": 15.5, "size": 42, "start": -90, "inner": 1.0},
    "star": {"sides": 16, "r": 19.0, "size": 52, "start": -90, "inner": 0.7},
}


def outline(cut):
    c = CUTS[cut]
    pts = []
    for i in range(c["sides"]):
        a = math.radians(c["start"] + 360 * i / c["sides"])
        r = c["r"] * (c["inner"] if i % 2 else 1.0)
        pts.append((math.cos(a) * r, math.sin(a) * r))
    return pts


def squash(points, k, shift, centre):
    cx, cy = centre
    return [(cx + x * k + shift, cy + y) for x, y in points]


def solid(front, back):
    """The coin seen turning: its back face and the strips of edge that join it to the front."""
    n = len(front)
    return [back] + [[front[i], front[(i + 1) % n], back[(i + 1) % n], back[i]] for i in range(n)]


def paw(cx, cy, k, r, colour, light):
    """The stamp: a pad and three toes, sunk into the table (dark, with a lit lower lip)."""
    out = []
    for dx, dy, rx, ry in ((0, 0.25, 0.42, 0.34), (-0.42, -0.3, 0.17, 0.2), (0, -0.5, 0.17, 0.2),
                           (0.42, -0.3, 0.17, 0.2)):
        x, y = cx + dx * r * k, cy + dy * r
        out.append(el("ellipse", cx=float(x), cy=float(y + 0.6), rx=float(rx * r * k), ry=float(ry * r),
                      fill=light))
        out.append(el("ellipse", cx=float(x), cy=float(y), rx=float(rx * r * k), ry=float(ry * r), fill=colour))
    return out


def face(outer, table, colours, centre, table_colour=None):
    """A ring of facets round a flat table, each facet lit by where it faces."""
    out = []
    n = len(outer)
    for i in range(n):
        quad = [outer[i], outer[(i + 1) % n], table[(i + 1) % n], table[i]]
        out.append(fill_path(poly_d(quad), facet_colour(colours[i % len(colours)], centre, quad, 0.45, 0.68)))
    base = colours[0]
    out.append(fill_path(poly_d(table), table_colour or tint(base, 0.22)))
    lines = " ".join(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}" for a, b in zip(outer, table))
    out.append(stroke_path(lines, shade(base, 0.5), SEAM))
    out.append(stroke_path(poly_d(table), shade(base, 0.5), SEAM))
    return out


def draw_frame(row, frame):
    cut = CUTS[row["cut"]]
    size = cut["size"]
    c = size / 2
    doc = Doc(size, size)
    theta = math.pi * frame / FRAMES
    k = abs(math.cos(theta))
    e = THICK * math.sin(theta)
    side = -1 if frame * 2 < FRAMES else 1   # the edge shows on the left, then on the right
    if row.get("glow"):
        pulse = 1 + 0.06 * math.cos(2 * math.pi * frame / FRAMES)
        fill = doc.radial("glow", [(0, row["glow"], 0.75), (0.6, row["glow"], 0.3), (1, row["glow"], 0)])
        doc.add(el("circle", cx=float(c), cy=float(c), r=float(c * pulse * 0.98), fill=fill))
    colours = row.get("colours", [row["colour"]])
    base = colours[0]
    unit = outline(row["cut"])
    front = squash(unit, k, -side * e / 2, (c, c))
    back = squash(unit, k, side * e / 2, (c, c))
    pieces = solid(front, back) + [front]
    edge = row.get("edge", shade(base, 0.62))
    # one ink silhouette under everything keeps the star's notches sharp
    doc.add(*[el("path", d=poly_d(p), fill=INK, stroke=INK, stroke_width=OUT * 2, stroke_linejoin="round")
              for p in pieces])
    doc.add(*[el("path", d=poly_d(p), fill=edge) for p in pieces[:-1]])
    if k > 0.08:
        table = squash([(x * 0.56, y * 0.56) for x, y in unit], k, -side * e / 2 - k * 0.8, (c, c - 0.8))
        doc.add(face(front, table, colours, (c - side * e / 2, c), row.get("table")))
        if k > 0.6:
            doc.add(paw(c - side * e / 2 - k * 0.8, c - 0.2, k, cut["r"] * 0.5, shade(base, 0.66), tint(base, 0.5)))
        # the shine slides across the face as it turns
        gx = c - side * e / 2 - cut["r"] * k * (0.45 - 0.25 * frame / FRAMES)
        doc.add(el("ellipse", cx=float(gx), cy=float(c - cut["r"] * 0.5), rx=float(max(0.8, 3.2 * k)), ry=1.6,
                   fill=WHITE, fill_opacity=0.7, transform=f"rotate(-35 {num(gx)} {num(c - cut['r'] * 0.5)})"))
    else:
        doc.add(stroke_path(f"M{num(c)} {num(c - cut['r'] + 2)} L{num(c)} {num(c + cut['r'] - 2)}",
                            tint(base, 0.5), 1.2))
    if k > 0.08:
        doc.add(el("path", d=poly_d(front), fill="none", stroke=INK, stroke_width=SEAM * 1.4,
                   stroke_linejoin="round"))
    for f, x, y, r in row.get("twinkles", []):
        if f == frame:
            doc.add(sparkle(x * size, y * size, r, WHITE, 1, 1.2))
    return doc.text()


def corner(r):
    """Twinkle places and frames: the upper right on the face-on frame, more for the richer coins."""
    return [(0, 0.8, 0.2, r), (4, 0.22, 0.78, r * 0.75), (2, 0.78, 0.82, r * 0.6)]


COINS = [
    {"cut": "hex", "colour": "#9CA9BA", "twinkles": corner(3.5)[:1]},   # quartz
    {"cut": "hex", "colour": "#6FCBA3", "twinkles": corner(3.5)[:1]},   # jade
    {"cut": "hex", "colour": "#F5A23A", "twinkles": corner(3.5)[:1]},   # amber
    {"cut": "hex", "colour": "#F47AA6", "twinkles": corner(3.5)[:1]},   # rose quartz
    {"cut": "oct", "colour": "#9B6BE0", "twinkles": corner(4)[:2]},     # amethyst
    {"cut": "oct", "colour": "#45C4EC", "twinkles": corner(4)[:2]},     # aquamarine
    {"cut": "oct", "colour": "#C8344E", "twinkles": corner(4)[:2]},     # garnet
    {"cut": "oct", "colour": "#3CC05C", "twinkles": corner(4)[:2]},     # emerald
    {"cut": "dec", "colour": "#FF8A1E", "edge": "#C98A12", "twinkles": corner(4.5)},   # topaz
    {"cut": "dec", "colour": "#2F6BE0", "edge": "#C98A12", "twinkles": corner(4.5)},   # sapphire
    {"cut": "dec", "colour": "#17AE94", "edge": "#C98A12", "twinkles": corner(4.5)},   # tourmaline
    {"cut": "dec", "colour": "#E3284B", "edge": "#C98A12", "twinkles": corner(4.5)},   # ruby
    {"cut": "star", "colour": "#CFEFFF", "edge": "#8FB8D6", "glow": "#BFEFFF", "twinkles": corner(5.5)},  # diamond
    {"cut": "star", "colour": "#7A4CF0", "edge": "#C98A12", "glow": "#C7A8FF", "twinkles": corner(5.5)},  # star sapphire
    {"cut": "star", "colour": "#FF6A2A", "edge": "#C98A12", "glow": "#FFC27A", "twinkles": corner(5.5)},  # fire opal
    {"cut": "star", "colour": RAINBOW[0], "colours": RAINBOW, "table": "#FFF6E0", "edge": GOLD,
     "glow": "#FFF0A8",
     "twinkles": corner(6) + [(1, 0.15, 0.25, 4), (3, 0.85, 0.5, 4), (5, 0.5, 0.08, 4)]},   # rainbow prism
]
assert len(COINS) == len(kind_list.members("ob_anyenemycoin")), "one coin per monster coin kind"


def build():
    files, entries = {}, {}
    for i, row in enumerate(COINS, start=1):
        stem = "enemycoin" if i == 1 else f"enemycoin{i}"
        for f in range(FRAMES):
            files[f"{stem}_{f}.svg"] = draw_frame(row, f)
        cut = CUTS[row["cut"]]
        size = cut["size"]
        c = size // 2
        ys = [y for x, y in outline(row["cut"])]
        xs = [x for x, y in outline(row["cut"])]
        box = [math.floor(c + min(xs)), math.floor(c + min(ys)), math.ceil(c + max(xs)), math.ceil(c + max(ys))]
        entries[f"spr_{stem}"] = {"frames": f"sprites/enemycoins/{stem}_{{}}.svg", "count": FRAMES,
                                  "size": [size, size], "origin": [c, c], "box": box}
    return "enemycoins", files, entries
