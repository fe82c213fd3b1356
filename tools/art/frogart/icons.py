"""The icon set: each icon is drawn once in a 100 x 100 box centred on (50, 50) and placed
at any size with icon(). Outlines are 5 units, so a 40-pixel icon has a 2-pixel line."""
import math

from . import palette as P
from . import svg as S

ICONS = {}
W = 5  # outline width in icon units


def _ink(**extra):
    d = dict(stroke=P.INK, stroke_width=W, stroke_linejoin="round", stroke_linecap="round")
    d.update(extra)
    return d


def register(name):
    def wrap(fn):
        ICONS[name] = fn
        return fn
    return wrap


def icon(doc, name, cx, cy, size, **options):
    """Places icon `name`, `size` pixels wide, centred on (cx, cy)."""
    if name not in ICONS:
        raise KeyError("no icon %r; known: %s" % (name, ", ".join(sorted(ICONS))))
    k = size / 100
    return S.group(ICONS[name](doc, **options),
                   transform="translate(%.2f %.2f) scale(%.4f)" % (cx - 50 * k, cy - 50 * k, k))


def shine(cx, cy, rx, ry, angle=-30):
    return S.ellipse(0, 0, rx, ry, fill=P.WHITE, fill_opacity=0.6,
                     transform="translate(%s %s) rotate(%s)" % (cx, cy, angle))


def star_points(cx, cy, r_out, r_in, n=5, turn=0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / n - math.pi / 2 + turn
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


@register("coin")
def coin(doc, face="frog"):
    """Frog money: a gold coin stamped with a lily pad."""
    out = [S.circle(50, 54, 40, fill=P.GOLD_DARK, **_ink()),
           S.circle(50, 48, 40, fill=doc.radial(38, 34, 55, [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DARK)]),
                    **_ink()),
           S.circle(50, 48, 29, fill="none", stroke=P.GOLD_DARK, stroke_width=4)]
    if face == "frog":
        out.append(S.path("M50,48 L50,30 A18,18 0 1,0 64,36 Z", fill=P.FROG, stroke=P.FROG_DARK, stroke_width=4,
                          stroke_linejoin="round"))
    out.append(shine(36, 30, 9, 5))
    return out


@register("ore")
def ore(doc):
    """Mineral money: a faceted copper-orange nugget."""
    outer = [(22, 58), (30, 30), (56, 18), (80, 32), (84, 62), (62, 82), (34, 80)]
    return [S.polygon([(x, y + 4) for x, y in outer], fill=P.ORE_DARK, **_ink()),
            S.polygon(outer, fill=P.ORE, **_ink()),
            S.polygon([(30, 30), (56, 18), (54, 44), (36, 50)], fill=P.ORE_LIGHT),
            S.polygon([(54, 44), (80, 32), (84, 62), (62, 60)], fill=P.mix(P.ORE, P.ORE_DARK, 0.4)),
            S.polyline([(36, 50), (54, 44), (62, 60), (62, 82)], stroke=P.ORE_DARK, stroke_width=3),
            S.polyline([(54, 44), (56, 18)], stroke=P.ORE_DARK, stroke_width=3),
            S.polygon(outer, fill="none", **_ink()),
            shine(40, 32, 7, 4)]


@register("medal")
def medal(doc):
    """Honour: a red-ribboned medal with a star."""
    return [S.polygon([(30, 8), (46, 8), (56, 40), (40, 44)], fill=P.RED, **_ink()),
            S.polygon([(70, 8), (54, 8), (44, 40), (60, 44)], fill=P.BLUE, **_ink()),
            S.circle(50, 62, 30, fill=P.GOLD_DARK, **_ink()),
            S.circle(50, 60, 30, fill=doc.radial(42, 48, 40, [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DARK)]),
                     **_ink()),
            S.polygon(star_points(50, 61, 18, 8), fill=P.WHITE, stroke=P.GOLD_DARK, stroke_width=3,
                      stroke_linejoin="round")]


@register("leaf")
def leaf(doc):
    d = "M18,82 C16,44 40,16 84,14 C86,56 62,84 18,82 Z"
    return [S.path(d, fill=doc.linear(20, 80, 80, 16, [(0, P.GRASS_DARK), (0.5, P.GRASS), (1, P.GRASS_LIGHT)]),
                   **_ink()),
            S.path("M18,82 C36,62 54,44 74,26", fill="none", stroke=P.GRASS_DARK, stroke_width=4,
                   stroke_linecap="round"),
            S.path("M40,60 L38,44 M52,48 L52,32 M48,56 L62,56 M60,44 L72,44", fill="none",
                   stroke=P.GRASS_DARK, stroke_width=3, stroke_linecap="round"),
            shine(60, 26, 7, 3, -40)]


@register("jewel")
def jewel(doc):
    top = [(24, 38), (36, 20), (64, 20), (76, 38)]
    return [S.polygon([(24, 38), (36, 20), (64, 20), (76, 38), (50, 84)], fill=P.JEWEL, **_ink()),
            S.polygon([(24, 38), (76, 38), (50, 84)], fill=P.JEWEL_DARK),
            S.polygon([(36, 38), (64, 38), (50, 84)], fill=P.JEWEL),
            S.polygon(top, fill=P.JEWEL_LIGHT),
            S.polygon([(44, 20), (56, 20), (62, 38), (38, 38)], fill=P.WHITE, fill_opacity=0.7),
            S.polygon([(24, 38), (36, 20), (64, 20), (76, 38), (50, 84)], fill="none", **_ink()),
            S.line(24, 38, 76, 38, stroke=P.INK, stroke_width=3)]


@register("frog")
def frog(doc, body=P.FROG, mood="happy"):
    """A frog face, the game's mascot mark."""
    out = [S.ellipse(50, 60, 40, 30, fill=body, **_ink()),
           S.circle(30, 32, 15, fill=body, **_ink()),
           S.circle(70, 32, 15, fill=body, **_ink()),
           S.ellipse(50, 64, 34, 22, fill=body),
           S.circle(30, 32, 9, fill=P.WHITE), S.circle(70, 32, 9, fill=P.WHITE)]
    if mood == "sleep":
        out += [S.path("M23,33 Q30,38 37,33 M63,33 Q70,38 77,33", fill="none", stroke=P.INK, stroke_width=4,
                       stroke_linecap="round")]
    else:
        out += [S.circle(32, 33, 5, fill=P.INK), S.circle(72, 33, 5, fill=P.INK),
                S.circle(34, 31, 1.8, fill=P.WHITE), S.circle(74, 31, 1.8, fill=P.WHITE)]
    out += [S.path("M30,64 Q50,80 70,64", fill="none", stroke=P.INK, stroke_width=4, stroke_linecap="round"),
            S.circle(22, 62, 5, fill=P.RED_LIGHT, fill_opacity=0.8),
            S.circle(78, 62, 5, fill=P.RED_LIGHT, fill_opacity=0.8),
            shine(40, 46, 8, 4, -20)]
    return out


@register("plus")
def plus(doc, fill=P.WHITE):
    d = "M40,14 H60 V40 H86 V60 H60 V86 H40 V60 H14 V40 H40 Z"
    return [S.path(d, fill=fill, **_ink())]


@register("frog_plus")
def frog_plus(doc):
    return [S.group(frog(doc), transform="translate(-4 6) scale(0.9)"),
            S.group(plus(doc, P.GOLD), transform="translate(56 -2) scale(0.46)")]


@register("merge")
def merge(doc):
    """Two small frogs becoming one: the merge button."""
    return [S.group(frog(doc, P.FROG_LIGHT), transform="translate(-2 40) scale(0.5)"),
            S.group(frog(doc, P.FROG_LIGHT), transform="translate(52 40) scale(0.5)"),
            S.path("M50,40 L50,24 M42,30 L50,20 L58,30", fill="none", stroke=P.INK, stroke_width=11,
                   stroke_linecap="round", stroke_linejoin="round"),
            S.path("M50,40 L50,24 M42,30 L50,20 L58,30", fill="none", stroke=P.GOLD, stroke_width=5,
                   stroke_linecap="round", stroke_linejoin="round"),
            S.group(frog(doc, P.FROG), transform="translate(30 -6) scale(0.4)")]


@register("shop")
def shop(doc):
    """The store: a stall with a striped awning."""
    out = [S.rect(18, 44, 64, 42, 4, fill=P.WOOD, **_ink()),
           S.rect(38, 58, 24, 28, 3, fill=P.WOOD_DARK, **_ink()),
           S.path("M12,44 L20,16 H80 L88,44 Z", fill=P.RED, **_ink())]
    for i in range(5):
        x0 = 12 + i * 15.2
        out.append(S.path("M%.1f,44 L%.1f,16 H%.1f L%.1f,44 Z" % (x0 + 3, x0 + 10, x0 + 13, x0 + 8),
                          fill=P.WHITE if i % 2 else P.RED))
    out += [S.path("M12,44 L20,16 H80 L88,44 Z", fill="none", **_ink()),
            S.path("M12,44 Q19,54 27,44 Q35,54 42,44 Q50,54 58,44 Q65,54 73,44 Q81,54 88,44", fill=P.RED,
                   **_ink()),
            S.circle(70, 70, 8, fill=P.GOLD, **_ink(stroke_width=4))]
    return out


@register("trade")
def trade(doc):
    """Trade: two arrows chasing each other."""
    a = "M20,40 A30,30 0 0,1 74,30 L82,22 L84,50 L58,46 L66,38 A20,20 0 0,0 32,44 Z"
    return [S.path(a, fill=P.GOLD, **_ink()),
            S.path(a, fill=P.FROG, transform="rotate(180 50 50)", **_ink())]


@register("book")
def book(doc):
    """The monster book and achievements: an open book with a star."""
    return [S.path("M50,28 Q30,16 10,22 V80 Q30,74 50,84 Q70,74 90,80 V22 Q70,16 50,28 Z",
                   fill=P.WOOD_DARK, **_ink()),
            S.path("M50,30 Q32,20 16,24 V74 Q32,70 50,78 Z", fill=P.CREAM, **_ink(stroke_width=4)),
            S.path("M50,30 Q68,20 84,24 V74 Q68,70 50,78 Z", fill=P.CREAM_DARK, **_ink(stroke_width=4)),
            S.path("M24,38 Q34,36 42,40 M24,48 Q34,46 42,50 M24,58 Q34,56 42,60", fill="none",
                   stroke=P.PAPER_EDGE, stroke_width=3, stroke_linecap="round"),
            S.polygon(star_points(67, 50, 14, 6), fill=P.GOLD, **_ink(stroke_width=3))]


@register("trophy")
def trophy(doc):
    return [S.path("M30,24 H18 Q14,46 36,50 M70,24 H82 Q86,46 64,50", fill="none", **_ink(stroke_width=6)),
            S.path("M30,24 H18 Q14,46 36,50 M70,24 H82 Q86,46 64,50", fill="none", stroke=P.GOLD,
                   stroke_width=2.5),
            S.path("M28,14 H72 V34 Q72,58 50,60 Q28,58 28,34 Z",
                   fill=doc.linear(28, 0, 72, 0, [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]), **_ink()),
            S.rect(44, 58, 12, 14, fill=P.GOLD_DARK, **_ink(stroke_width=4)),
            S.rect(30, 72, 40, 14, 3, fill=P.WOOD_DARK, **_ink()),
            S.polygon(star_points(50, 34, 11, 5), fill=P.WHITE),
            shine(36, 24, 4, 8, 0)]


@register("gear")
def gear(doc):
    pts = []
    for i in range(32):
        a = 2 * math.pi * (i - 0.5) / 32
        r = 40 if (i // 2) % 2 == 0 else 30
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    return [S.polygon(pts, fill=doc.radial(40, 36, 50, [(0, P.ROCK_LIGHT), (1, P.ROCK_DARK)]), **_ink()),
            S.circle(50, 50, 13, fill=P.CREAM, **_ink())]


@register("question")
def question(doc):
    d = ("M34,36 Q34,16 52,16 Q70,16 70,33 Q70,44 58,50 Q54,53 54,60 V62 H44 V57 Q44,46 54,41 "
         "Q60,38 60,33 Q60,26 52,26 Q44,26 44,36 Z")
    return [S.path(d, fill=P.WHITE, **_ink()),
            S.circle(49, 76, 7, fill=P.WHITE, **_ink())]


@register("headphones")
def headphones(doc):
    """The relaxation mode."""
    return [S.path("M22,60 V48 A28,28 0 0,1 78,48 V60", fill="none", stroke=P.INK, stroke_width=14,
                   stroke_linecap="round"),
            S.path("M22,60 V48 A28,28 0 0,1 78,48 V60", fill="none", stroke=P.PURPLE_LIGHT, stroke_width=5,
                   stroke_linecap="round"),
            S.rect(12, 52, 20, 32, 8, fill=P.PURPLE, **_ink()),
            S.rect(68, 52, 20, 32, 8, fill=P.PURPLE, **_ink()),
            S.path("M44,44 Q50,36 56,44 M40,36 Q50,24 60,36", fill="none", stroke=P.WHITE, stroke_width=3,
                   stroke_linecap="round", stroke_opacity=0.8)]


@register("swords")
def swords(doc):
    """Adventure: two crossed swords."""
    out = []
    for flip in (1, -1):
        t = "translate(100 0) scale(-1 1)" if flip < 0 else None
        out.append(S.group(
            S.path("M20,14 L26,12 L74,62 L66,70 L18,20 Z", fill=P.ROCK_LIGHT, **_ink()),
            S.path("M22,16 L70,66", stroke=P.WHITE, stroke_width=2.5, stroke_linecap="round"),
            S.path("M58,74 L78,54", fill="none", stroke=P.INK, stroke_width=12, stroke_linecap="round"),
            S.path("M58,74 L78,54", fill="none", stroke=P.GOLD, stroke_width=5, stroke_linecap="round"),
            S.path("M72,68 L84,80", fill="none", stroke=P.INK, stroke_width=12, stroke_linecap="round"),
            S.path("M72,68 L84,80", fill="none", stroke=P.WOOD, stroke_width=5, stroke_linecap="round"),
            transform=t))
    return out


@register("bulb")
def bulb(doc):
    """The dance party: a mirror ball on its string."""
    out = [S.line(50, 4, 50, 20, stroke=P.INK, stroke_width=4),
           S.circle(50, 54, 34, fill=doc.radial(40, 42, 44, [(0, P.WHITE), (0.5, P.PURPLE_LIGHT), (1, P.PURPLE)]),
                    **_ink())]
    for y in (38, 54, 70):
        out.append(S.path("M%d,%d Q50,%d %d,%d" % (20, y, y + 6, 80, y), fill="none", stroke=P.PURPLE_DARK,
                          stroke_width=2, stroke_opacity=0.6))
    for x in (36, 50, 64):
        out.append(S.path("M%d,22 Q%d,54 %d,86" % (x, x + (x - 50) * 0.6, x), fill="none",
                          stroke=P.PURPLE_DARK, stroke_width=2, stroke_opacity=0.6))
    out += [S.polygon(star_points(78, 22, 10, 4, 4), fill=P.GOLD, **_ink(stroke_width=2.5)),
            S.polygon(star_points(18, 30, 7, 3, 4), fill=P.GOLD, **_ink(stroke_width=2.5)),
            shine(40, 40, 7, 4)]
    return out


@register("heart_plus")
def heart_plus(doc):
    """Raise the mine's maximum health."""
    d = "M50,86 C20,66 8,48 14,32 C20,16 42,14 50,30 C58,14 80,16 86,32 C92,48 80,66 50,86 Z"
    return [S.path(d, fill=doc.radial(36, 34, 60, [(0, P.RED_LIGHT), (0.6, P.RED), (1, P.RED_DARK)]), **_ink()),
            shine(30, 34, 7, 4),
            S.group(plus(doc), transform="translate(30 28) scale(0.4)")]


@register("hammer")
def hammer(doc):
    """Repair the mine."""
    return [S.path("M46,40 L80,84", stroke=P.INK, stroke_width=14, stroke_linecap="round"),
            S.path("M46,40 L80,84", stroke=P.WOOD, stroke_width=7, stroke_linecap="round"),
            S.path("M18,36 L44,12 L66,34 L56,44 L46,36 L30,50 Z", fill=P.ROCK_LIGHT, **_ink()),
            S.path("M24,38 L44,20", stroke=P.WHITE, stroke_width=3, stroke_linecap="round"),
            S.polygon(star_points(80, 22, 10, 4, 4), fill=P.GOLD, **_ink(stroke_width=2.5))]


@register("bow")
def bow(doc, tier=0):
    """The arrow skill; the arrow's fletching and head take the colour of its tier (0..3)."""
    head = [P.ROCK_LIGHT, P.JEWEL, P.PURPLE, P.GOLD][tier]
    feather = [P.RED, P.BLUE, P.PURPLE_LIGHT, P.FIRE][tier]
    return [S.path("M30,12 Q84,22 88,70", fill="none", stroke=P.INK, stroke_width=12, stroke_linecap="round"),
            S.path("M30,12 Q84,22 88,70", fill="none", stroke=P.WOOD, stroke_width=6, stroke_linecap="round"),
            S.line(30, 12, 88, 70, stroke=P.INK, stroke_width=2),
            S.path("M16,84 L70,30", stroke=P.INK, stroke_width=9, stroke_linecap="round"),
            S.path("M16,84 L70,30", stroke=P.WOOD_LIGHT, stroke_width=4, stroke_linecap="round"),
            S.polygon([(64, 24), (84, 16), (76, 36)], fill=head, **_ink(stroke_width=4)),
            S.polygon([(14, 70), (24, 74), (26, 86), (16, 84)], fill=feather, **_ink(stroke_width=3.5)),
            S.polygon([(22, 62), (32, 66), (34, 78), (24, 76)], fill=feather, **_ink(stroke_width=3.5))]


@register("stone")
def stone(doc):
    """The stone skill: three rocks falling."""
    def rock(x, y, s):
        pts = [(x - 14 * s, y + 4 * s), (x - 8 * s, y - 12 * s), (x + 8 * s, y - 14 * s), (x + 16 * s, y),
               (x + 8 * s, y + 14 * s), (x - 8 * s, y + 12 * s)]
        return [S.polygon(pts, fill=doc.radial(x - 5 * s, y - 6 * s, 22 * s, [(0, P.ROCK_LIGHT), (1, P.ROCK_DARK)]),
                          **_ink()),
                shine(x - 4 * s, y - 6 * s, 4 * s, 2 * s)]
    return [S.path("M28,8 L22,26 M56,4 L52,20 M80,26 L74,42", fill="none", stroke=P.WHITE, stroke_width=4,
                   stroke_linecap="round", stroke_opacity=0.9),
            rock(32, 44, 1.1), rock(70, 60, 1.0), rock(40, 76, 1.2)]


@register("fire")
def fire(doc):
    outer = "M50,8 C58,28 80,36 80,60 C80,78 66,90 50,90 C34,90 20,78 20,60 C20,44 30,38 32,26 C40,34 42,40 44,44 C46,30 46,18 50,8 Z"
    inner = "M50,42 C56,54 66,58 66,70 C66,80 58,86 50,86 C42,86 34,80 34,70 C34,62 40,58 42,52 C46,56 48,50 50,42 Z"
    return [S.path(outer, fill=doc.vertical(8, 90, P.FIRE, P.FIRE_DARK), **_ink()),
            S.path(inner, fill=doc.vertical(42, 86, P.FIRE_LIGHT, P.FIRE))]


@register("fly")
def fly(doc):
    """A monster wave: a buzzing fly."""
    return [S.ellipse(32, 32, 18, 24, fill=P.WHITE, fill_opacity=0.8, transform="rotate(-30 32 32)", **_ink()),
            S.ellipse(68, 32, 18, 24, fill=P.WHITE, fill_opacity=0.8, transform="rotate(30 68 32)", **_ink()),
            S.ellipse(50, 60, 24, 26, fill=doc.radial(44, 52, 30, [(0, "#6b6f85"), (1, P.NIGHT)]), **_ink()),
            S.circle(40, 54, 8, fill=P.RED), S.circle(60, 54, 8, fill=P.RED),
            S.circle(42, 52, 2.5, fill=P.WHITE), S.circle(62, 52, 2.5, fill=P.WHITE),
            S.path("M40,72 Q50,78 60,72", fill="none", stroke=P.WHITE, stroke_width=3, stroke_linecap="round")]


@register("crown")
def crown(doc):
    """A boss: a horned crown."""
    d = "M14,76 L10,30 L32,48 L50,16 L68,48 L90,30 L86,76 Z"
    return [S.path(d, fill=doc.vertical(16, 76, P.GOLD_LIGHT, P.GOLD_DARK), **_ink()),
            S.rect(12, 70, 76, 16, 4, fill=P.PURPLE, **_ink()),
            S.circle(50, 56, 7, fill=P.RED, **_ink(stroke_width=3)),
            S.circle(28, 60, 5, fill=P.JEWEL, **_ink(stroke_width=3)),
            S.circle(72, 60, 5, fill=P.JEWEL, **_ink(stroke_width=3))]


@register("broom")
def broom(doc):
    return [S.path("M78,10 L46,58", stroke=P.INK, stroke_width=12, stroke_linecap="round"),
            S.path("M78,10 L46,58", stroke=P.WOOD, stroke_width=6, stroke_linecap="round"),
            S.path("M38,50 L58,62 L44,90 Q26,92 12,82 Z", fill=P.GOLD, **_ink()),
            S.path("M24,84 L42,60 M32,88 L48,62 M18,78 L38,56", fill="none", stroke=P.GOLD_DARK, stroke_width=3),
            S.path("M36,52 L58,64", stroke=P.RED, stroke_width=6, stroke_linecap="round")]


@register("ticket")
def ticket(doc):
    d = "M10,30 H90 V42 A8,8 0 0,0 90,58 V70 H10 V58 A8,8 0 0,0 10,42 Z"
    return [S.path(d, fill=P.PURPLE, transform="rotate(-12 50 50)", **_ink()),
            S.path("M66,30 V70", stroke=P.PURPLE_LIGHT, stroke_width=3, stroke_dasharray="4 4",
                   transform="rotate(-12 50 50)"),
            S.polygon(star_points(38, 50, 14, 6), fill=P.GOLD, transform="rotate(-12 50 50)",
                      **_ink(stroke_width=3))]


@register("zzz")
def zzz(doc):
    out = []
    for x, y, s in ((20, 70, 1.0), (50, 46, 0.8), (74, 24, 0.6)):
        d = "M%.1f,%.1f H%.1f L%.1f,%.1f H%.1f" % (x - 14 * s, y - 14 * s, x + 14 * s, x - 14 * s, y + 14 * s,
                                                   x + 14 * s)
        out += [S.path(d, fill="none", stroke=P.INK, stroke_width=12 * s, stroke_linejoin="round",
                       stroke_linecap="round"),
                S.path(d, fill="none", stroke=P.WHITE, stroke_width=5 * s, stroke_linejoin="round",
                       stroke_linecap="round")]
    return out


@register("star")
def star(doc, fill=P.GOLD):
    return [S.polygon(star_points(50, 54, 42, 18), fill=fill, **_ink()),
            shine(38, 38, 6, 3)]


@register("check")
def check(doc):
    d = "M16,52 L40,76 L86,26"
    return [S.path(d, fill="none", stroke=P.INK, stroke_width=20, stroke_linecap="round", stroke_linejoin="round"),
            S.path(d, fill="none", stroke=P.FROG_LIGHT, stroke_width=9, stroke_linecap="round",
                   stroke_linejoin="round")]


@register("arrow_up")
def arrow_up(doc, fill=P.FROG_LIGHT):
    d = "M50,10 L86,50 H64 V88 H36 V50 H14 Z"
    return [S.path(d, fill=fill, **_ink())]


@register("mine")
def mine(doc):
    """A mine entrance on a hill, for labels that talk about the mine."""
    return [S.path("M6,86 Q20,30 50,22 Q80,30 94,86 Z", fill=doc.vertical(22, 86, P.SOIL_LIGHT, P.SOIL_DARK), **_ink()),
            S.path("M32,86 V60 Q32,44 50,44 Q68,44 68,60 V86 Z", fill=P.INK),
            S.path("M28,86 V58 Q28,38 50,38 Q72,38 72,58 V86", fill="none", stroke=P.WOOD, stroke_width=7),
            S.path("M28,86 V58 Q28,38 50,38 Q72,38 72,58 V86", fill="none", **_ink(stroke_width=2)),
            S.circle(60, 72, 5, fill=P.ORE), S.circle(42, 78, 4, fill=P.GOLD)]


@register("skull")
def skull(doc):
    return [S.path("M18,46 Q18,12 50,12 Q82,12 82,46 Q82,60 70,64 V80 H30 V64 Q18,60 18,46 Z", fill=P.CREAM,
                   **_ink()),
            S.circle(36, 44, 9, fill=P.INK), S.circle(64, 44, 9, fill=P.INK),
            S.polygon([(50, 54), (44, 64), (56, 64)], fill=P.INK),
            S.path("M40,72 V80 M50,72 V80 M60,72 V80", stroke=P.INK, stroke_width=3)]


@register("speaker")
def speaker(doc, on=True):
    """Sound effects; off draws a red slash."""
    out = [S.path("M14,38 H32 L54,18 V82 L32,62 H14 Z", fill=P.CREAM, **_ink())]
    if on:
        out.append(S.path("M64,36 Q72,50 64,64 M74,26 Q88,50 74,74", fill="none", **_ink(stroke_width=6)))
    else:
        out += [S.path("M62,36 L88,64 M88,36 L62,64", fill="none", stroke=P.INK, stroke_width=13,
                       stroke_linecap="round"),
                S.path("M62,36 L88,64 M88,36 L62,64", fill="none", stroke=P.RED, stroke_width=6,
                       stroke_linecap="round")]
    return out


@register("music")
def music(doc, on=True):
    """The music; off draws a red slash across."""
    out = [S.path("M38,70 V22 L80,14 V60", fill="none", **_ink(stroke_width=7)),
           S.ellipse(28, 72, 13, 10, fill=P.PURPLE, transform="rotate(-20 28 72)", **_ink()),
           S.ellipse(70, 62, 13, 10, fill=P.PURPLE, transform="rotate(-20 70 62)", **_ink()),
           S.path("M38,34 L80,26", stroke=P.INK, stroke_width=7)]
    if not on:
        out += [S.line(14, 14, 86, 86, stroke=P.INK, stroke_width=14, stroke_linecap="round"),
                S.line(14, 14, 86, 86, stroke=P.RED, stroke_width=7, stroke_linecap="round")]
    return out


@register("back")
def back(doc):
    """Leave a screen: an arrow pointing left."""
    d = "M12,50 L46,16 V36 H86 V64 H46 V84 Z"
    return [S.path(d, fill=P.CREAM, **_ink())]


@register("lock")
def lock(doc):
    return [S.path("M32,46 V32 A18,18 0 0,1 68,32 V46", fill="none", stroke=P.INK, stroke_width=14),
            S.path("M32,46 V32 A18,18 0 0,1 68,32 V46", fill="none", stroke=P.ROCK_LIGHT, stroke_width=6),
            S.rect(20, 44, 60, 44, 8, fill=P.GOLD, **_ink()),
            S.circle(50, 62, 6, fill=P.INK), S.rect(47, 62, 6, 14, 2, fill=P.INK)]
