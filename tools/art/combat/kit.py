"""Drawing pieces shared by the bosses, projectiles and tokens: shaded blobs and
limbs, faces, weapons and bursts, in the house manner (flat base, one shadow
lower right, one sheen upper left, warm ink outline drawn last).

Every function returns SVG elements as a string in the caller's coordinates."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The palette names the other combat modules take from here with the pieces.
from palette import (INK, WHITE, GOLD, CORAL, CREAM, STONE, EARTH, EARTH_LIGHT,  # noqa: E402,F401
                     HIGHLIGHT_OPACITY, shade)
from svg import (circle_d, ellipse_d, fmt, g, outline, path, poly_d, smooth_d,  # noqa: E402
                 sparkle_d, stroke_attrs, translate, rotate)

LIT = 0.86          # the lit copy of a blob, shrunk towards its upper left; the rest is its shadow
BLUSH = "#FF8FA3"


def pts_d(points, smooth=True):
    return smooth_d(points) if smooth else poly_d(points)


def oval_pts(cx, cy, rx, ry, n=16, rot=0.0, bumps=None):
    """Points round an ellipse; bumps (list of radius factors) makes it lumpy."""
    r = math.radians(rot)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = bumps[i % len(bumps)] if bumps else 1.0
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def _pivot(points):
    return min(points, key=lambda p: p[0] + p[1])


def _scaled(pivot, k):
    px, py = pivot
    return "translate(%s %s) scale(%s) translate(%s %s)" % (fmt(px), fmt(py), fmt(k), fmt(-px), fmt(-py))


def blob(points, fill, sw, smooth=True, lit=LIT, sheen=1.0, shadow=None, stroke=INK):
    """A closed shape through points, shaded: its shadow colour under a shrunk lit copy."""
    d = pts_d(points, smooth)
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    parts = [path(d, shadow or shade(fill)),
             path(d, fill, transform=_scaled(_pivot(points), lit))]
    if sheen:
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        hx, hy = min(xs) + w * 0.3, min(ys) + h * 0.26
        parts.append(g(path(ellipse_d(hx, hy, w * 0.14 * sheen, h * 0.08 * sheen), WHITE,
                            fill_opacity=HIGHLIGHT_OPACITY), rotate(-35, hx, hy)))
    if sw:
        parts.append(outline(d, sw, stroke))
    return "".join(parts)


def flat(points, fill, sw, smooth=True, stroke=INK):
    """A closed shape with its outline and no shading (small inner parts)."""
    d = pts_d(points, smooth)
    return path(d, fill) + (outline(d, sw, stroke) if sw else "")


def egg(cx, cy, rx, ry, fill, sw, rot=0.0, lit=LIT, sheen=1.0, shadow=None):
    return blob(oval_pts(cx, cy, rx, ry, 20, rot), fill, sw, lit=lit, sheen=sheen, shadow=shadow)


def line(d, width, colour, sw, cap="round"):
    """A thick coloured stroke with an ink rim."""
    a = stroke_attrs(width + 2 * sw, INK)
    b = stroke_attrs(width, colour)
    a["stroke_linecap"] = b["stroke_linecap"] = cap
    return path(d, "none", **a) + path(d, "none", **b)


def limb(points, width, colour, sw, shadow=True):
    """An arm, leg or tail: a smooth stroke through points, ink rim, a shadow along its lower side."""
    d = smooth_d(points, closed=False) if len(points) > 2 else poly_d(points, closed=False)
    parts = [path(d, "none", **stroke_attrs(width + 2 * sw, INK)),
             path(d, "none", **stroke_attrs(width, shade(colour) if shadow else colour))]
    if shadow:
        lit = stroke_attrs(width * 0.62, colour)
        parts.append(path(d, "none", transform=translate(-width * 0.14, -width * 0.14), **lit))
    return "".join(parts)


def shadow_under(cx, cy, rx, ry=None):
    """The soft ink shadow a creature casts on the ground."""
    return path(ellipse_d(cx, cy, rx, ry or rx * 0.16), INK, fill_opacity=0.2)


# ---------------------------------------------------------------- faces

def eye(cx, cy, r, look="open", gaze=-0.35, iris=INK, ry=None, sw=2.5, lid=None, side=1):
    """A big cartoon eye looking left. look: open, angry (slanted lid in the colour `lid`),
    hurt (a squeezed > or <, by side), shut, wide. side -1 is the eye nearer the nose."""
    ry = ry or r * 1.1
    if look == "hurt":
        k = r * 0.8
        s = -side
        return outline("M%s %sL%s %sL%s %s" % (fmt(cx - s * k * 0.6), fmt(cy - k * 0.7), fmt(cx + s * k * 0.6), fmt(cy),
                                                fmt(cx - s * k * 0.6), fmt(cy + k * 0.7)), sw * 1.3)
    if look == "shut":
        return outline("M%s %sQ%s %s %s %s" % (fmt(cx - r), fmt(cy), fmt(cx), fmt(cy + r * 0.6),
                                               fmt(cx + r), fmt(cy)), sw * 1.1)
    d = ellipse_d(cx, cy, r, ry)
    parts = [path(d, WHITE)]
    pr = r * (0.42 if look == "wide" else 0.56)
    px, py = cx + gaze * r * 0.75, cy + ry * 0.12
    parts.append(path(ellipse_d(px, py, pr, pr * 1.12), iris))
    if iris != INK:
        parts.append(path(circle_d(px, py, pr * 0.52), INK))
    parts.append(path(circle_d(px - pr * 0.3, py - pr * 0.42, pr * 0.34), WHITE))
    if look == "angry":
        # the upper lid comes down at a slant, lowest between the eyes
        left, right = (-0.7, -0.08) if side < 0 else (-0.08, -0.7)
        x1, y1 = cx - r * 0.98, cy + ry * left
        x2, y2 = cx + r * 0.98, cy + ry * right
        cap = "M%s %sL%s %sA%s %s 0 0 0 %s %sZ" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), fmt(r), fmt(ry), fmt(x1), fmt(y1))
        parts.append(path(cap, lid or shade(WHITE, 0.2)))
        parts.append(outline("M%s %sL%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), sw))
    parts.append(outline(d, sw))
    return "".join(parts)


def brow(x1, y1, x2, y2, width, colour=INK):
    """A thick angry eyebrow."""
    d = "M%s %sQ%s %s %s %s" % (fmt(x1), fmt(y1), fmt((x1 + x2) / 2), fmt(min(y1, y2) - width * 0.4), fmt(x2), fmt(y2))
    a = stroke_attrs(width, colour)
    return path(d, "none", **a)


def mouth(cx, cy, w, kind="grin", sw=2.5, fangs=True, inside="#7A2B2B", tongue=CORAL):
    """A mouth: grin (toothy frown), open (shout), flat, ow (hurt), smile."""
    if kind == "flat":
        return outline("M%s %sQ%s %s %s %s" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy - w * 0.12),
                                               fmt(cx + w / 2), fmt(cy + w * 0.05)), sw)
    if kind == "smile":
        return outline("M%s %sQ%s %s %s %s" % (fmt(cx - w / 2), fmt(cy - w * 0.1), fmt(cx), fmt(cy + w * 0.3),
                                               fmt(cx + w / 2), fmt(cy - w * 0.1)), sw)
    if kind == "ow":
        d = ellipse_d(cx, cy, w * 0.28, w * 0.22)
        return path(d, inside) + outline(d, sw)
    h = w * (0.62 if kind == "open" else 0.34)
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy - h * 0.35), fmt(cx + w / 2),
                                             fmt(cy), fmt(cx), fmt(cy + h * 1.3), fmt(cx - w / 2), fmt(cy))
    parts = [path(d, inside)]
    if kind == "open":
        parts.append(path(ellipse_d(cx + w * 0.05, cy + h * 0.62, w * 0.24, h * 0.26), tongue))
    if fangs:
        for fx in (cx - w * 0.28, cx + w * 0.22):
            fy = cy - h * 0.12
            parts.append(path(poly_d([(fx - w * 0.09, fy), (fx + w * 0.09, fy - w * 0.02), (fx, fy + w * 0.2)]), WHITE))
            parts.append(outline(poly_d([(fx - w * 0.09, fy), (fx + w * 0.09, fy - w * 0.02), (fx, fy + w * 0.2)]),
                                 sw * 0.6))
    parts.append(outline(d, sw))
    return "".join(parts)


def blush(cx, cy, rx):
    return path(ellipse_d(cx, cy, rx, rx * 0.5), BLUSH, fill_opacity=0.8)


def sweat(cx, cy, r, sw=2):
    d = "M%s %sQ%s %s %s %sA%s %s 0 1 1 %s %sQ%s %s %s %sZ" % (
        fmt(cx), fmt(cy - r * 1.8), fmt(cx + r * 0.2), fmt(cy - r), fmt(cx + r), fmt(cy),
        fmt(r), fmt(r), fmt(cx - r), fmt(cy), fmt(cx - r * 0.2), fmt(cy - r), fmt(cx), fmt(cy - r * 1.8))
    return path(d, "#BFE8FA") + path(ellipse_d(cx - r * 0.35, cy - r * 0.1, r * 0.22, r * 0.35), WHITE) + outline(d, sw)


# ---------------------------------------------------------------- effects

def burst(cx, cy, r, fill=GOLD, core=CREAM, points=8, sw=3, rot=0.0):
    """A jagged comic impact star."""
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180.0 / points)
        rr = r if i % 2 == 0 else r * 0.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = poly_d(pts)
    inner = poly_d([(cx + (p[0] - cx) * 0.55, cy + (p[1] - cy) * 0.55) for p in pts])
    return path(d, fill) + path(inner, core) + outline(d, sw)


def twinkle(cx, cy, r, fill=WHITE, sw=1.5):
    d = sparkle_d(cx, cy, r)
    return path(d, fill) + (outline(d, sw) if sw else "")


def speed_lines(x, y, length, n, gap, sw=2.5, colour=WHITE, slope=0.0):
    """Short motion strokes (white with an ink rim) trailing to the right of (x, y)."""
    parts = []
    for i in range(n):
        yy = y + (i - (n - 1) / 2.0) * gap
        L = length * (1.0 - 0.25 * abs(i - (n - 1) / 2.0))
        parts.append(line("M%s %sL%s %s" % (fmt(x), fmt(yy), fmt(x + L), fmt(yy + L * slope)), 2.2, colour, sw * 0.6))
    return "".join(parts)


def puff(cx, cy, r, fill=CREAM, sw=2.5, k=1.0):
    """A small round dust cloud of three lumps."""
    lumps = [(cx - r * 0.55, cy + r * 0.15, r * 0.55), (cx + r * 0.5, cy + r * 0.2, r * 0.5), (cx, cy - r * 0.15, r * 0.7)]
    parts = [path(circle_d(x, y, rr * k), INK, **stroke_attrs(sw * 2, INK)) for x, y, rr in lumps]
    parts += [path(circle_d(x, y, rr * k), fill) for x, y, rr in lumps]
    parts.append(path(circle_d(cx - r * 0.2, cy - r * 0.35, r * 0.22 * k), WHITE, fill_opacity=0.6))
    return "".join(parts)


# ---------------------------------------------------------------- weapons (drawn pointing up from the grip at (0, 0))

STEEL = "#DDE5EC"


def sword(length, width, sw, blade=STEEL, hilt=GOLD, grip=EARTH, edge=WHITE):
    """A broad sword, grip at the origin, blade up (-y)."""
    L, w = length, width
    blade_d = poly_d([(-w / 2, -L * 0.22), (-w / 2, -L * 0.88), (0, -L), (w / 2, -L * 0.88), (w / 2, -L * 0.22)])
    parts = [path(blade_d, blade),
             path(poly_d([(0, -L * 0.22), (0, -L), (w / 2, -L * 0.88), (w / 2, -L * 0.22)]), shade(blade, 0.18)),
             path("M%s %sV%s" % (fmt(-w * 0.22), fmt(-L * 0.28), fmt(-L * 0.84)), "none",
                  **stroke_attrs(w * 0.16, edge), stroke_opacity=0.7),
             outline(blade_d, sw)]
    parts.append(line("M0 %sV%s" % (fmt(L * 0.12), fmt(-L * 0.18)), w * 0.42, grip, sw))
    parts.append(flat([(-w * 1.3, -L * 0.18), (w * 1.3, -L * 0.18), (w * 1.3, -L * 0.26), (-w * 1.3, -L * 0.26)],
                      hilt, sw, smooth=False))
    parts.append(path(circle_d(0, L * 0.15, w * 0.32), hilt) + outline(circle_d(0, L * 0.15, w * 0.32), sw))
    return "".join(parts)


def gem(cx, cy, r, colour, sw):
    """A round glowing gem with a glint."""
    d = circle_d(cx, cy, r)
    return (path(circle_d(cx, cy, r * 1.6), colour, fill_opacity=0.3) + path(d, colour) +
            path(circle_d(cx + r * 0.2, cy + r * 0.25, r * 0.65), shade(colour, 0.15)) +
            path(circle_d(cx - r * 0.35, cy - r * 0.35, r * 0.3), WHITE) + outline(d, sw))


def round_shield(cx, cy, r, face, rim, sw, boss=GOLD):
    parts = [path(circle_d(cx, cy, r), rim), outline(circle_d(cx, cy, r), sw)]
    parts.append(blob(oval_pts(cx, cy, r * 0.8, r * 0.8), face, sw * 0.7, sheen=1.2))
    parts.append(path(circle_d(cx, cy, r * 0.24), boss) + outline(circle_d(cx, cy, r * 0.24), sw * 0.7))
    return "".join(parts)
