"""Faceted-stone, nugget, ingot and crystal builders shared by the ore and the richer mines."""

import math

from svgdraw import (INK, WHITE, el, poly_d, shade, tint, shaded, path_shape,
                     stroke_path, fill_path, num)

LIGHT_DIR = (-0.55, -0.83)


def _centroid(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def facet_colour(base, centre, facet, light=0.42, dark=0.7):
    """Facets that face the upper left catch the light; those facing the lower right go dark."""
    fx, fy = _centroid(facet)
    dx, dy = fx - centre[0], fy - centre[1]
    n = math.hypot(dx, dy) or 1.0
    dot = (dx * LIGHT_DIR[0] + dy * LIGHT_DIR[1]) / n
    if dot > 0.35:
        return tint(base, light)
    if dot < -0.35:
        return shade(base, dark)
    return base


def scaled(points, centre, k, shift=(0, 0)):
    cx, cy = centre
    return [(cx + (x - cx) * k + shift[0], cy + (y - cy) * k + shift[1]) for x, y in points]


def faceted(outer, table, base, outline, seam, centre=None, table_colour=None, sheen=True):
    """A stone cut as one ring of quad facets round a flat table."""
    centre = centre or _centroid(outer)
    out = []
    n = len(outer)
    for i in range(n):
        quad = [outer[i], outer[(i + 1) % n], table[(i + 1) % n], table[i]]
        out.append(fill_path(poly_d(quad), facet_colour(base, centre, quad)))
    out.append(fill_path(poly_d(table), table_colour or tint(base, 0.18)))
    lines = " ".join(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}" for a, b in zip(outer, table))
    out.append(stroke_path(lines, shade(base, 0.5), seam))
    out.append(stroke_path(poly_d(table), shade(base, 0.5), seam))
    if sheen:
        out.append(table_sheen(table))
    out.append(el("path", d=poly_d(outer), fill="none", stroke=INK, stroke_width=float(outline),
                  stroke_linejoin="round"))
    return out


def table_sheen(table):
    """A white glint across the upper-left corner of a table."""
    xs = [p[0] for p in table]
    ys = [p[1] for p in table]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    w, h = x1 - x0, y1 - y0
    glint = [(x0 + w * 0.15, y0 + h * 0.35), (x0 + w * 0.38, y0 + h * 0.12),
             (x0 + w * 0.5, y0 + h * 0.2), (x0 + w * 0.22, y0 + h * 0.55)]
    return el("path", d=poly_d(glint), fill=WHITE, fill_opacity=0.55, stroke_linejoin="round")


def brilliant(cx, cy, r, base, outline, seam, sides=8):
    """A round stone seen from above: a table, star facets and girdle facets."""
    step = 360 / sides
    outer = [(cx + r * math.cos(math.radians(-90 + i * step)),
              cy + r * math.sin(math.radians(-90 + i * step))) for i in range(sides)]
    rt = r * 0.55
    table = [(cx + rt * math.cos(math.radians(-90 + (i + 0.5) * step)),
              cy + rt * math.sin(math.radians(-90 + (i + 0.5) * step))) for i in range(sides)]
    out = []
    c = (cx, cy)
    for i in range(sides):
        edge = [outer[i], outer[(i + 1) % sides], table[i]]
        star = [table[i - 1], outer[i], table[i]]
        out.append(fill_path(poly_d(edge), facet_colour(base, c, edge)))
        out.append(fill_path(poly_d(star), facet_colour(base, c, star, 0.25, 0.8)))
    out.append(fill_path(poly_d(table), tint(base, 0.2)))
    seams = []
    for i in range(sides):
        seams.append(f"M{num(table[i - 1][0])} {num(table[i - 1][1])} L{num(outer[i][0])} "
                     f"{num(outer[i][1])} L{num(table[i][0])} {num(table[i][1])}")
    out.append(stroke_path(" ".join(seams), shade(base, 0.5), seam))
    out.append(stroke_path(poly_d(table), shade(base, 0.5), seam))
    out.append(table_sheen(table))
    out.append(el("path", d=poly_d(outer), fill="none", stroke=INK, stroke_width=float(outline),
                  stroke_linejoin="round"))
    return out


def diamond_icon(cx, top, w, h, base, outline, seam):
    """The classic cut diamond: a crown of five facets over a pavilion that meets in a point."""
    crown_h = h * 0.3
    x0, x1 = cx - w / 2, cx + w / 2
    t0, t1 = cx - w * 0.3, cx + w * 0.3
    g = top + crown_h
    tip = (cx, top + h)
    m0, m1 = cx - w * 0.12, cx + w * 0.12
    faces = [
        ([(t0, top), (m0, g), (x0, g)], 0.42),
        ([(t0, top), (cx, top), (m0, g)], 0.6),
        ([(cx, top), (t1, top), (m1, g), (m0, g)], 0.3),
        ([(t1, top), (x1, g), (m1, g)], 0.1),
        ([(x0, g), (m0, g), tip], 0.22),
        ([(m0, g), (m1, g), tip], 0.0),
        ([(m1, g), (x1, g), tip], -0.3),
    ]
    out = []
    for face, light in faces:
        colour = tint(base, light) if light >= 0 else shade(base, 1 + light)
        out.append(fill_path(poly_d(face), colour))
    seams = (f"M{num(x0)} {num(g)} L{num(x1)} {num(g)} M{num(t0)} {num(top)} L{num(m0)} {num(g)} "
             f"L{num(tip[0])} {num(tip[1])} L{num(m1)} {num(g)} L{num(t1)} {num(top)} "
             f"M{num(cx)} {num(top)} L{num(m0)} {num(g)} M{num(t1)} {num(top)} L{num(m1)} {num(g)}")
    out.append(stroke_path(seams, shade(base, 0.5), seam))
    glint = [(t0 + 3, top + 3), (cx - 3, top + 3), (m0 - 3, g - 3)]
    out.append(el("path", d=poly_d(glint), fill=WHITE, fill_opacity=0.7))
    outline_pts = [(t0, top), (t1, top), (x1, g), tip, (x0, g)]
    out.append(el("path", d=poly_d(outline_pts), fill="none", stroke=INK,
                  stroke_width=float(outline), stroke_linejoin="round"))
    return out


def faceted_star(cx, cy, r_out, r_in, base, outline, seam, start=-90):
    """A five-pointed crystal: every arm a ridge with a lit side and a dark side."""
    tips, valleys = [], []
    for i in range(5):
        a = math.radians(start + 72 * i)
        b = math.radians(start + 72 * i + 36)
        tips.append((cx + r_out * math.cos(a), cy + r_out * math.sin(a)))
        valleys.append((cx + r_in * math.cos(b), cy + r_in * math.sin(b)))
    out = []
    c = (cx, cy)
    for i in range(5):
        left = [c, valleys[i - 1], tips[i]]
        right = [c, tips[i], valleys[i]]
        out.append(fill_path(poly_d(left), facet_colour(base, c, left, 0.5, 0.75)))
        out.append(fill_path(poly_d(right), facet_colour(base, c, right, 0.3, 0.65)))
    ridges = " ".join(f"M{num(cx)} {num(cy)} L{num(t[0])} {num(t[1])}" for t in tips)
    out.append(stroke_path(ridges, shade(base, 0.55), seam))
    outline_pts = [p for pair in zip(tips, valleys) for p in pair]
    out.append(el("path", d=poly_d(outline_pts), fill="none", stroke=INK,
                  stroke_width=float(outline), stroke_linejoin="round"))
    return out


def nugget(points, base, outline, dimples=()):
    """A smooth lump of native metal with a few dents."""
    shape = path_shape(points, smooth=True)
    out = shaded(shape, base, outline, lit=0.82, shadow=shade(base, 0.72), sheen=0, outline=False)
    for x, y, r in dimples:
        out.append(el("ellipse", cx=float(x), cy=float(y), rx=float(r), ry=float(r * 0.7),
                      fill=shade(base, 0.75)))
        out.append(el("ellipse", cx=float(x - r * 0.3), cy=float(y - r * 0.3), rx=float(r * 0.45),
                      ry=float(r * 0.3), fill=tint(base, 0.5)))
    x0, y0, x1, y1 = shape.bbox
    w, h = x1 - x0, y1 - y0
    out.append(el("ellipse", cx=float(x0 + w * 0.3), cy=float(y0 + h * 0.28), rx=float(w * 0.14),
                  ry=float(h * 0.07), fill=WHITE, fill_opacity=0.6,
                  transform=f"rotate(-35 {num(x0 + w * 0.3)} {num(y0 + h * 0.28)})"))
    out.append(shape.draw(fill="none", stroke=INK, stroke_width=float(outline), stroke_linejoin="round"))
    return out


def ingot(x, y, w, h, depth, base, outline, seam, stamp=True):
    """A cast bar in three-quarter view; (x, y) is the lower left of its front face."""
    inset = h * 0.45
    front = [(x, y), (x + w, y), (x + w - inset, y - h), (x + inset, y - h)]
    dx, dy = depth * 0.55, -depth * 0.6
    top = [(x + inset, y - h), (x + w - inset, y - h), (x + w - inset + dx, y - h + dy),
           (x + inset + dx * 0.9, y - h + dy)]
    side = [(x + w, y), (x + w + dx * 0.6, y + dy * 0.6), (x + w - inset + dx, y - h + dy),
            (x + w - inset, y - h)]
    out = [fill_path(poly_d(side), shade(base, 0.72)), fill_path(poly_d(front), base),
           fill_path(poly_d(top), tint(base, 0.4))]
    if stamp:
        sx, sy = x + w / 2, y - h / 2
        out.append(el("ellipse", cx=float(sx), cy=float(sy), rx=float(w * 0.17), ry=float(h * 0.24),
                      fill=shade(base, 0.85), stroke=shade(base, 0.55), stroke_width=float(seam)))
    glint = [(x + inset + 3, y - h + 3), (x + inset + w * 0.28, y - h + 3), (x + inset + 2, y - h * 0.45)]
    out.append(el("path", d=poly_d(glint), fill=WHITE, fill_opacity=0.45))
    out.append(stroke_path(poly_d(front), shade(base, 0.45), seam))
    out.append(stroke_path(poly_d([front[3], front[2]], closed=False), shade(base, 0.45), seam))
    outline_pts = [front[0], front[1], side[1], side[2], top[3], front[3]]
    out.append(el("path", d=poly_d(outline_pts), fill="none", stroke=INK,
                  stroke_width=float(outline), stroke_linejoin="round"))
    return out


def crystal(bx, by, w, h, angle, base, outline, seam):
    """One pointed six-sided crystal growing from (bx, by), tilted by angle degrees."""
    half = w / 2
    shoulder = h - w * 0.75
    body = [(-half, 0), (-half, -shoulder), (0, -h), (half, -shoulder), (half, 0)]
    lit = [(-half, 0), (-half, -shoulder), (0, -h), (-half * 0.1, 0)]
    dark = [(half * 0.45, 0), (half * 0.45, -shoulder + 2), (0, -h), (half, -shoulder), (half, 0)]
    t = f"translate({num(bx)} {num(by)}) rotate({num(angle)})"
    kids = [fill_path(poly_d(body), base), fill_path(poly_d(lit), tint(base, 0.4)),
            fill_path(poly_d(dark), shade(base, 0.72)),
            stroke_path(f"M0 {num(-h)} L{num(-half * 0.1)} 0 M{num(-half)} {num(-shoulder)} L0 "
                        f"{num(-shoulder + w * 0.35)} L{num(half)} {num(-shoulder)}",
                        shade(base, 0.5), seam),
            el("path", d=poly_d([(-half + 3, -4), (-half + 3, -shoulder), (-half * 0.45, -shoulder - 4),
                                 (-half * 0.45, -4)]), fill=WHITE, fill_opacity=0.4),
            el("path", d=poly_d(body), fill="none", stroke=INK, stroke_width=float(outline),
               stroke_linejoin="round")]
    return el("g", kids, transform=t)


def blob_points(cx, cy, rx, ry, bumps, start=-90):
    """An uneven oval: bumps is a list of radius factors, one per point."""
    out = []
    n = len(bumps)
    for i, f in enumerate(bumps):
        a = math.radians(start + 360 * i / n)
        out.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    return out
