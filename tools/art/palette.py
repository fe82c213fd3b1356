"""The house palette of frogmine's pictures, and helpers for tints and shades."""

INK = "#2B2118"          # outline of everything
FROG = "#5CBF3A"         # frog green: frogs, success notices
FROG_DARK = "#2E7D32"
LIME = "#A8E05F"
SKY = "#8FD3F4"
SKY_LIGHT = "#D6F1FB"
EARTH = "#8D5A3B"
EARTH_LIGHT = "#C08552"
STONE = "#8E9AA6"
GOLD = "#FFC93C"         # coins, rewards
CORAL = "#F0604D"        # refusals, warnings
VIOLET = "#8E6CD8"
CREAM = "#FFF6E0"        # light faces and plates behind live text
WHITE = "#FFFFFF"
STAMP_RED = "#D8362A"    # the sold-out stamp only

# Names the command-line tools accept for --colour.
NAMED = {
    "ink": INK, "frog": FROG, "frog_dark": FROG_DARK, "lime": LIME,
    "sky": SKY, "sky_light": SKY_LIGHT, "earth": EARTH,
    "earth_light": EARTH_LIGHT, "stone": STONE, "gold": GOLD,
    "coral": CORAL, "violet": VIOLET, "cream": CREAM, "white": WHITE,
}

SHADOW = 0.20            # shadow shapes are this much darker than their base
PRESSED = 0.10           # a pressed button face is this much darker
LIP = 0.30               # the lip under a button face
HIGHLIGHT_OPACITY = 0.35


def colour(name_or_hex):
    """Returns '#RRGGBB' for a palette name or a hex colour."""
    c = NAMED.get(name_or_hex, name_or_hex)
    if not (c.startswith("#") and len(c) == 7):
        raise ValueError("not a palette name or #RRGGBB colour: %r" % name_or_hex)
    return c.upper()


def _rgb(c):
    c = colour(c)
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def _hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blends colour a towards colour b by t (0 = a, 1 = b)."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return _hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(c, amount=SHADOW):
    """Darker version of c; the shade leans slightly towards the ink so it stays warm."""
    r, g, b = _rgb(c)
    k = 1.0 - amount
    ri, gi, bi = _rgb(INK)
    w = amount * 0.25
    return _hex(r * k * (1 - w) + ri * w, g * k * (1 - w) + gi * w, b * k * (1 - w) + bi * w)


def tint(c, amount=0.3):
    """Lighter version of c (towards white)."""
    return mix(c, WHITE, amount)


def grey(c):
    """The stone-toned version of c, used by sold-out faces."""
    r, g, b = _rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return mix(_hex(y, y, y), STONE, 0.55)
