"""What the grander frogs wear: a miner's helmet, a bandana, crowns and a royal cape."""

from svgdraw import (INK, WHITE, GOLD, CORAL, CREAM, el, poly_d, shade, num, stroke_path, fill_path)

ROYAL_RED = "#7B3FC4"
RAINBOW = ["#F0604D", "#FF9F3C", "#FFD93C", "#6CCF4A", "#4FB6F0", "#8E6CD8"]


def miner_helmet(doc, frog, row):
    """A hard hat pulled down to the eyes, its lamp lit."""
    glow = doc.radial("lamp", [(0, "#FFF3B0", 0.95), (0.45, "#FFE27A", 0.45), (1, "#FFE27A", 0)])
    doc.add(el("circle", cx=75.0, cy=16.0, r=26.0, fill=glow))
    dome = [(36, 32), (40, 18), (54, 7), (75, 3), (96, 7), (110, 18), (114, 32)]
    frog.shape(dome, GOLD, lit=0.86)
    frog.detail(stroke_path("M58 10 Q50 20 50 30 M92 10 Q100 20 100 30", shade(GOLD, 0.72), 3))
    frog.shape([(24, 34), (50, 27), (75, 26), (100, 27), (126, 34), (100, 39), (75, 40), (50, 39)],
               shade(GOLD, 0.9), lit=1.0, sheen=0)
    frog.circle(75, 18, 9.5, "#8A8F99", lit=1.0, sheen=0)
    frog.circle(75, 18, 6, CREAM, lit=1.0, sheen=0)
    frog.detail(el("circle", cx=73.0, cy=16.0, r=2.5, fill=WHITE))


def bandana(doc, frog, row):
    """A neckerchief knotted under the chin, its point hanging over the belly."""
    cloth = CORAL
    frog.shape([(40, 92), (75, 98), (110, 92), (96, 112), (75, 130), (54, 112)], cloth, lit=0.88, sheen=0)
    frog.detail(stroke_path("M62 108 L75 124 L88 108", shade(cloth, 0.7), 3))
    frog.detail(*[el("circle", cx=float(x), cy=float(y), r=2.8, fill=CREAM)
                  for x, y in ((58, 102), (75, 110), (92, 102), (75, 120))])


def _crown(frog, cx, base_y, top_y, base_w, top_w, points, gems, band_h):
    """A flared crown: narrow where it sits between the eyes, wide at its points."""
    b0, b1 = cx - base_w / 2, cx + base_w / 2
    t0, t1 = cx - top_w / 2, cx + top_w / 2
    outline = [(b0, base_y)]
    for i in range(points):
        f = i / (points - 1)
        outline.append((t0 + (t1 - t0) * f, top_y))
        if i < points - 1:
            mid = (i + 0.5) / (points - 1)
            outline.append((t0 + (t1 - t0) * mid, top_y + (base_y - top_y) * 0.5))
    outline.append((b1, base_y))
    frog.shape(outline, GOLD, lit=0.86, sheen=0.8, smooth=False)
    by = base_y - band_h
    frog.detail(fill_path(poly_d([(b0, base_y), (b1, base_y), (b1 + 2, by), (b0 - 2, by)]), shade(GOLD, 0.82)))
    frog.detail(stroke_path(poly_d(outline), INK, 3.5))
    frog.detail(*[el("circle", cx=float(t0 + (t1 - t0) * i / (points - 1)), cy=float(top_y), r=4.0,
                     fill=CREAM, stroke=INK, stroke_width=3.0) for i in range(points)])
    for i, colour in enumerate(gems):
        gx = b0 + base_w * (i + 0.5) / len(gems)
        frog.circle(gx, base_y - band_h / 2, band_h * 0.34, colour, lit=0.8, sheen=1.0)


def small_crown(doc, frog, row):
    _crown(frog, 75, 36, 6, 30, 52, 3, ["#E8324A"], 11)


def royal_crown(doc, frog, row):
    _crown(frog, 75, 36, 5, 38, 70, 5, ["#2F6BE0", "#E8324A", "#22B35E"], 12)


def cape(doc, frog, row):
    """A royal cape flaring out behind the frog."""
    frog.shape([(40, 78), (75, 72), (110, 78), (138, 120), (146, 146), (75, 140), (4, 146), (12, 120)],
               ROYAL_RED, lit=0.9, sheen=0)


def mantle(doc, frog, row):
    """The cape's shoulders and an ermine collar under the chin, fastened with a gold clasp."""
    frog.shape([(30, 88), (75, 84), (120, 88), (124, 104), (104, 112), (75, 100), (46, 112), (26, 104)],
               ROYAL_RED, lit=0.88, sheen=0)
    frog.shape([(34, 92), (75, 96), (116, 92), (114, 102), (75, 108), (36, 102)], CREAM, lit=0.92, sheen=0)
    frog.detail(*[stroke_path(f"M{x} {y} L{x} {y + 4}", INK, 3) for x, y in ((46, 97), (62, 100), (88, 100),
                                                                                (104, 97))])
    frog.circle(75, 104, 6, GOLD, lit=0.8)


def rainbow_head(row):
    """Bands of colour over the crown of the head, widest first."""
    out = []
    for i, colour in enumerate(RAINBOW[:5]):
        rx, ry = 48 - i * 7, 28 - i * 5
        out.append(stroke_path(f"M{num(75 - rx)} 70 A{num(rx)} {num(ry)} 0 0 1 {num(75 + rx)} 70",
                               colour, 6))
    return out
