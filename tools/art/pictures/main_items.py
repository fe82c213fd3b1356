"""Things that fall on or move over the main field: leaves, sleep items, the field jewel,
the broom and the tutorial's pointer marks."""
import math

from frogart import Sprite, icons, kit
from frogart import palette as P
from frogart import svg as S

GROUP = "main_items"

# Leaf colours, one per frame: the dropper picks one of the first five.
LEAVES = [(P.GRASS_LIGHT, P.GRASS, P.GRASS_DARK), ("#e6ee7a", "#bfd23e", "#7f9a22"),
          (P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK), (P.ORE_LIGHT, P.ORE, P.ORE_DARK),
          (P.RED_LIGHT, P.RED, P.RED_DARK)]


def leaf(colors, turn):
    light, base, dark = colors
    doc = S.Svg(34, 34)
    d = "M6,28 C5,14 14,5 29,5 C30,20 22,29 6,28 Z"
    body = [S.path(d, fill=doc.linear(6, 28, 29, 5, [(0, dark), (0.5, base), (1, light)]), stroke=P.INK,
                   stroke_width=2, stroke_linejoin="round"),
            S.path("M6,28 C12,21 19,14 26,8", fill="none", stroke=dark, stroke_width=1.8, stroke_linecap="round"),
            S.path("M13,21 L12,15 M18,16 L18,10 M16,19 L22,19 M21,14 L26,14", fill="none", stroke=dark,
                   stroke_width=1.2, stroke_linecap="round")]
    doc.add(S.group(body, transform=S.rotate(turn, 17, 17)))
    return doc


def sleep_item(frame):
    """A sleepy sweet potato: frogs that see five of them doze off."""
    w, h = 48, 44
    doc = S.Svg(w, h)
    bob = (0, -1.5, -2.5, -1.5)[frame]
    doc.add(S.ellipse(22, 40, 16, 3, fill=P.SHADOW, fill_opacity=P.SHADOW_OPACITY))
    doc.add(S.path("M6,30 C4,20 14,14 24,16 C34,18 40,24 38,32 C36,40 26,40 16,39 C10,38 7,35 6,30 Z",
                   fill=doc.linear(6, 16, 38, 40, [(0, "#c7709c"), (0.6, "#a24a7e"), (1, "#6e2b55")]),
                   stroke=P.INK, stroke_width=2.5, stroke_linejoin="round"))
    doc.add(S.path("M12,26 Q16,24 19,26 M26,22 Q29,21 31,23 M20,33 Q23,32 25,34", fill="none", stroke="#6e2b55",
                   stroke_width=1.5, stroke_linecap="round"))
    doc.add(S.path("M36,22 Q42,16 40,10 Q36,14 34,19", fill=P.GRASS, stroke=P.INK, stroke_width=1.8,
                   stroke_linejoin="round"))
    doc.add(S.path("M15,29 Q18,31 21,29 M25,28 Q28,30 31,28", fill="none", stroke=P.INK, stroke_width=1.6,
                   stroke_linecap="round"))
    doc.add(S.ellipse(14, 22, 3, 1.6, fill=P.WHITE, fill_opacity=0.6))
    doc.add(S.group(icons.icon(doc, "zzz", 36, 8, 18), transform=S.translate(0, bob)))
    return doc


def jewel(frame):
    """The field jewel, with a twinkle that walks round it."""
    w = 40
    doc = S.Svg(w, w)
    doc.add(S.circle(20, 21, 17, fill=P.JEWEL_LIGHT, fill_opacity=0.35))
    doc.add(icons.icon(doc, "jewel", 20, 21, 32))
    a = frame * math.pi / 2 - math.pi / 4
    sx, sy = 20 + 14 * math.cos(a), 20 + 14 * math.sin(a)
    doc.add(S.polygon(icons.star_points(sx, sy, 5.5, 1.6, 4), fill=P.WHITE, stroke=P.JEWEL_DARK, stroke_width=0.8))
    return doc


def broom(frame, facing_left):
    """The broom that sweeps the ground line y 415 once bought; its bristles swish."""
    w, h = 96, 70
    doc = S.Svg(w, h)
    swish = (-4, 4, -4, 4)[frame]
    body = [S.path("M80,4 L46,46", stroke=P.INK, stroke_width=9, stroke_linecap="round"),
            S.path("M80,4 L46,46", stroke=P.WOOD, stroke_width=4.5, stroke_linecap="round"),
            S.group(S.path("M34,40 L58,52 L50,68 Q28,70 12,62 Z", fill=P.GOLD, stroke=P.INK, stroke_width=2.5,
                           stroke_linejoin="round"),
                    S.path("M22,64 L38,46 M30,67 L44,48 M40,68 L50,50", fill="none", stroke=P.GOLD_DARK,
                           stroke_width=1.8),
                    transform=S.rotate(swish, 46, 48)),
            S.path("M34,42 L58,54", stroke=P.RED, stroke_width=5, stroke_linecap="round")]
    for i in range(3):
        x = 6 + i * 9 + (frame % 2) * 3
        body.append(S.circle(x, 64 - i * 4, 2.5 - i * 0.5, fill=P.SOIL_LIGHT, fill_opacity=0.8))
    doc.add(S.group(body, transform=None if facing_left else "translate(%d 0) scale(-1 1)" % w))
    return doc


def pointer():
    """The tutorial's pointing hand, tip at the middle of the top edge."""
    w, h = 64, 80
    doc = S.Svg(w, h)
    d = ("M28,8 Q28,2 33,2 Q38,2 38,8 V34 Q44,30 48,34 Q54,32 56,38 Q62,38 62,46 V60 Q62,76 44,78 "
         "H34 Q22,78 16,66 L6,48 Q4,42 10,40 Q14,40 18,46 L28,58 Z")
    doc.add(S.path(d, transform="translate(0 3)", fill=P.SHADOW, fill_opacity=P.SHADOW_OPACITY))
    doc.add(S.path(d, fill=P.CREAM, stroke=P.INK, stroke_width=3, stroke_linejoin="round"))
    doc.add(S.path("M38,34 V46 M48,34 V48 M56,38 V50", fill="none", stroke=P.INK_SOFT, stroke_width=2,
                   stroke_linecap="round"))
    return doc


def sprites():
    yield Sprite("spr_leaf", [leaf(c, t) for c, t in zip(LEAVES, (0, 20, -15, 35, -30))],
                 note="a falling leaf: five colours, one frame each (the dropper picks one)")
    yield Sprite("spr_frogsleep", [sleep_item(f) for f in range(4)],
                 note="sleep item: a sleepy sweet potato, animated at a quarter frame per frame")
    yield Sprite("spr_jewjew", [jewel(f) for f in range(4)], note="field jewel, animated at half speed; tap it")
    yield Sprite("spr_broom", [broom(f, True) for f in range(4)], note="broom moving left along y 415")
    yield Sprite("spr_broom2", [broom(f, False) for f in range(4)], note="broom moving right along y 415")
    for name, where in (("spr_object287", "(480, 320)"), ("spr_object288", "(480, 200)")):
        yield Sprite(name, pointer(), origin=(32, 0), note="tutorial pointer mark created at %s, tip there" % where)
