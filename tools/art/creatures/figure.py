"""Creatures drawn as one thick ink silhouette under their painted parts.

Every shape and stroke first adds itself, fattened, to a single ink layer; the parts are then
painted over it in order with thin seams. So the outer edge of a creature is one clean outline
and the joins between its parts stay light.
"""

from svgdraw import INK, shaded, stroke_path


class Figure:
    def __init__(self, out, seam):
        self.out = out
        self.seam = seam
        self.parts = []

    def shape(self, shape, colour, lit=0.86, sheen=1.0):
        self.parts.append(("shape", shape, colour, lit, sheen))

    def stroke(self, d, width, colour):
        self.parts.append(("stroke", d, width, colour))

    def detail(self, *items):
        """Drawn in place, left out of the outline."""
        self.parts.append(("detail", list(items)))

    def render(self):
        ink, paint = [], []
        for part in self.parts:
            kind = part[0]
            if kind == "shape":
                ink.append(part[1].draw(fill=INK, stroke=INK, stroke_width=self.out * 2,
                                        stroke_linejoin="round"))
                paint.extend(shaded(part[1], part[2], self.seam, lit=part[3], sheen=part[4]))
            elif kind == "stroke":
                ink.append(stroke_path(part[1], INK, part[2] + self.out * 2))
                paint.append(stroke_path(part[1], part[3], part[2]))
            else:
                paint.extend(part[1])
        return ink + paint
