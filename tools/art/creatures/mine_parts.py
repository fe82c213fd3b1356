"""Pieces of the mine picture: the rock, the grass cap, the tunnel frames, the cart and the lantern."""

import math

from svgdraw import (INK, WHITE, GOLD, el, poly_d, smooth_d, shade, tint, path_shape, shaded,
                     ink_under, stroke_path, num, sparkle)
import gems

OUT = 5.5    # drawn at about 0.75: 4 px on screen
SEAM = 3.5
FINE = 2.5

HILL = [(8, 340), (6, 308), (11, 272), (19, 246), (30, 232), (34, 210), (46, 190), (60, 172), (74, 158),
        (90, 148), (98, 128), (116, 106), (136, 86), (156, 68), (178, 50), (204, 35), (232, 26), (258, 27),
        (278, 37), (290, 55), (293, 90), (291, 130), (293, 172), (296, 214), (292, 254), (295, 298),
        (293, 340)]
RIDGE = (3, 19)        # the stretch of outline that carries the grass
MOUTH = (233, 150)     # middle of the tunnel's floor
MOUTH_HALF = 44
STONES = [(52, 300, 30, 19), (128, 256, 24, 16), (200, 306, 30, 18), (236, 210, 22, 14), (74, 214, 18, 12),
          (150, 196, 15, 10), (24, 262, 10, 8), (104, 326, 14, 9)]
STRATA = ["M12 270 Q70 258 140 272 Q210 286 292 268", "M40 200 Q100 190 160 206 Q230 222 292 198"]


def hill(rock):
    shape = path_shape(HILL)
    out = [ink_under(shape, OUT * 2)]
    out += shaded(shape, rock, SEAM, lit=0.9, shadow=shade(rock, 0.78), sheen=0, outline=False)
    for d in STRATA:
        out.append(stroke_path(d, shade(rock, 0.72), 3))
        out.append(el("path", d=d, fill="none", stroke=tint(rock, 0.3), stroke_width=2.0,
                      transform="translate(0 4)", stroke_linecap="round"))
    for i, (x, y, rx, ry) in enumerate(STONES):
        bumps = [1.0, 0.92, 1.04, 0.95, 1.0, 0.9, 1.05, 0.96]
        stone = path_shape(gems.blob_points(x, y, rx, ry, bumps[i % 4:] + bumps[:i % 4]), smooth=True)
        out += shaded(stone, tint(rock, 0.12), FINE + 0.5, lit=0.84, shadow=shade(rock, 0.88), sheen=0.9)
    cracks = "M30 236 L44 246 L40 258 M170 236 L182 246 L178 258 M262 160 L276 170 M110 160 L122 170"
    out.append(stroke_path(cracks, shade(rock, 0.6), FINE))
    return out


def ladder(wood):
    """A ladder from the ground up to the ledge."""
    out = []
    rungs = " ".join(f"M266 {y} L286 {y}" for y in range(186, 336, 22))
    rails = "M264 166 L264 338 M288 166 L288 338"
    out.append(stroke_path(rungs, INK, 9))
    out.append(stroke_path(rails, INK, 11))
    out.append(stroke_path(rungs, shade(wood, 0.85), 4))
    out.append(stroke_path(rails, wood, 5.5))
    out.append(stroke_path("M262.5 170 L262.5 336", tint(wood, 0.35), 1.6, 0.8))
    return out


def flowers(spots):
    """Little flowers in the grass: (x, y, colour) each."""
    out = []
    for x, y, colour in spots:
        for i in range(5):
            a = math.radians(-90 + 72 * i)
            out.append(el("circle", cx=float(x + math.cos(a) * 4.2), cy=float(y + math.sin(a) * 4.2), r=3.4,
                          fill=colour, stroke=INK, stroke_width=1.5))
        out.append(el("circle", cx=float(x), cy=float(y), r=2.6, fill=GOLD, stroke=INK, stroke_width=1.2))
    return out


def pennant(x, y, height, colour):
    """A flag on a pole stuck in the ridge."""
    top = y - height
    flag = [(x + 2, top + 2), (x + 30, top + 10), (x + 2, top + 20)]
    return [stroke_path(f"M{x} {y} L{x} {top}", INK, 6), stroke_path(f"M{x} {y} L{x} {top}", "#8F5F3D", 3),
            el("path", d=poly_d(flag), fill=colour, stroke=INK, stroke_width=SEAM, stroke_linejoin="round"),
            el("path", d=poly_d([(x + 4, top + 5), (x + 16, top + 9), (x + 4, top + 11)]), fill=WHITE,
               fill_opacity=0.35),
            el("circle", cx=float(x), cy=float(top - 1), r=3.5, fill=GOLD, stroke=INK, stroke_width=1.8)]


def ridge_points(start, end):
    """The hill's outline between two of its points, resampled finely for the grass."""
    pts = HILL[start:end + 1]
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / 9))
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    out.append(pts[-1])
    return out


def grass(colour):
    """A cap of turf along the ridge, its lower edge in soft scallops."""
    top = ridge_points(*RIDGE)
    below = []
    for i, (x, y) in enumerate(top):
        j = min(i + 1, len(top) - 1)
        k = max(i - 1, 0)
        dx, dy = top[j][0] - top[k][0], top[j][1] - top[k][1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        depth = 12 + 8 * abs(math.sin(i * math.pi / 3))
        below.append((x + nx * depth, y + ny * depth))
    outline = top + below[::-1]
    out = [el("path", d=smooth_d(outline), fill=colour, stroke=INK, stroke_width=SEAM, stroke_linejoin="round")]
    lit = [(x, y + 3) for x, y in top[1:-1]]
    out.append(stroke_path(smooth_d(lit, closed=False), tint(colour, 0.4), 3.5, 0.9))
    for x, y in top[2::5]:
        out.append(stroke_path(f"M{num(x - 4)} {num(y + 2)} L{num(x - 2)} {num(y - 7)} L{num(x + 1)} {num(y + 1)} "
                               f"L{num(x + 4)} {num(y - 5)} L{num(x + 5)} {num(y + 2)}", INK, FINE))
    return out


def opening_points(arch):
    x0, x1 = MOUTH[0] - MOUTH_HALF, MOUTH[0] + MOUTH_HALF
    floor = MOUTH[1]
    if not arch:
        return [(x0 + 3, 64), (x1 - 3, 64), (x1, floor), (x0, floor)]
    top = 98
    pts = [(x0, floor), (x0, top)]
    for i in range(1, 12):
        a = math.radians(180 + 180 * i / 12)
        pts.append((MOUTH[0] + math.cos(a) * MOUTH_HALF, top + math.sin(a) * MOUTH_HALF * 0.95))
    pts += [(x1, top), (x1, floor)]
    return pts


def tunnel(doc, arch, glow):
    """The dark way in, lit from deep inside, with rails running into it."""
    pts = opening_points(arch)
    out = [el("path", d=poly_d(pts), fill="#3B2A20", stroke=INK, stroke_width=SEAM, stroke_linejoin="round")]
    fill = doc.radial("deep", [(0, glow, 0.85), (0.55, glow, 0.3), (1, glow, 0)], cy=0.6)
    out.append(el("ellipse", cx=float(MOUTH[0]), cy=118.0, rx=40.0, ry=34.0, fill=fill))
    out.append(el("path", d=poly_d([(200, 150), (228, 112), (238, 112), (266, 150)]), fill="#2E211A"))
    for i, y in enumerate((116, 124, 134, 146)):
        half = 6 + (y - 112) * 0.82
        out.append(stroke_path(f"M{num(MOUTH[0] - half)} {y} L{num(MOUTH[0] + half)} {y}", "#6B4A33", 2 + i * 0.8))
    out.append(stroke_path("M212 150 L230 112 M254 150 L236 112", "#A7B2BD", 3))
    return out


def timber_frame(wood, plates=None, rivet=None):
    """Two posts and a lintel of squared timber; iron plates and rivets on the stronger mines."""
    x0, x1 = MOUTH[0] - MOUTH_HALF, MOUTH[0] + MOUTH_HALF
    out = []
    for px in (x0 - 12, x1 - 2):
        post = path_shape([(px, 62), (px + 14, 62), (px + 14, 156), (px, 156)])
        out += [ink_under(post, OUT * 2)]
        out += shaded(post, wood, SEAM, lit=0.9, sheen=0)
        out.append(stroke_path(f"M{px + 5} 80 L{px + 5} 110 M{px + 9} 120 L{px + 9} 146", shade(wood, 0.7), 2))
    lintel = path_shape([(x0 - 22, 46), (x1 + 20, 44), (x1 + 18, 64), (x0 - 20, 66)])
    out += [ink_under(lintel, OUT * 2)]
    out += shaded(lintel, wood, SEAM, lit=0.88, sheen=0.8)
    out.append(stroke_path(f"M{x0 - 6} 56 L{x0 + 30} 55 M{x0 + 48} 53 L{x1 + 6} 52", shade(wood, 0.7), 2))
    if plates:
        for px, py in ((x0 - 12, 50), (x1 - 2, 50), (x0 - 12, 132), (x1 - 2, 132)):
            out.append(el("rect", x=float(px - 2), y=float(py), width=18.0, height=14.0, rx=2.0, fill=plates,
                          stroke=INK, stroke_width=FINE))
            for rx in (px + 2, px + 12):
                out.append(el("circle", cx=float(rx), cy=float(py + 7), r=2.0, fill=rivet or tint(plates, 0.5)))
    return out


def arch_frame(block, trim, keystone):
    """An arch of cut stone blocks round the opening, a trim band and a keystone on top."""
    cx, top = MOUTH[0], 98
    r_in, r_out = MOUTH_HALF, MOUTH_HALF + 16
    out = []
    # The arch as one band: outer curve, then the inner one back.
    outer = [(cx - r_out, 156), (cx - r_out, top)]
    inner = [(cx - r_in, top), (cx - r_in, 156)]
    arc_out, arc_in = [], []
    for i in range(0, 13):
        a = math.radians(180 + 180 * i / 12)
        arc_out.append((cx + math.cos(a) * r_out, top + math.sin(a) * r_out * 0.92))
        arc_in.append((cx + math.cos(a) * r_in, top + math.sin(a) * r_in * 0.95))
    band = outer + arc_out + [(cx + r_out, top), (cx + r_out, 156), (cx + r_in, 156), (cx + r_in, top)] + \
        arc_in[::-1] + inner[1:]
    shape = path_shape(band)
    out += [ink_under(shape, OUT * 2)]
    out += shaded(shape, block, SEAM, lit=0.94, sheen=0)
    seams = []
    for i in range(1, 12, 2):
        a = math.radians(180 + 180 * i / 12)
        seams.append(f"M{num(cx + math.cos(a) * r_in)} {num(top + math.sin(a) * r_in * 0.95)} "
                     f"L{num(cx + math.cos(a) * r_out)} {num(top + math.sin(a) * r_out * 0.92)}")
    for y in (118, 138):
        seams.append(f"M{cx - r_out} {y} L{cx - r_in} {y} M{cx + r_in} {y} L{cx + r_out} {y}")
    out.append(stroke_path(" ".join(seams), shade(block, 0.6), FINE))
    if trim:
        trim_d = smooth_d([(cx - r_out + 4, 156)] + [(x, y + 4) for x, y in arc_out[1:-1]] + [(cx + r_out - 4, 156)],
                          closed=False)
        out.append(stroke_path(trim_d, INK, 6.5))
        out.append(stroke_path(trim_d, trim, 3.5))
    key = path_shape([(cx - 11, 30), (cx + 11, 30), (cx + 8, 50), (cx - 8, 50)])
    out += [ink_under(key, OUT * 2)]
    out += shaded(key, keystone["colour"], SEAM, lit=0.88, sheen=0.8)
    if keystone.get("gem"):
        out += gems.brilliant(cx, 40, 7.5, keystone["gem"], 2.5, 1.2)
    return out


def deck(wood, trim=None):
    """The plank ledge in front of the tunnel on which the cart stands."""
    planks = path_shape([(166, 150), (292, 148), (291, 166), (168, 168)])
    out = [ink_under(planks, OUT * 2)]
    out += shaded(planks, wood, SEAM, lit=0.9, sheen=0)
    if trim:
        out.append(el("path", d=poly_d([(168, 161), (291, 159), (291, 166), (168, 168)]), fill=trim,
                      stroke=INK, stroke_width=FINE, stroke_linejoin="round"))
    out.append(stroke_path("M196 151 L196 166 M226 150 L226 167 M258 149 L258 166", shade(wood, 0.65), 2))
    for x0, x1 in ((180, 196), (276, 262)):
        out.append(stroke_path(f"M{x0} 168 L{x1} 196", INK, 10))
        out.append(stroke_path(f"M{x0} 168 L{x1} 196", shade(wood, 0.85), 5))
    return out


def cart(body, band, load):
    """A mine cart heaped with the mine's best ore."""
    out = []
    for wx in (214, 252):
        out.append(el("circle", cx=float(wx), cy=152.0, r=9.0, fill="#4A4E57", stroke=INK, stroke_width=SEAM))
        out.append(el("circle", cx=float(wx), cy=152.0, r=3.0, fill="#A7B2BD"))
    for i, (x, y, r, colour) in enumerate(load):
        if colour.startswith("gem:"):
            out += gems.brilliant(x, y, r, colour[4:], 2.5, 1.2)
            continue
        pts = gems.blob_points(x, y, r, r * 0.85, [1.0, 0.86, 1.04, 0.92, 1.0, 0.9, 1.06][i % 3:] +
                               [1.0, 0.86, 1.04, 0.92, 1.0, 0.9, 1.06][:i % 3])
        out.append(el("path", d=smooth_d(pts), fill=colour, stroke=INK, stroke_width=FINE + 0.5))
        out.append(el("ellipse", cx=float(x - r * 0.3), cy=float(y - r * 0.35), rx=float(r * 0.35),
                      ry=float(r * 0.2), fill=WHITE, fill_opacity=0.45))
    tub = path_shape([(196, 116), (270, 116), (262, 150), (204, 150)])
    out += [ink_under(tub, OUT * 2)]
    out += shaded(tub, body, SEAM, lit=0.88, sheen=0.8)
    out.append(el("path", d=poly_d([(194, 112), (272, 112), (272, 120), (194, 120)]), fill=band,
                  stroke=INK, stroke_width=SEAM, stroke_linejoin="round"))
    out.append(stroke_path("M214 124 L218 146 M252 124 L248 146", shade(body, 0.65), 2.5))
    for rx in (206, 233, 260):
        out.append(el("circle", cx=float(rx), cy=116.0, r=1.8, fill=tint(band, 0.5)))
    return out


def lantern(doc, metal, flame):
    """A lantern hung from the lintel's end, glowing warm."""
    glow = doc.radial("lamp", [(0, "#FFF1A8", 0.9), (0.5, "#FFD65A", 0.35), (1, "#FFD65A", 0)])
    x, y = 172, 98
    out = [el("circle", cx=float(x), cy=float(y), r=30.0, fill=glow)]
    out.append(stroke_path(f"M{x} 66 L{x} {y - 18}", INK, 2.5))
    out.append(el("path", d=poly_d([(x - 8, y - 18), (x + 8, y - 18), (x + 11, y - 12), (x - 11, y - 12)]),
                  fill=metal, stroke=INK, stroke_width=FINE, stroke_linejoin="round"))
    out.append(el("rect", x=float(x - 9), y=float(y - 12), width=18.0, height=22.0, rx=4.0, fill=flame,
                  stroke=INK, stroke_width=FINE))
    out.append(el("path", d=f"M{x} {y - 6} Q{x + 5} {y + 1} {x} {y + 5} Q{x - 5} {y + 1} {x} {y - 6} Z",
                  fill="#FF9F3C"))
    out.append(stroke_path(f"M{x - 4} {y - 10} L{x - 4} {y + 7}", WHITE, 2, 0.6))
    out.append(el("path", d=poly_d([(x - 11, y + 10), (x + 11, y + 10), (x + 7, y + 16), (x - 7, y + 16)]),
                  fill=metal, stroke=INK, stroke_width=FINE, stroke_linejoin="round"))
    out.append(el("circle", cx=float(x), cy=65.0, r=3.0, fill=metal, stroke=INK, stroke_width=1.8))
    return out


def veins(spots):
    """Ore showing through the rock: (x, y, size, colour) each."""
    out = []
    for x, y, r, colour in spots:
        if colour.startswith("gem:"):
            out += gems.brilliant(x, y, r, colour[4:], 2.5, 1.2)
            continue
        pts = [(x - r, y), (x - r * 0.3, y - r * 0.9), (x + r * 0.8, y - r * 0.6), (x + r, y + r * 0.3),
               (x + r * 0.2, y + r * 0.9), (x - r * 0.8, y + r * 0.6)]
        out.append(el("path", d=poly_d(pts), fill=colour, stroke=INK, stroke_width=FINE,
                      stroke_linejoin="round"))
        out.append(el("path", d=poly_d([(x - r * 0.6, y - r * 0.1), (x - r * 0.2, y - r * 0.6),
                                         (x + r * 0.2, y - r * 0.4)]), fill=WHITE, fill_opacity=0.5))
    return out


def crystals(base, clusters):
    out = []
    for x, y, scale in clusters:
        out.append(gems.crystal(x - 10 * scale, y, 12 * scale, 26 * scale, -24, base, SEAM, 1.5))
        out.append(gems.crystal(x + 10 * scale, y, 12 * scale, 24 * scale, 22, base, SEAM, 1.5))
        out.append(gems.crystal(x, y + 1, 15 * scale, 38 * scale, 0, base, SEAM, 1.5))
    return out


def boulders(rock):
    out = []
    for x, y, rx, ry in ((26, 330, 22, 14), (272, 330, 20, 13), (132, 334, 16, 9)):
        shape = path_shape(gems.blob_points(x, y, rx, ry, [1.0, 0.9, 1.05, 0.95, 1.0, 0.92]), smooth=True)
        out.append(ink_under(shape, OUT * 2))
        out += shaded(shape, tint(rock, 0.1), SEAM, lit=0.85, sheen=0.8)
    return out


def sparkles(points):
    return [sparkle(x, y, r, WHITE, 1, 2.5) for x, y, r in points]
