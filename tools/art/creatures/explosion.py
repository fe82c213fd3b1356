"""The pop of a beaten monster: a flash, a round puff of smoke with a burst of sparks, and the
puff breaking into wisps that shrink away.

Everything is opaque and outlined; the puff fades by getting smaller, never by opacity, because
the game draws a fading group shape by shape. The game ends the animation as it reaches the last
frame, so the last frame is only glimpsed and the puff must already be thin in the one before.
"""

import math

from svgdraw import Doc, INK, WHITE, GOLD, CORAL, CREAM, el, path_shape, poly_d, sparkle, num
from figure import Figure

SIZE = 112
C = SIZE / 2
OUT = 3.0
SEAM = 1.6
SMOKE = CREAM
SMOKE_SHADOW = "#DCCFE2"


def star_points(cx, cy, r_out, r_in, points, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn - 90 + 180 * i / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def ring(count, radius, turn=0.0):
    return [(C + math.cos(math.radians(turn + 360 * i / count)) * radius,
             C + math.sin(math.radians(turn + 360 * i / count)) * radius) for i in range(count)]


def sparks(radius, length, count=8, turn=22.5, colours=(GOLD, CORAL)):
    """Little diamonds flung outwards, pointing away from the middle."""
    out = []
    for i, (x, y) in enumerate(ring(count, radius, turn)):
        a = math.atan2(y - C, x - C)
        ux, uy = math.cos(a), math.sin(a)
        w = length * 0.3
        pts = [(x - ux * length / 2, y - uy * length / 2), (x - uy * w, y + ux * w),
               (x + ux * length / 2, y + uy * length / 2), (x + uy * w, y - ux * w)]
        out.append(el("path", d=poly_d(pts), fill=colours[i % 2], stroke=INK, stroke_width=1.6,
                      stroke_linejoin="round"))
    return out


def cloud(balls, out=OUT, sheen=True):
    """Round puffs merged into one cloud: one outline round them all, no seams between them."""
    ink = [el("circle", cx=float(x), cy=float(y), r=float(r), fill=INK, stroke=INK, stroke_width=out * 2)
           for x, y, r in balls]
    shadow = [el("circle", cx=float(x), cy=float(y), r=float(r), fill=SMOKE_SHADOW) for x, y, r in balls]
    lit = [el("circle", cx=float(x - r * 0.16), cy=float(y - r * 0.16), r=float(r * 0.8), fill=SMOKE)
           for x, y, r in balls]
    shine = [el("ellipse", cx=float(x - r * 0.4), cy=float(y - r * 0.42), rx=float(r * 0.26), ry=float(r * 0.15),
                fill=WHITE, transform=f"rotate(-35 {num(x - r * 0.4)} {num(y - r * 0.42)})")
             for x, y, r in balls if sheen and r > 8]
    return ink + shadow + lit + shine


def frame0(doc):
    """The flash: a white star with a gold heart."""
    fig = Figure(OUT, SEAM)
    fig.shape(path_shape(star_points(C, C, 27, 14, 8)), WHITE, lit=1.0, sheen=0)
    fig.shape(path_shape(star_points(C, C, 14, 8, 8, 22.5)), GOLD, lit=1.0, sheen=0)
    doc.add(fig.render())
    doc.add(el("circle", cx=C, cy=C, r=4.5, fill=WHITE))


def frame1(doc):
    """The puff at its fullest, the burst still showing through, sparks flying."""
    doc.add(sparks(42, 10))
    doc.add(cloud([(x, y, 15) for x, y in ring(7, 18, 15)] + [(C, C, 17)]))
    fig = Figure(SEAM, SEAM)
    fig.shape(path_shape(star_points(C - 1, C - 1, 17, 9, 6, 10)), GOLD, lit=1.0, sheen=0)
    fig.shape(path_shape(star_points(C - 1, C - 1, 8.5, 4.5, 6, 40)), CORAL, lit=1.0, sheen=0)
    doc.add(fig.render())


def frame2(doc):
    """The puff spreads and thins; sparks turn to twinkles."""
    doc.add(sparks(49, 7))
    doc.add(cloud([(x, y, 13) for x, y in ring(8, 25, 5)] + [(C, C, 12)]))
    doc.add(sparkle(C - 32, C - 32, 5.5, WHITE, 1, 1.4), sparkle(C + 33, C + 28, 4.5, WHITE, 1, 1.4))


def frame3(doc):
    """Wisps: the ring has broken into small puffs drifting out."""
    doc.add(cloud([(x, y, 8.5 if i % 2 else 7) for i, (x, y) in enumerate(ring(8, 35, 18))], OUT * 0.8))
    doc.add(sparkle(C - 38, C - 14, 4.5, WHITE, 1, 1.3), sparkle(C + 12, C - 40, 4, WHITE, 1, 1.3),
            sparkle(C + 38, C + 18, 3.5, WHITE, 1, 1.3))


def frame4(doc):
    """The last crumbs of smoke."""
    doc.add(cloud([(x, y, 4.5 if i % 2 else 3.5) for i, (x, y) in enumerate(ring(8, 43, 30))], 1.6, False))


FRAMES = [frame0, frame1, frame2, frame3, frame4]


def build():
    files = {}
    for i, draw in enumerate(FRAMES):
        doc = Doc(SIZE, SIZE)
        draw(doc)
        files[f"ex_{i}.svg"] = doc.text()
    entries = {"spr_ex": {"frames": "sprites/fx/ex_{}.svg", "count": len(FRAMES), "size": [SIZE, SIZE],
                          "origin": [int(C), int(C)], "box": [20, 20, 92, 92]}}
    return "fx", files, entries
