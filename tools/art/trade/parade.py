"""The falling figures of the level-up show (spr_warriorshow1 ... spr_mouse24show9): the
new level's boss and monsters as they look in the fight, drawn from the same
generators, with a few gold twinkles round them for the occasion.

A figure is created at y 224, grows from 0.1 to 1.1 and falls until it lands on the
ground bar; the game cycles its frames at half speed. So each figure keeps its
creature's own walking or flying cycle, its origin is the middle of its feet (the
bottom of the body) so it grows upwards and its box bottom meets the bar exactly
when it lands, and its box is the creature's body. The bosses come as figurines at
BOSS_SCALE, so a shower of them still leaves the rays and the sky in view."""

import math
import re

import bosses
import monsters
from palette import GOLD, tint
from svg import Svg, fmt, g, outline, path, sparkle_d

BOSS_SCALE = 0.36
MONSTER_SCALE = 0.6
PAD = 8              # room for the twinkles round the body

# figure sprite -> (boss kind or monster kind, is it a boss); the new level's row of the show
FIGURES = [
    ("warriorshow1", "warrior", True), ("fly1show1", "fly2", False),
    ("dragonshow2", "dragon", True), ("fly5show2", "fly5", False),
    ("reptileshow3", "reptile", True), ("fly6show3", "fly6", False),
    ("wizardshow4", "wizard", True), ("mousezshow4", "mousez", False), ("mouse2show4", "mouse2", False),
    ("mageshow5", "mage", True), ("mouse5show5", "mouse5", False), ("mouse6show5", "mouse6", False),
    ("bowmanshow6", "bowman", True), ("mouse8show6", "mouse8", False), ("mouse7zshow6", "mouse7z", False),
    ("paladinshow7", "paladin", True), ("mouse11show7", "mouse11", False), ("mouse12show7", "mouse12", False),
    ("mimicshow8", "mimic", True), ("mouse19zshow8", "mouse19z", False), ("mouse20show8", "mouse20", False),
    ("warrior2show9", "warrior2", True), ("mouse23show9", "mouse23", False), ("mouse24show9", "mouse24", False),
]

SVG_HEAD = re.compile(r"<svg\b[^>]*>\s*")
DEFS = re.compile(r"<defs>(.*?)</defs>", re.S)


def split(svg_text):
    """(defs, body) of a whole SVG document's text."""
    inner = SVG_HEAD.sub("", svg_text, count=1).replace("</svg>", "")
    defs = "".join(DEFS.findall(inner))
    return defs, DEFS.sub("", inner).strip()


def twinkles(frame, count, x0, y0, x1, y1):
    """Three small gold twinkles that take turns round the body as the frames go by."""
    parts = []
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    rx, ry = (x1 - x0) / 2.0 + 2, (y1 - y0) / 2.0 + 2
    for k in range(3):
        a = 2 * math.pi * (k / 3.0 + frame / float(count) / 3.0) - math.pi * 0.75
        grow = 0.6 + 0.4 * math.sin(math.pi * ((frame + 2 * k) % count) / float(count))
        r = (5.5 if k == 0 else 4) * grow
        d = sparkle_d(cx + rx * math.cos(a), cy + ry * math.sin(a), r)
        parts.append(path(d, tint(GOLD, 0.25)) + outline(d, 1.3))
    return "".join(parts)


class Figure:
    """Frames (defs, body) in picture pixels, the picture size, and body box of one creature."""

    def __init__(self, frames, size, box):
        self.frames, self.size, self.box = frames, size, box


def boss_figure(kind):
    boss = next(b for b in bosses.ALL if b.kind == kind)
    k = BOSS_SCALE
    w, h = boss.size
    fx, fy = boss.feet
    frames = []
    for i in range(boss.walk_frames):
        body = g(boss.design("i", i, shadow=False), "translate(%s %s) scale(%s)" % (fmt(fx * k), fmt(fy * k), fmt(k)))
        frames.append(("", body))
    x0, y0, x1, y1 = boss.box
    box = ((fx + x0) * k, (fy + y0) * k, (fx + x1) * k, (fy + y1) * k)
    return Figure(frames, (w * k, h * k), box)


def monster_figure(kind):
    row = next(r for r in monsters.MONSTERS if r["kind"] == kind)
    texts, size, _origin, box = monsters.draw(row)
    k = MONSTER_SCALE
    frames = [(defs, g(body, "scale(%s)" % fmt(k))) for defs, body in (split(t) for t in texts)]
    return Figure(frames, (size[0] * k, size[1] * k), tuple(v * k for v in box))


def figure_frames(fig):
    """The figure's frames on a canvas trimmed to its picture plus twinkle room; origin and box."""
    w, h = fig.size
    x0, y0, x1, y1 = fig.box
    left, top = PAD, PAD
    cw, ch = int(math.ceil(w + 2 * PAD)), int(math.ceil(h + 2 * PAD))
    docs = []
    for i, (defs, body) in enumerate(fig.frames):
        doc = Svg(cw, ch)
        if defs:
            doc.defs.append(defs)
        doc.add(g(body, "translate(%s %s)" % (fmt(left), fmt(top))))
        doc.add(twinkles(i, len(fig.frames), x0 + left, y0 + top, x1 + left, y1 + top))
        docs.append(doc)
    box = (round(x0 + left), round(y0 + top), round(x1 + left), round(y1 + top))
    origin = (round((x0 + x1) / 2.0 + left), box[3])
    return docs, origin, box


def sprites(writer):
    for stem, kind, is_boss in FIGURES:
        fig = boss_figure(kind) if is_boss else monster_figure(kind)
        docs, origin, box = figure_frames(fig)
        writer.sprite("spr_" + stem, "ranks", stem, docs, origin, box)
