"""A tiny SVG writer that emits only what the game's rasteriser (SDL_image's nanosvg) draws:
paths and basic shapes, fills and strokes, linear and radial gradients, group transforms
and opacity. No <text>, <use>, <clipPath>, <mask>, <filter> or CSS."""
from . import font


def _num(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def _attrs(style):
    out = []
    for k, v in style.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), _num(v)))
    return (" " + " ".join(out)) if out else ""


def el(tag, **style):
    return "<%s%s/>" % (tag, _attrs(style))


def rect(x, y, w, h, r=0, **style):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, **style)


def circle(cx, cy, r, **style):
    return el("circle", cx=cx, cy=cy, r=r, **style)


def ellipse(cx, cy, rx, ry, **style):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **style)


def path(d, **style):
    return el("path", d=d, **style)


def line(x1, y1, x2, y2, **style):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **style)


def polygon(points, **style):
    return el("polygon", points=" ".join("%s,%s" % (_num(x), _num(y)) for x, y in points), **style)


def polyline(points, **style):
    return el("polyline", points=" ".join("%s,%s" % (_num(x), _num(y)) for x, y in points),
              fill=style.pop("fill", "none"), **style)


def group(*children, transform=None, opacity=None, **style):
    body = "".join(c for c in _flat(children))
    return "<g%s>%s</g>" % (_attrs(dict(transform=transform, opacity=opacity, **style)), body)


def _flat(items):
    for c in items:
        if c is None:
            continue
        if isinstance(c, (list, tuple)):
            yield from _flat(c)
        else:
            yield c


def translate(x, y):
    return "translate(%s %s)" % (_num(x), _num(y))


def rotate(deg, cx=0, cy=0):
    return "rotate(%s %s %s)" % (_num(deg), _num(cx), _num(cy))


def scale(sx, sy=None):
    return "scale(%s %s)" % (_num(sx), _num(sx if sy is None else sy))


def text(s, x, y, size, face="title", anchor="middle", spacing=0.0, **style):
    """Text as outlines: (x, y) is the baseline at the anchor."""
    return path(font.text_path(s, x, y, size, face, anchor, spacing), **style)


def outlined_text(s, x, y, size, fill, outline, width, face="title", anchor="middle",
                  spacing=0.0, shadow=None):
    """The house label: a round outline under a flat fill, with an optional drop shadow."""
    d = font.text_path(s, x, y, size, face, anchor, spacing)
    parts = []
    if shadow:
        parts.append(path(d, transform=translate(0, max(1.5, width * 0.6)), fill=shadow,
                          stroke=shadow, stroke_width=width * 2, stroke_linejoin="round"))
    parts.append(path(d, fill=outline, stroke=outline, stroke_width=width * 2,
                      stroke_linejoin="round"))
    parts.append(path(d, fill=fill))
    return "".join(parts)


class Svg:
    """One picture. Gradients get ids unique within the picture."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._defs, self._body, self._next = [], [], 0

    def _id(self, prefix):
        self._next += 1
        return "%s%d" % (prefix, self._next)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, color = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=off, stop_color=color, stop_opacity=op))
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        """A gradient in picture pixels from (x1, y1) to (x2, y2); stops are (offset, colour[, opacity])."""
        gid = self._id("l")
        self._defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                          'x2="%s" y2="%s">%s</linearGradient>'
                          % (gid, _num(x1), _num(y1), _num(x2), _num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def vertical(self, y1, y2, *colors):
        """Shorthand: colours spread evenly from top (y1) to bottom (y2)."""
        n = len(colors) - 1
        return self.linear(0, y1, 0, y2, [(i / n if n else 0, c) for i, c in enumerate(colors)])

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        self._defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                          'r="%s" fx="%s" fy="%s">%s</radialGradient>'
                          % (gid, _num(cx), _num(cy), _num(r), _num(cx if fx is None else fx),
                             _num(cy if fy is None else fy), self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, *children):
        self._body.extend(_flat(children))
        return self

    def render(self):
        defs = "<defs>%s</defs>" % "".join(self._defs) if self._defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                '%s%s</svg>\n' % (_num(self.width), _num(self.height), _num(self.width),
                                  _num(self.height), defs, "".join(self._body)))
