"""Small SVG drawing kit for the creature pictures: documents, colours, shapes and house shading."""

import math
import os
import sys

# The house palette lives once, in the art toolkit one folder up.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from palette import (INK, WHITE, FROG_DARK, LIME, SKY, SKY_LIGHT, EARTH, EARTH_LIGHT,  # noqa: E402
                     STONE, GOLD, CORAL, VIOLET, CREAM)
from palette import FROG as FROG_GREEN  # noqa: E402

HIGHLIGHT_OPACITY = 0.35
SHADOW_FACTOR = 0.8


def _rgb(colour):
    c = colour.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in rgb)


def shade(colour, factor=SHADOW_FACTOR):
    """The colour darkened towards black by the given factor (0.8 = 20% darker)."""
    return _hex([v * factor for v in _rgb(colour)])


def tint(colour, amount):
    """The colour mixed towards white by amount (0..1)."""
    return _hex([v + (255 - v) * amount for v in _rgb(colour)])



def num(v):
    """A coordinate written short: two decimals at most, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pct(fraction):
    return num(fraction * 100) + "%"


def el(tag, children=None, **attrs):
    """One SVG element; attribute names use _ for -, children are strings."""
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{key.rstrip("_").replace("_", "-")}="{value}"')
    head = f"<{tag} " + " ".join(parts) if parts else f"<{tag}"
    if not children:
        return head + "/>"
    return head + ">" + "".join(children) + f"</{tag}>"




def poly_d(points, closed=True):
    """A straight-edged path through the points."""
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=1.0):
    """A smooth path through the points (Catmull-Rom written as cubic Beziers)."""
    n = len(points)
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f" C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}"
    return d + (" Z" if closed else "")





def oval(cx, cy, rx, ry, rot=0.0, count=20):
    """Points round an ellipse turned by rot degrees, for smooth paths."""
    r = math.radians(rot)
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count
        x, y = math.cos(a) * rx, math.sin(a) * ry
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def stroke_path(d, colour=INK, width=3, opacity=None):
    """An open or closed line with round ends and joins, no fill."""
    return el("path", d=d, fill="none", stroke=colour, stroke_width=float(width),
              stroke_linecap="round", stroke_linejoin="round", stroke_opacity=opacity)


def fill_path(d, colour, opacity=None):
    return el("path", d=d, fill=colour, fill_opacity=opacity)



class Shape:
    """A closed outline that can be filled, shaded and stroked in the house manner."""

    def __init__(self, tag, bbox, pivot, **geometry):
        self.tag = tag
        self.bbox = bbox
        self.pivot = pivot
        self.geometry = geometry

    def draw(self, transform=None, **paint):
        return el(self.tag, transform=transform, **self.geometry, **paint)


def ellipse(cx, cy, rx, ry):
    k = math.sqrt(0.5)
    return Shape("ellipse", (cx - rx, cy - ry, cx + rx, cy + ry), (cx - rx * k, cy - ry * k),
                 cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def path_shape(points, smooth=False):
    """A shape through the points; shading pivots on its upper-left-most point."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    pivot = min(points, key=lambda p: p[0] + p[1])
    d = smooth_d(points) if smooth else poly_d(points)
    return Shape("path", (min(xs), min(ys), max(xs), max(ys)), pivot, d=d)



def highlight_for(shape, size=1.0, opacity=HIGHLIGHT_OPACITY):
    """The single white sheen that sits on the upper left of a shape."""
    x0, y0, x1, y1 = shape.bbox
    w, h = x1 - x0, y1 - y0
    cx, cy = x0 + w * 0.32, y0 + h * 0.27
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(w * 0.15 * size),
              ry=float(h * 0.085 * size), fill=WHITE, fill_opacity=opacity,
              transform=f"rotate(-35 {num(cx)} {num(cy)})")


def shaded(shape, colour, width, lit=0.84, shadow=None, sheen=1.0, outline=True):
    """Flat base, one shadow on the lower right, one sheen on the upper left, ink outline.

    The lit part is the shape shrunk towards its upper-left edge, which keeps it inside any
    convex outline and leaves the shadow as a crescent on the lower right, without clipping.
    """
    px, py = shape.pivot
    grow = f"translate({num(px)} {num(py)}) scale({num(lit)}) translate({num(-px)} {num(-py)})"
    out = [shape.draw(fill=shadow or shade(colour))]
    out.append(shape.draw(transform=grow, fill=colour))
    if sheen:
        out.append(highlight_for(shape, sheen))
    if outline:
        out.append(shape.draw(fill="none", stroke=INK, stroke_width=float(width),
                              stroke_linejoin="round"))
    return out


def ink_under(shape, width):
    """The outline drawn first, so parts laid on top keep a clean outer edge."""
    return shape.draw(fill=INK, stroke=INK, stroke_width=float(width), stroke_linejoin="round")


def sparkle(cx, cy, r, colour=WHITE, opacity=1.0, width=None):
    """A four-pointed twinkle with an ink rim, for the precious things."""
    k = r * 0.28
    p = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
         (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return el("path", d=poly_d(p), fill=colour, fill_opacity=opacity if opacity < 1 else None,
              stroke=INK if width else None, stroke_width=float(width) if width else None,
              stroke_linejoin="round")


class Doc:
    """One SVG picture of a fixed size in room pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.add(*item)
            elif item:
                self.body.append(item)

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        """A soft glow: stops are (offset, colour, opacity)."""
        kids = [el("stop", offset=float(o), stop_color=c, stop_opacity=float(a)) for o, c, a in stops]
        # Percentages: the game's rasteriser reads bare fractions as pixels.
        self.defs.append(el("radialGradient", kids, id=gid, cx=pct(cx), cy=pct(cy), r=pct(r)))
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        # Gradients come first: the game's rasteriser resolves them as it reads.
        defs = ["<defs>" + "".join(self.defs) + "</defs>"] if self.defs else []
        return "\n".join([head, *defs, *self.body, "</svg>"]) + "\n"
