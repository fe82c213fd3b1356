"""Drawing kit for the monsters: parts laid out in body units, scaled about the body's centre.

A monster is drawn in its own units (the base mouse is about 75 units long) and grown by its
row's scale; outlines and whiskers keep their pixel width at every scale, so the grander
monsters are bigger without getting heavier lines.
"""

import math

from svgdraw import INK, WHITE, Shape, el, num, path_shape, poly_d, smooth_d, stroke_path, oval
from figure import Figure


def turned(points, deg, cx, cy):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def bezier(p0, p1, p2, p3, count=8):
    out = []
    for i in range(count + 1):
        t = i / count
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def tapered(spine, w0, w1):
    """Outline of a band along the spine points, w0 wide at the start and w1 at the end."""
    left, right = [], []
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        ax, ay = spine[max(0, i - 1)]
        bx, by = spine[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def ellipse_d(cx, cy, rx, ry, rot=0.0):
    """A turned ellipse as two arcs: far shorter than a path through points round it."""
    a = math.radians(rot)
    dx, dy = math.cos(a) * rx, math.sin(a) * rx
    x0, y0, x1, y1 = num(cx - dx), num(cy - dy), num(cx + dx), num(cy + dy)
    arc = f"A{num(rx)} {num(ry)} {num(rot)} 1 0"
    return f"M{x0} {y0} {arc} {x1} {y1} {arc} {x0} {y0}Z"


class Place:
    """Body units to picture pixels: scale s about the body centre, which lands on (ox, oy)."""

    def __init__(self, s, ox=0.0, oy=0.0):
        self.s, self.ox, self.oy = s, ox, oy

    def p(self, x, y):
        return (self.ox + x * self.s, self.oy + y * self.s)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]


class Beast(Figure):
    """A figure whose parts are given in body units; it also keeps the extent of what it draws."""

    def __init__(self, place, out, seam):
        super().__init__(out, seam)
        self.at = place
        self.reach = []   # picture points, with the half width of the line through them
        self.body = []    # picture points of the parts the collision box hugs

    def _note(self, pts, half, body=False):
        self.reach.extend((x, y, half) for x, y in pts)
        if body:
            self.body.extend(pts)

    def shape(self, points, colour, lit=0.86, sheen=1.0, smooth=True, body=False):
        pts = self.at.pts(points)
        self._note(pts, self.out, body)
        super().shape(path_shape(pts, smooth=smooth), colour, lit, sheen)

    def ball(self, cx, cy, rx, ry, colour, rot=0.0, lit=0.86, sheen=1.0, body=False):
        pts = self.at.pts(oval(cx, cy, rx, ry, rot))
        self._note(pts, self.out, body)
        (x, y), s = self.at.p(cx, cy), self.at.s
        shape = Shape("path", extent(pts), min(pts, key=lambda p: p[0] + p[1]), d=ellipse_d(x, y, rx * s, ry * s, rot))
        Figure.shape(self, shape, colour, lit, sheen)

    def spot(self, cx, cy, rx, ry, colour, rot=0.0, opacity=None, seam=None):
        """A plain oval laid on the figure (eyes, bellies, stripes); no outline of its own."""
        (x, y), s = self.at.p(cx, cy), self.at.s
        self.detail(el("path", d=ellipse_d(x, y, rx * s, ry * s, rot), fill=colour, fill_opacity=opacity,
                       stroke=seam, stroke_width=float(self.seam) if seam else None))

    def limb(self, points, width, colour, smooth=True):
        """A rounded limb along the points, width in body units, joining the outline."""
        pts = self.at.pts(points)
        w = width * self.at.s
        self._note(pts, w / 2 + self.out)
        super().stroke(smooth_d(pts, closed=False) if smooth else poly_d(pts, closed=False), w, colour)

    def flat(self, points, colour, opacity=None, smooth=True, seam=None):
        """A plain fill laid on the figure (markings, bellies, plates); no outline of its own."""
        pts = self.at.pts(points)
        d = smooth_d(pts) if smooth else poly_d(pts)
        self.detail(el("path", d=d, fill=colour, fill_opacity=opacity,
                       stroke=seam, stroke_width=float(self.seam) if seam else None,
                       stroke_linejoin="round" if seam else None))

    def line(self, points, colour, width, smooth=True, opacity=None):
        """A thin line in pixels (whiskers, brows, seams) that stays thin at every scale."""
        pts = self.at.pts(points)
        self._note(pts, width / 2)
        d = smooth_d(pts, closed=False) if smooth else poly_d(pts, closed=False)
        self.detail(stroke_path(d, colour, width, opacity))

    def loose(self, points, colour, opacity=None, width=None, smooth=True):
        """A shape outside the silhouette with its own ink edge, e.g. a see-through wing."""
        pts = self.at.pts(points)
        w = width or self.out
        self._note(pts, w / 2)
        d = smooth_d(pts) if smooth else poly_d(pts)
        return el("path", d=d, fill=colour, fill_opacity=opacity, stroke=INK, stroke_width=float(w),
                  stroke_linejoin="round")

    def glint(self, x, y, r):
        """The round white catch-light of an eye or a gem."""
        cx, cy = self.at.p(x, y)
        self.detail(el("circle", cx=float(cx), cy=float(cy), r=float(r * self.at.s), fill=WHITE))


def extent(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
