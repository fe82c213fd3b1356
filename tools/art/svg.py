"""SVG documents and outlined shapes that follow the house shading (flat base,
one shadow lower right, one highlight upper left, warm ink outline).

Only features the game's rasteriser draws are emitted: paths, basic shapes,
strokes, opacities, linear/radial gradients, transforms and groups."""

import math
import os

from palette import INK, WHITE, HIGHLIGHT_OPACITY, SHADOW, colour, shade


def fmt(v):
    """Short decimal text for a coordinate (two decimals at most)."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def ink_width(size):
    """Outline weight for a shape whose larger side is `size` pixels."""
    if size >= 150:
        return 4
    if size >= 60:
        return 3
    return 2


def stroke_attrs(sw, stroke=INK):
    return dict(stroke=stroke, stroke_width=float(sw), stroke_linejoin="round",
                stroke_linecap="round")



def path(d, fill="none", **kw):
    return "<path %s/>" % _attrs(d=d, fill=fill, **kw)


def outline(d, sw, stroke=INK, **kw):
    """The ink outline of path d, drawn over its fills."""
    return path(d, "none", **stroke_attrs(sw, stroke), **kw)


def g(children, transform=None, opacity=None):
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return "<g %s>%s</g>" % (_attrs(transform=transform, opacity=opacity), body)


def translate(x, y):
    return "translate(%s %s)" % (fmt(x), fmt(y))


def rotate(a, cx=0, cy=0):
    return "rotate(%s %s %s)" % (fmt(a), fmt(cx), fmt(cy))


def ellipse_d(cx, cy, rx, ry):
    """Closed path of an axis-aligned ellipse."""
    return ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
        fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy),
        fmt(rx), fmt(ry), fmt(cx - rx), fmt(cy)))


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def rrect_d(x, y, w, h, r):
    """Closed path of a rounded rectangle."""
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
        fmt(x + r), fmt(y), fmt(x + w - r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
        fmt(y + h - r), fmt(r), fmt(r), fmt(x + w - r), fmt(y + h),
        fmt(x + r), fmt(r), fmt(r), fmt(x), fmt(y + h - r),
        fmt(y + r), fmt(r), fmt(r), fmt(x + r), fmt(y)))


def poly_d(points, closed=True):
    d = "M" + "L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + ("Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """A smooth path through points (Catmull-Rom turned into cubic curves)."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    pts = list(points)
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        t = tension / 3.0 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 2, p1[1] + (p2[1] - p0[1]) * t / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 2, p2[1] - (p3[1] - p1[1]) * t / 2)
        d += "C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]),
                                     fmt(p2[0]), fmt(p2[1]))
    return d + ("Z" if closed else "")


def star_d(cx, cy, r_out, r_in, points=5, angle=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def sparkle_d(cx, cy, r, thin=0.28):
    """A four-pointed twinkle with curved sides."""
    k = r * thin
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        fmt(cx), fmt(cy - r), fmt(cx + k), fmt(cy - k), fmt(cx + r), fmt(cy),
        fmt(cx + k), fmt(cy + k), fmt(cx), fmt(cy + r),
        fmt(cx - k), fmt(cy + k), fmt(cx - r), fmt(cy),
        fmt(cx - k), fmt(cy - k), fmt(cx), fmt(cy - r)))



def crescent_d(cx, cy, rx, ry, depth=0.26, light=225.0):
    """The shadow crescent of an ellipse: the ellipse minus a copy of itself
    moved towards the light (upper left by default) by `depth` of its radius."""
    d = depth
    x0 = -d / 2.0                      # intersection of the unit circle and its copy at (-d, 0)
    y0 = math.sqrt(max(0.0, 1 - x0 * x0))
    a = math.radians(light + 180.0)    # frame axis points away from the light
    ca, sa = math.cos(a), math.sin(a)

    def to_screen(u, v):
        return cx + rx * (u * ca - v * sa), cy + ry * (u * sa + v * ca)

    p1 = to_screen(x0, -y0)
    p2 = to_screen(x0, y0)
    large_outer = 1 if x0 < 0 else 0
    large_inner = 1 if x0 + d < 0 else 0
    return "M%s %sA%s %s 0 %d 1 %s %sA%s %s 0 %d 0 %s %sZ" % (
        fmt(p1[0]), fmt(p1[1]), fmt(rx), fmt(ry), large_outer, fmt(p2[0]), fmt(p2[1]),
        fmt(rx), fmt(ry), large_inner, fmt(p1[0]), fmt(p1[1]))


def highlight_d(cx, cy, rx, ry, size=1.0):
    """The highlight fleck of an ellipse, upper left."""
    return ellipse_d(cx - rx * 0.38, cy - ry * 0.42, rx * 0.26 * size, ry * 0.15 * size)


def shaded(d, fill, sw, shadow_d=None, highlight=None, shadow=SHADOW, stroke=INK,
           transform=None):
    """A filled, outlined shape with optional shadow and highlight shapes
    (both must lie inside d; the outline drawn last hides their edges)."""
    fill = colour(fill)
    parts = [path(d, fill)]
    if shadow_d:
        parts.append(path(shadow_d, shade(fill, shadow)))
    if highlight:
        parts.append(path(highlight, WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    if sw:
        parts.append(outline(d, sw, stroke))
    return g(parts, transform) if transform else "".join(parts)


def ball(cx, cy, rx, ry, fill, sw, depth=0.26, shine=True, shadow=SHADOW):
    """An outlined ellipse with the house crescent shadow and highlight."""
    return shaded(ellipse_d(cx, cy, rx, ry), fill, sw,
                  crescent_d(cx, cy, rx, ry, depth),
                  highlight_d(cx, cy, rx, ry) if shine else None, shadow)


def slab(x, y, w, h, r, fill, sw, band=0.3, shine=True, shadow=SHADOW):
    """An outlined rounded rectangle: shadow band along the bottom, highlight
    stripe upper left."""
    bh = h * band
    sh = rrect_d(x, y + h - bh - r, w, bh + r, r) if bh + r <= h else None
    # the band's top is hidden by a base-coloured strip so it reads as one straight edge
    parts = [path(rrect_d(x, y, w, h, r), colour(fill))]
    if sh:
        parts.append(path(sh, shade(fill, shadow)))
        parts.append(path(rrect_d(x, y, w, h - bh, min(r, (h - bh) / 2)), colour(fill)))
    if shine:
        hx, hy = x + max(r * 0.7, 4), y + max(h * 0.12, 3)
        parts.append(path(rrect_d(hx, hy, w * 0.42, max(h * 0.12, 3), max(h * 0.06, 1.5)),
                          WHITE, fill_opacity=HIGHLIGHT_OPACITY))
    if sw:
        parts.append(outline(rrect_d(x, y, w, h, r), sw))
    return "".join(parts)



class Svg:
    """One picture: width x height room pixels, viewBox 0 0 W H."""

    def __init__(self, w, h):
        self.w, self.h = int(w), int(h)
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, c = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            out.append("<stop %s/>" % _attrs(offset=float(off), stop_color=colour(c),
                                             stop_opacity=None if op is None else float(op)))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2):
        """A linear gradient in picture pixels; returns its url() for fill."""
        gid = self._id("lg")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</linearGradient>' % (
            gid, _attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2)), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        """A radial gradient (soft glows); returns its url() for fill."""
        gid = self._id("rg")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</radialGradient>' % (
            gid, _attrs(cx=float(cx), cy=float(cy), r=float(r)), self._stops(stops)))
        return "url(#%s)" % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, filename):
        os.makedirs(os.path.dirname(filename) or ".", exist_ok=True)
        with open(filename, "w", encoding="utf-8") as f:
            f.write(self.text())
        return filename
