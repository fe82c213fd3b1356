"""What the monsters wear and wield, each piece drawn at one layer of its monster's build.

Layers, in drawing order: back (auras, capes, stingers), tail, body (marks, armour, manes),
chest (fly horns and spikes, under the head), head (bands and helmets, under the near ear),
hat (crowns and horns, over the ear), hand (weapons and shields), paw (over the hand).
Points are in body units; the pose gives the moving anchors of the frame.
"""

import math

from svgdraw import INK, WHITE, GOLD, CORAL, CREAM, EARTH, EARTH_LIGHT, el, shade, tint
from beast import oval, bezier, tapered, turned

STEEL = "#C5CED8"
IRON = "#8A95A3"
DARK_STEEL = "#555A6A"
BONE = "#F2E6CC"
LEATHER = "#5A3C2C"
WOOD = "#B47C48"
CRIMSON = "#C8283C"
ROYAL = "#6A3FB0"


def on(name):
    def mark(fn):
        fn.layer = name
        return fn
    return mark


def layer(fig, doc, row, name, pose):
    for piece in row.get("gear", []):
        if piece.layer == name:
            piece(fig, doc, row, pose)


def glow_spot(fig, doc, x, y, r, colour, strength=0.9):
    """A soft round glow (behind an eye, an orb, a rune)."""
    fill = doc.radial(f"glow{len(doc.defs)}", [(0, colour, strength), (0.45, colour, strength / 2),
                                                (1, colour, 0)])
    cx, cy = fig.at.p(x, y)
    fig.detail(el("circle", cx=float(cx), cy=float(cy), r=float(r * fig.at.s), fill=fill))


def _toward(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy) or 1.0
    return dx / d, dy / d


def _along(p, u, k):
    return (p[0] + u[0] * k, p[1] + u[1] * k)


def blade(base, tip, width, point=0.78):
    """A straight two-edged blade from its base to its point."""
    ux, uy = _toward(base, tip)
    nx, ny = -uy, ux
    length = math.hypot(tip[0] - base[0], tip[1] - base[1])
    shoulder = _along(base, (ux, uy), length * point)
    w = width / 2
    return [(base[0] + nx * w, base[1] + ny * w), (shoulder[0] + nx * w, shoulder[1] + ny * w), tip,
            (shoulder[0] - nx * w, shoulder[1] - ny * w), (base[0] - nx * w, base[1] - ny * w)]


def tongue(x, y, w, h, lean=0.0):
    """A flame from its round foot at (x, y), rising h with its tip pushed sideways by lean."""
    return [(x - w / 2, y - h * 0.15), (x - w * 0.42 + lean * 0.3, y - h * 0.55), (x + lean, y - h),
            (x + w * 0.45 + lean * 0.4, y - h * 0.5), (x + w / 2, y - h * 0.12), (x + w * 0.25, y + w * 0.3),
            (x - w * 0.25, y + w * 0.3)]


def flame(fig, x, y, w, h, lean=0.0, colours=("#F5572E", "#FFB63C", "#FFF1A8")):
    fig.shape(tongue(x, y, w, h, lean), colours[0], lit=1.0, sheen=0)
    fig.flat(tongue(x, y + w * 0.05, w * 0.62, h * 0.68, lean * 0.7), colours[1])
    fig.flat(tongue(x, y + w * 0.08, w * 0.3, h * 0.36, lean * 0.4), colours[2])


def flicker(pose, k=1.0):
    return math.sin(2 * math.pi * pose["phase"] * 2) * k


def horn(fig, spine, w0, colour, rings=True):
    fig.shape(tapered(spine, w0, 0.6), colour, lit=0.88, sheen=0.6)
    if rings:
        n = len(spine)
        for i in (n // 4, n // 2, 3 * n // 4):
            (ax, ay), (bx, by) = spine[i - 1], spine[i + 1]
            ux, uy = _toward((ax, ay), (bx, by))
            x, y = spine[i]
            w = w0 * (1 - i / n) * 0.45
            fig.line([(x - uy * w, y + ux * w), (x + uy * w, y - ux * w)], shade(colour, 0.7), 1.2,
                     smooth=False)


def dome(hx, hy, top, front, back, low):
    """A helmet's bowl over the head: front and back edges at height low, crown at height top."""
    return [(hx - front, hy - low), (hx - front + 2, hy - (top + low) / 2 - 2), (hx - front * 0.45, hy - top + 1),
            (hx + back * 0.3, hy - top), (hx + back * 0.85, hy - (top + low) / 2), (hx + back, hy - low + 1)]


def brim(fig, hx, hy, colour, drop=0.0):
    """The band round a helmet's rim, following the skull."""
    d = drop
    rim = bezier((hx - 16, hy - 5 - d), (hx - 5, hy - 7 - d), (hx + 8, hy - 5 - d), (hx + 17, hy - 2 - d), 6)
    fig.shape(tapered(rim, 3.6, 3.6), colour, lit=1.0, sheen=0)


def plume(fig, pose, x, y, colour, width):
    """A crest from the top of a helmet, streaming back and bobbing with the stride."""
    f = flicker(pose, 1.2)
    spine = bezier((x, y), (x + 6, y - 13), (x + 20, y - 13 + f), (x + 28, y + f), 10)
    fig.shape(tapered(spine, width, width * 0.45), colour, lit=0.88, sheen=0.6)


def rivets(fig, points, colour):
    for x, y in points:
        fig.spot(x, y, 1.2, 1.2, colour)


def pole(fig, pose, down, up, width, colour):
    """A shaft held in the near hand: `down` and `up` are offsets of its ends from the hand."""
    hx, hy = pose["hand"]
    a, b = (hx + down[0], hy + down[1]), (hx + up[0], hy + up[1])
    fig.limb([a, b], width, colour, smooth=False)
    return a, b


def cape(fig, pose, colour, length=1.0):
    """A cloak from the shoulders, blowing back and rippling with the stride."""
    bob = pose["bob"]
    f = math.sin(2 * math.pi * pose["phase"]) * 2.5
    k = length
    pts = [(-6, -13 - bob), (8, -15 - bob), (20, -7 - bob), (27 * k + f * 0.4, 6 * k - bob),
           (30 * k + f, 18 * k - bob), (22 * k, 17 * k - f * 0.5 - bob), (14 * k, 22 * k - bob),
           (6, 16 - bob), (0, 2 - bob)]
    fig.shape(pts, colour, lit=0.84, sheen=0)
    fig.line([(14, -6 - bob), (20 * k + f * 0.5, 10 * k - bob), (21 * k, 17 * k - bob)], shade(colour, 0.7), 1.6)


def plate(fig, pose, colour, gem=None):
    """A breastplate over the chest and belly."""
    b = pose["bob"]
    pts = [(-11, -9 - b), (3, -13 - b), (13, -8 - b), (14, 7 - b), (6, 15 - b), (-8, 13 - b), (-13, 2 - b)]
    fig.shape(pts, colour, lit=0.86, sheen=1.0)
    fig.line([(-5, -11 - b), (-3, 1 - b), (1, 13 - b)], shade(colour, 0.7), 1.4)
    rivets(fig, [(-9, -7 - b), (11, -6 - b), (11, 6 - b), (-10, 8 - b)], shade(colour, 0.6))
    if gem:
        fig.ball(-2.5, -2 - b, 3.4, 3.4, gem, lit=0.8)


def piece(name, draw, *args, **kw):
    """A piece of gear that is one of the shared drawings in its own colours."""
    @on(name)
    def wear(fig, doc, row, pose):
        draw(fig, pose, *args, **kw)
    return wear


def fly_body_axis(pose, d):
    """A point d units along the abdomen's long axis from its middle."""
    a = math.radians(16)
    return (15 + math.cos(a) * d, 3 + pose["bob"] + math.sin(a) * d)


def abdomen_bands(fig, pose, colour, places, width):
    for d in places:
        x, y = fly_body_axis(pose, d)
        h = 10.5 * math.sqrt(max(0.0, 1 - (d / 15) ** 2)) * 0.9
        fig.spot(x, y, width, h, colour, rot=16)


# ---- flies -------------------------------------------------------------------------------

@on("back")
def aura(fig, doc, row, pose):
    """A pulsing glow round the fiercest: drawn behind the whole silhouette."""
    r = 44 * (1 + 0.05 * math.sin(2 * math.pi * pose["phase"]))
    c = row["aura"]
    fill = doc.radial(f"aura{len(doc.defs)}", [(0, c, 0.55), (0.5, c, 0.28), (1, c, 0)])
    x, y = pose["centre"]
    cx, cy = fig.at.p(x, y)
    fig._note([(cx - r * fig.at.s, cy - r * fig.at.s), (cx + r * fig.at.s, cy + r * fig.at.s)], 0)
    doc.add(el("circle", cx=float(cx), cy=float(cy), r=float(r * fig.at.s), fill=fill))


@on("body")
def fly_stripes(fig, doc, row, pose):
    abdomen_bands(fig, pose, shade(row.get("abdomen", row["fur"]), 0.72), (-1, 6), 2.0)


@on("chest")
def fly_sheen(fig, doc, row, pose):
    """The oil-slick shine of a blue-bottle."""
    b = pose["bob"]
    fig.spot(12, -2 + b, 8, 2.2, WHITE, rot=16, opacity=0.45)
    fig.spot(-3, -6 + b, 4.5, 2, WHITE, rot=-30, opacity=0.45)


@on("body")
def wasp_bands(fig, doc, row, pose):
    abdomen_bands(fig, pose, row["fur"], (-5, 2.5, 10), 2.4)


@on("back")
def stinger(fig, doc, row, pose):
    x, y = fly_body_axis(pose, 13)
    fig.shape([(x - 1, y - 3), (x + 10, y + 5.5), (x - 1.5, y + 2.5)], row["fur"], lit=1.0, sheen=0, smooth=False)


@on("body")
def armour_bands(fig, doc, row, pose):
    dark = shade(row["abdomen"], 0.62)
    for d in (-4, 3, 10):
        x, y = fly_body_axis(pose, d)
        h = 10.5 * math.sqrt(max(0.0, 1 - (d / 15) ** 2)) * 0.85
        a = math.radians(16)
        nx, ny = -math.sin(a), math.cos(a)
        fig.line([(x - nx * h, y - ny * h), (x + 2, y + 0.6), (x + nx * h, y + ny * h)], dark, 1.8)


@on("body")
def back_spikes(fig, doc, row, pose):
    b = pose["bob"]
    for deg, k in ((-140, 0.8), (-105, 1.0), (-70, 0.85)):
        a = math.radians(deg)
        bx, by = -1 + math.cos(a) * 8, -1 + b + math.sin(a) * 8
        tip = (-1 + math.cos(a + 0.35) * 19 * k, -1 + b + math.sin(a + 0.35) * 19 * k)
        side = (math.cos(a + math.pi / 2) * 3.2, math.sin(a + math.pi / 2) * 3.2)
        fig.shape([(bx - side[0], by - side[1]), tip, (bx + side[0], by + side[1])], "#3B1E52",
                  lit=0.9, sheen=0, smooth=False)


@on("chest")
def fly_horns(fig, doc, row, pose):
    b = pose["bob"]
    horn(fig, bezier((-10, -6 + b), (-11, -13 + b), (-14, -19 + b), (-18, -21 + b)), 4.4, shade(BONE, 0.8), False)
    horn(fig, bezier((-15, -6 + b), (-17, -13 + b), (-22, -18 + b), (-27, -18 + b)), 5.2, BONE)


# ---- scurrying mice ----------------------------------------------------------------------

@on("hat")
def bandana(fig, doc, row, pose):
    hx, hy = pose["head"]
    f = flicker(pose, 1.6)
    for tip, w in (((hx + 27, hy - 9 + f), 4.6), ((hx + 25, hy - 1 - f), 4.0)):
        spine = bezier((hx + 13, hy - 6), (hx + 17, hy - 7), (tip[0] - 5, tip[1]), tip, 8)
        fig.shape(tapered(spine, w, w * 0.7), shade(CORAL, 0.88), lit=1.0, sheen=0)
    band = bezier((hx - 14, hy - 8), (hx - 8, hy - 17), (hx + 6, hy - 18), (hx + 15, hy - 6), 10)
    fig.shape(tapered(band, 7.5, 7.5), CORAL, lit=0.88, sheen=0.7)
    for i in (2, 5, 8):
        x, y = band[i]
        fig.spot(x, y, 1.4, 1.4, CREAM)
    fig.ball(hx + 14, hy - 5.5, 3.4, 3.2, shade(CORAL, 0.9), lit=0.9, sheen=0)


@on("hand")
def eyepatch(fig, doc, row, pose):
    hx, hy = pose["head"]
    fig.line([(hx - 17, hy - 9), (hx - 6, hy - 13), (hx + 8, hy - 10), (hx + 14, hy - 2)], INK, 2.4)
    fig.ball(hx - 8.5, hy - 3.5, 5.4, 5.2, "#3A3440", lit=0.86, sheen=0.8)


@on("hand")
def mouth_dagger(fig, doc, row, pose):
    """Carried crosswise in the teeth, like a pirate."""
    hx, hy = pose["head"]
    y = hy + 10.5
    fig.shape(blade((hx - 23, y), (hx - 44, y - 3), 4.6, 0.8), STEEL, lit=0.8, sheen=0, smooth=False)
    fig.line([(hx - 25, y - 0.6), (hx - 39, y - 2.4)], WHITE, 1.3, smooth=False, opacity=0.8)
    fig.limb([(hx - 20, y + 0.3), (hx - 11, y + 1.2)], 3.4, LEATHER, smooth=False)
    fig.ball(hx - 22, y, 1.6, 4.2, GOLD, rot=-8, lit=0.9, sheen=0)
    fig.ball(hx - 10.5, y + 1.2, 2.2, 2.2, GOLD, lit=0.9, sheen=0)


@on("hat")
def pot_helmet(fig, doc, row, pose):
    """A dented cooking pot worn as a helmet, handle sticking out behind."""
    hx, hy = pose["head"]
    copper = "#C98046"
    fig.limb([(hx + 11, hy - 14), (hx + 22, hy - 19)], 3.2, shade(copper, 0.7), smooth=False)
    fig.shape(dome(hx + 1, hy, 24, 14, 14, 10), copper, lit=0.86)
    fig.shape(oval(hx + 1, hy - 10, 16.5, 3, rot=-4), shade(copper, 0.85), lit=1.0, sheen=0)
    fig.line([(hx - 4, hy - 21), (hx - 1, hy - 18), (hx + 3, hy - 19.5)], shade(copper, 0.6), 1.4)


@on("hand")
def spiked_collar_small(fig, doc, row, pose):
    hx, hy = pose["head"]
    cx, cy = hx + 12, hy + 5
    for k in (-0.7, 0.0, 0.7):
        a = k - 0.2
        bx, by = cx + math.sin(a) * 3, cy + math.cos(a) * -9 * k
        fig.shape([(bx, by - 2.6), (bx + 8, by + k * 2), (bx, by + 2.6)], STEEL, lit=0.9, sheen=0, smooth=False)
    fig.shape(oval(cx, cy, 4, 10.5, rot=14), LEATHER, lit=0.9, sheen=0)
    rivets(fig, [(cx - 0.3 + 2.5 * k, cy + 7 * k) for k in (-0.8, 0, 0.8)], STEEL)


# ---- marching rats -----------------------------------------------------------------------

@on("head")
def iron_helmet(fig, doc, row, pose):
    hx, hy = pose["head"]
    fig.shape(dome(hx + 1, hy, 19, 15, 15.5, 5), STEEL, lit=0.86)
    brim(fig, hx, hy, IRON)
    fig.shape([(hx - 12.5, hy - 7), (hx - 15, hy + 2), (hx - 12.5, hy + 3), (hx - 10, hy - 6)], IRON, lit=1.0,
              sheen=0, smooth=False)
    rivets(fig, [(hx - 6, hy - 6), (hx + 2, hy - 5.6), (hx + 10, hy - 4.2)], shade(IRON, 0.6))


@on("hand")
def round_shield(fig, doc, row, pose):
    hx, hy = pose["hand"]
    cx, cy = hx - 2, hy - 2
    pose["hide_hand"] = True
    fig.ball(cx, cy, 13, 16.5, IRON, lit=0.9, sheen=0, body=False)
    fig.ball(cx - 0.5, cy, 10.5, 14, EARTH_LIGHT, lit=0.88, sheen=0.8)
    for dx in (-4, 3.5):
        fig.line([(cx + dx, cy - 13 + abs(dx) * 0.4), (cx + dx, cy + 13 - abs(dx) * 0.4)], shade(EARTH_LIGHT, 0.7), 1.3,
                 smooth=False)
    fig.flat(tapered([(cx - 9, cy + 8), (cx + 8, cy - 9)], 4.5, 4.5), CORAL, smooth=False)
    fig.ball(cx - 0.5, cy, 4.2, 4.6, STEEL, lit=0.8)
    rivets(fig, [(cx - 0.5 + math.cos(a) * 12, cy + math.sin(a) * 15.3) for a in (0.6, 2.2, 3.8, 5.4)],
           shade(IRON, 0.6))


@on("head")
def plumed_helmet(fig, doc, row, pose):
    hx, hy = pose["head"]
    plume(fig, pose, hx - 2, hy - 17, CORAL, 7.5)
    fig.shape(dome(hx + 1, hy, 19.5, 15, 15, 6), STEEL, lit=0.86)
    brim(fig, hx, hy, IRON, 1)
    fig.ball(hx - 1, hy - 18, 2.6, 2.6, GOLD, lit=0.9, sheen=0)


@on("hand")
def spear(fig, doc, row, pose):
    a, tip_base = pole(fig, pose, (22, 9), (-30, -12), 3.2, WOOD)
    u = _toward(a, tip_base)
    fig.shape(blade(_along(tip_base, u, -2), _along(tip_base, u, 13), 6.5, 0.55), STEEL, lit=0.85, sheen=0,
              smooth=False)
    fig.ball(tip_base[0] + 1, tip_base[1] + 0.5, 2.4, 2.4, CORAL, lit=0.9, sheen=0)


@on("head")
def horned_helmet(fig, doc, row, pose):
    hx, hy = pose["head"]
    horn(fig, bezier((hx + 9, hy - 12), (hx + 14, hy - 20), (hx + 14, hy - 27), (hx + 10, hy - 32)), 5.2,
         shade(BONE, 0.82), False)
    fig.shape(dome(hx + 1, hy, 18.5, 15, 15.5, 5), IRON, lit=0.86)
    brim(fig, hx, hy, GOLD)
    horn(fig, bezier((hx - 7, hy - 13), (hx - 13, hy - 19), (hx - 15, hy - 27), (hx - 11, hy - 33)), 6, BONE)


@on("hand")
def battle_axe(fig, doc, row, pose):
    a, top = pole(fig, pose, (6, 12), (-10, -30), 3.4, WOOD)
    x, y = top[0] + 0.5, top[1] + 5
    head = [(x + 1, y - 5), (x - 7, y - 10), (x - 15, y - 8), (x - 13, y + 1), (x - 15, y + 10), (x - 7, y + 12),
            (x + 1, y + 6)]
    fig.shape(head, STEEL, lit=0.84, sheen=0.8)
    fig.line([(x - 12, y - 6), (x - 10.5, y + 1), (x - 12, y + 9)], WHITE, 1.4, opacity=0.75)
    fig.shape([(x + 1, y - 2.5), (x + 8, y + 0.5), (x + 1, y + 3)], IRON, lit=1.0, sheen=0, smooth=False)
    fig.ball(x, y + 0.5, 2.2, 2.2, GOLD, lit=0.9, sheen=0)


@on("head")
def knight_helm(fig, doc, row, pose):
    """A closed helm: the rat's eye burns through the visor slit."""
    hx, hy = pose["head"]
    plume(fig, pose, hx + 2, hy - 18, CRIMSON, 6.5)
    helm = [(hx - 18, hy + 4), (hx - 17, hy - 8), (hx - 10, hy - 17), (hx + 2, hy - 20), (hx + 12, hy - 15),
            (hx + 16, hy - 4), (hx + 14, hy + 8), (hx + 4, hy + 12), (hx - 9, hy + 10)]
    fig.shape(helm, DARK_STEEL, lit=0.86)
    fig.flat([(hx - 18, hy - 5.5), (hx - 2, hy - 6.5), (hx - 2, hy - 1.5), (hx - 18, hy - 0.5)], INK)
    for x in (hx - 12, hx - 7):
        fig.line([(x, hy + 2), (x, hy + 7)], INK, 1.6, smooth=False)
    glow_spot(fig, doc, hx - 9, hy - 3.5, 8, row["eye_glow"])
    fig.spot(hx - 9, hy - 3.5, 3.2, 1.6, tint(row["eye_glow"], 0.4))
    rivets(fig, [(hx + 8, hy - 10), (hx + 10, hy + 2), (hx - 4, hy - 12)], shade(DARK_STEEL, 0.6))


@on("hand")
def pauldron(fig, doc, row, pose):
    sx, sy = pose["shoulder"]
    colour = row.get("plate", DARK_STEEL)
    fig.ball(sx + 1, sy - 1, 8, 6, colour, rot=-10, lit=0.86)
    fig.line([(sx - 5, sy + 1), (sx + 1, sy + 3), (sx + 7, sy + 1.5)], shade(colour, 0.65), 1.4)


@on("hand")
def sword(fig, doc, row, pose):
    hx, hy = pose["hand"]
    # held out in front, point first, so it never hides the face
    fig.limb([(hx + 5, hy + 1.5), (hx - 2, hy - 0.5)], 3.2, LEATHER, smooth=False)
    base, tip = (hx - 4, hy - 1), (hx - 35, hy - 13)
    fig.shape(blade(base, tip, 6, 0.85), STEEL, lit=0.85, sheen=0, smooth=False)
    fig.line([_along(base, _toward(base, tip), 3), _along(base, _toward(base, tip), 24)], shade(STEEL, 0.7), 1.3,
             smooth=False)
    fig.shape(tapered([(hx - 5, hy - 7), (hx - 2, hy + 5)], 3.2, 3.2), GOLD, lit=1.0, sheen=0, smooth=False)
    fig.ball(hx + 6, hy + 2, 2.2, 2.2, GOLD, lit=0.9, sheen=0)


@on("body")
def spiked_collar(fig, doc, row, pose):
    x, y = pose["neck"]
    for i in range(5):
        t = -0.9 + i * 0.45
        bx, by = x + math.sin(t) * 12.5, y + math.cos(t) * 3.2 + 0.5
        fig.shape([(bx - 2.4, by), (bx + math.sin(t) * 4, by + 6.5), (bx + 2.4, by)], STEEL, lit=0.9, sheen=0,
                  smooth=False)
    fig.shape(oval(x, y, 14, 3.8, rot=-8), LEATHER, lit=0.9, sheen=0)
    rivets(fig, [(x - 8, y + 1), (x, y), (x + 8, y - 1)], STEEL)


@on("hat")
def demon_horns(fig, doc, row, pose):
    hx, hy = pose["head"]
    dark = row.get("horn", "#3E2E33")
    horn(fig, bezier((hx + 9, hy - 13), (hx + 13, hy - 26), (hx + 5, hy - 34), (hx - 2, hy - 31)), 6.2,
         shade(dark, 0.8), False)
    horn(fig, bezier((hx - 3, hy - 12), (hx - 6, hy - 25), (hx - 16, hy - 29), (hx - 21, hy - 22)), 7.2, dark)


@on("paw")
def claws(fig, doc, row, pose):
    hx, hy = pose["hand"]
    for k in (-1, 0, 1):
        y = hy + k * 2.2
        fig.shape([(hx - 3, y - 1.2), (hx - 10, y + 0.5 + k * 1.2), (hx - 3, y + 1.3)], BONE, lit=1.0, sheen=0,
                  smooth=False)


@on("tail")
def flame_tail(fig, doc, row, pose):
    x, y = pose["tail"]
    flame(fig, x, y + 2, 9, 17, lean=flicker(pose, 2.5) + 2)


@on("body")
def flame_mane(fig, doc, row, pose):
    """Fire running down the back, from the nape to the hips."""
    b = pose["bob"]
    f = flicker(pose, 1.8)
    for x, y, w, h, lean in ((15, 9, 8, 13, 6), (14, -1, 10, 17, 6), (10, -10, 10, 18, 5)):
        flame(fig, x, y - b, w, h, lean + f)


@on("hand")
def trident(fig, doc, row, pose):
    """Levelled at the mine, prongs first."""
    iron = "#5E6373"
    a, top = pole(fig, pose, (17, 7), (-22, -9), 3.2, iron)
    x, y = top
    deg = math.degrees(math.atan2(top[1] - a[1], top[0] - a[0])) + 90
    head = [(x - 7, y + 1), (x - 8.5, y - 9), (x - 6, y - 5), (x - 4.5, y - 1), (x + 4.5, y - 1), (x + 6, y - 5),
            (x + 8.5, y - 9), (x + 7, y + 1), (x + 2, y + 4), (x - 2, y + 4)]
    fig.shape(turned(head, deg, x, y), iron, lit=0.9, sheen=0, smooth=False)
    fig.shape(turned(blade((x, y - 1), (x - 0.5, y - 14), 4.2, 0.6), deg, x, y), iron, lit=0.9, sheen=0,
              smooth=False)
    fig.ball(x, y, 3.2, 2, GOLD, rot=deg, lit=0.9, sheen=0)


@on("body")
def runes(fig, doc, row, pose):
    b = pose["bob"]
    c = row["eye_glow"]
    glow_spot(fig, doc, -1, 6 - b, 13, c, 0.6)
    for pts in (((-5, 1), (-2, -2), (1, 1)), ((-6, 7), (-1, 5), (1, 10)), ((-3, 12), (1, 14))):
        fig.line([(x, y - b) for x, y in pts], tint(c, 0.3), 1.8, smooth=False)


def _crown(fig, hx, hy, spikes, colour, height, gems):
    base = [(hx - 11, hy - 12), (hx + 8, hy - 16)]
    pts = [base[0]]
    n = spikes
    for i in range(n):
        t = (i + 0.5) / n
        bx = base[0][0] + (base[1][0] - base[0][0]) * t
        by = base[0][1] + (base[1][1] - base[0][1]) * t
        pts.append((bx - 19 / n * 0.5 + 0.6, by - 3))
        pts.append((bx - 0.8, by - height))
        pts.append((bx + 19 / n * 0.5 - 0.6, by - 3))
    pts.append(base[1])
    pts += [(hx + 8.5, hy - 11.5), (hx - 10.5, hy - 7.5)]
    fig.shape(pts, colour, lit=0.88, sheen=0.7, smooth=False)
    fig.flat([(hx - 10.8, hy - 11), (hx + 8.2, hy - 15), (hx + 8.4, hy - 12.2), (hx - 10.6, hy - 8.2)],
             shade(colour, 0.82), smooth=False)
    for i, g in enumerate(gems):
        t = (i + 0.5) / len(gems)
        fig.ball(hx - 10.6 + 19 * t, hy - 9.8 - 4 * t, 1.7, 1.7, g, lit=0.8, sheen=0)


@on("hat")
def crown(fig, doc, row, pose):
    hx, hy = pose["head"]
    _crown(fig, hx, hy, 3, GOLD, 10, ["#2F6BE0", CRIMSON, "#22B35E"])


@on("hand")
def orb_staff(fig, doc, row, pose):
    a, top = pole(fig, pose, (9, 14), (-16, -28), 3.4, "#4A3422")
    x, y = top[0], top[1] - 5
    c = row["eye_glow"]
    glow_spot(fig, doc, x, y, 14 * (1 + 0.1 * flicker(pose)), c, 0.8)
    for dx in (-4.5, 4.5):
        fig.limb([(x + dx * 0.3, y + 6), (x + dx, y + 1), (x + dx * 0.7, y - 4)], 1.6, GOLD)
    fig.ball(x, y, 5.2, 5.2, tint(c, 0.2), lit=0.8)
    fig.glint(x - 1.8, y - 1.8, 1.4)


@on("hand")
def great_sword(fig, doc, row, pose):
    """A broad blade with a burning edge, levelled at the mine."""
    hx, hy = pose["hand"]
    fig.limb([(hx + 7, hy + 2), (hx - 2, hy - 0.5)], 3.6, LEATHER, smooth=False)
    base, tip = (hx - 5, hy - 1.5), (hx - 44, hy - 19)
    u = _toward(base, tip)
    glow_spot(fig, doc, *_along(base, u, 22), 17, "#FF6A3A", 0.5)
    fig.shape(blade(base, tip, 9.5, 0.82), "#D6DDE6", lit=0.85, sheen=0, smooth=False)
    fig.shape(blade(_along(base, u, 3), _along(tip, u, -5), 3.4, 0.85), "#FF7A3C", lit=1.0, sheen=0, smooth=False)
    fig.shape(tapered([(hx - 7, hy - 9.5), (hx - 3, hy + 6.5)], 3.8, 3.8), GOLD, lit=1.0, sheen=0, smooth=False)
    fig.ball(hx + 7.5, hy + 2.5, 2.6, 2.6, CRIMSON, lit=0.8, sheen=0)


breastplate = piece("body", plate, STEEL)
iron_plate = piece("body", plate, IRON, gem=GOLD)
dark_plate = piece("body", plate, DARK_STEEL, gem=CRIMSON)
gold_plate = piece("body", plate, GOLD, gem=CRIMSON)
fur_cape = piece("back", cape, EARTH, 0.9)
red_cape = piece("back", cape, CRIMSON, 1.1)
royal_cape = piece("back", cape, ROYAL, 1.1)
