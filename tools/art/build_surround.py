"""Draws the surround of every picture that fills the view (the rooms' backdrops, the title's pictures,
the full-screen overlays) or runs along its whole width (the ground bar, the currency bar), into
assets/sprites/surround/, and registers them in assets/manifest/surround.json.

A window of another shape than the view's 16:9 shows the view whole and the room goes on around it: on
the sides of a wide window (phones at 19.5:9 to 21:9, ultrawide monitors), above and below a tall one
(tablets at 4:3, portrait). Each side's picture continues its picture from the edge outwards: the picture's
own edge band, mirrored at the edge so every line meets its other half, with the art's own additions
(a tree line where monsters walk in, the store's pillars). Top and bottom pictures fade into a plain
colour that the game goes on with as far as the window reaches; a side without a colour is repeated
outwards by the game, mirrored every other time. Run after the other build_*.py: it reads their pictures."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from palette import INK, FROG, FROG_DARK, LIME, SKY_LIGHT, EARTH, EARTH_LIGHT, CREAM, mix, shade  # noqa: E402
from svg import Svg, path, rrect_d, stroke_attrs  # noqa: E402

OUT = asset("sprites", "surround")
MANIFEST = asset("manifest", "surround.json")
SIDE = 240   # a side's picture: a 21:9 window shows 150 of it, wider ones the repeats
EDGE = 240   # a top or bottom picture: a 4:3 window shows 90 of it, a portrait one the colour past it


def read(rel):
    """The <defs> and the drawing of a generated picture, and its size."""
    with open(asset(rel), encoding="utf-8") as f:
        src = f.read()
    head = re.search(r"<svg\b[^>]*>", src)
    w = int(re.search(r'\bwidth="(\d+)"', head.group(0)).group(1))
    h = int(re.search(r'\bheight="(\d+)"', head.group(0)).group(1))
    body = src[head.end():src.rindex("</svg>")]
    # Its gradients keep apart from the ones drawn over it.
    body = re.sub(r'id="([^"]+)"', r'id="base_\1"', body).replace("url(#", "url(#base_")
    return body, w, h


def mirrored(body, w, h, side, size):
    """The picture's band along one edge, mirrored at that edge, as a picture of its own."""
    if side == "left":
        return Svg(size, h), "translate(%d,0) scale(-1,1)" % size
    if side == "right":
        return Svg(size, h), "translate(%d,0) scale(-1,1)" % w
    if side == "top":
        return Svg(w, size), "translate(0,%d) scale(1,-1)" % size
    return Svg(w, size), "translate(0,%d) scale(1,-1)" % h


def fade(doc, side, colour, keep, opacity=1.0, length=90):
    """From `keep` pixels away from the picture's edge on, the piece turns into the plain colour over
    `length` pixels."""
    if side == "top":
        grad = doc.linear([(0, colour, opacity), (1, colour, 0)], 0, doc.h - keep - length, 0, doc.h - keep)
    elif side == "bottom":
        grad = doc.linear([(0, colour, 0), (1, colour, opacity)], 0, keep, 0, keep + length)
    elif side == "left":
        grad = doc.linear([(0, colour, opacity), (1, colour, 0)], doc.w - keep - length, 0, doc.w - keep, 0)
    else:
        grad = doc.linear([(0, colour, 0), (1, colour, opacity)], keep, 0, keep + length, 0)
    doc.add(path("M0 0H%dV%dH0Z" % (doc.w, doc.h), grad))


def tree_line(w, h):
    """Where the monsters walk in at the field's right edge: a stand of trees on the meadow, so they come
    out from behind it."""
    parts = []
    for x, base, tall, seed, leaf in ((64, 470, 200, 5, mix(FROG, FROG_DARK, 0.35)), (150, 468, 230, 7, FROG),
                                      (26, 492, 170, 9, mix(FROG, LIME, 0.2)), (110, 500, 150, 11, mix(FROG, FROG_DARK, 0.15)),
                                      (200, 496, 180, 13, mix(FROG, LIME, 0.1))):
        parts.append(fig.tree(x, base, tall, 2.5, INK, leaf, seed=seed))
    for x, base, bw, seed in ((18, 486, 70, 21), (90, 488, 84, 22), (170, 486, 80, 23)):
        parts.append(fig.bush(x, base, bw, 2.5, INK, mix(FROG, FROG_DARK, 0.25), seed=seed))
    return "".join(parts)


def pillar(x, w, h, wood=EARTH):
    """A wooden post framing the room's wall at its edge."""
    d = rrect_d(x, -10, w, h + 20, 6)
    return (path(d, wood) + path(rrect_d(x + w * 0.62, -10, w * 0.3, h + 20, 4), shade(wood, 0.2)) +
            path(rrect_d(x + 5, -10, 5, h + 20, 2), mix(wood, CREAM, 0.35)) + path(d, "none", **stroke_attrs(3)))


def rail(w):
    """The currency bar's plates end at the view; past them the bar goes on as a rail to lean on."""
    return (path(rrect_d(-20, 20, w + 40, 18, 9), EARTH_LIGHT) + path(rrect_d(-20, 30, w + 40, 8, 4), shade(EARTH_LIGHT, 0.2)) +
            path(rrect_d(-20, 20, w + 40, 18, 9), "none", **stroke_attrs(2)))


def sky_over(x, y, w, h):
    """Paints over part of the picture with its own sky (its first gradient), before it is mirrored: a
    title plaque or a board has no other half beyond the view."""
    return lambda: path(rrect_d(x, y, w, h, 0), "url(#base_lg1)")


def set_scenery():
    """The settings' sky and hills without the board: what the settings room is beyond the view."""
    return (sky_over(0, 0, 960, 540)() +
            fig.hill_band(960, 520, [(120, 470), (360, 488), (600, 466), (840, 484), (960, 470)],
                          mix(LIME, SKY_LIGHT, 0.45), 2, fig.SOFT_INK) +
            fig.cloud(120, 400, 70) + fig.cloud(880, 250, 80) + fig.cloud(60, 180, 60))


def google_scenery():
    """The ranking page's night without its podium, which stands once, inside the view."""
    return (sky_over(690, 360, 270, 180)() +
            fig.hill_band(960, 540, [(100, 470), (300, 486), (520, 462), (760, 482), (960, 466)],
                          mix(FROG_DARK, "#1F2D5C", 0.45), 2, mix(INK, "#1F2D5C", 0.5)))


# name: (its picture, frames, what each side gets). A side is (size, beyond colour or None to repeat,
# how far the picture is kept before it fades into the colour, extra drawing or None, and what is painted
# over the picture before it is mirrored, or None).
TOP_SKY = "#74C3EC"
PICTURES = {
    "spr_back_korea": ("sprites/field/back_korea.svg", 1, {
        "left": (SIDE, None, 0, None),
        "right": (SIDE, None, 0, tree_line),
        "top": (EDGE, TOP_SKY, 40, None),
        "bottom": (EDGE, "#5A3A26", 0, None)}),
    "spr_back_trade": ("sprites/shell/back_trade.svg", 1, {
        "left": (SIDE, None, 0, None, sky_over(0, 0, 250, 100)), "right": (SIDE, None, 0, None),
        "top": (EDGE, "#4B3C8C", 40, None, sky_over(0, 0, 250, 100)), "bottom": (EDGE, "#3C2A20", 0, None)}),
    "spr_back_store": ("sprites/store/back_store.svg", 1, {
        "left": (SIDE, None, 0, lambda w, h: pillar(w - 34, 34, h)),
        "right": (SIDE, None, 0, lambda w, h: pillar(0, 34, h)),
        "top": (EDGE, "#B8875E", 60, None), "bottom": (EDGE, "#5A3A26", 0, None)}),
    "spr_back_book": ("sprites/shell/back_book.svg", 1, {
        "left": (SIDE, None, 0, lambda w, h: pillar(w - 34, 34, h)),
        "right": (SIDE, None, 0, lambda w, h: pillar(0, 34, h)),
        "top": (EDGE, "#E6C99A", 10, None), "bottom": (EDGE, "#5A3A26", 0, None)}),
    "spr_back_google": ("sprites/shell/back_google.svg", 1, {
        "left": (SIDE, None, 0, None, sky_over(0, 0, 250, 100)), "right": (SIDE, None, 0, None, google_scenery),
        "top": (EDGE, "#1B2852", 60, None, sky_over(0, 0, 250, 100)), "bottom": (EDGE, "#275945", 20, None, google_scenery)}),
    "spr_back_set": ("sprites/shell/back_set.svg", 1, {
        "left": (SIDE, None, 0, None, set_scenery), "right": (SIDE, None, 0, None, set_scenery),
        "top": (EDGE, "#9ED9F5", 40, None, set_scenery), "bottom": (EDGE, "#BDE8A5", 20, None, set_scenery)}),
    "spr_frogback": ("sprites/title/frogback.svg", 1, {
        # The mine stands near the right edge: only the pond and reeds past it go on, repeated.
        "left": (SIDE, None, 0, None), "right": (40, None, 0, None),
        "top": (EDGE, TOP_SKY, 40, None), "bottom": (EDGE, "#5A9FD0", 20, None)}),
    "spr_logo": ("sprites/title/logo.svg", 1, {
        "left": (SIDE, None, 0, None), "right": (SIDE, None, 0, None),
        "top": (EDGE, "#F9F5DA", 20, None), "bottom": (EDGE, "#F7F4D6", 20, None)}),
    "spr_startalarmback": ("sprites/title/startalarmback.svg", 1, {
        "left": (SIDE, None, 0, None), "right": (SIDE, None, 0, None),
        "top": (EDGE, "#2F792F", 40, None), "bottom": (EDGE, "#307A30", 40, None)}),
    # The relaxation's night: its stars go on past the moon at the sides, its plain veil above and below
    # (its words stand near the bottom edge, its moon near the top).
    "spr_asmr": ("sprites/hud/asmr.svg", 1, {
        "left": (80, None, 0, None), "right": (80, None, 0, None)}),
    # The party's veil: its own sparkles go on, repeated, as far as the window reaches.
    "spr_bulbback": ("sprites/hud/bulbback.svg", 1, {
        "left": (SIDE, None, 0, None), "right": (SIDE, None, 0, None),
        "top": (EDGE, None, 0, None), "bottom": (EDGE, None, 0, None)}),
    "spr_storebarunder": ("sprites/field/storebarunder_{}.svg", 5, {
        "left": (SIDE, None, 0, None), "right": (SIDE, None, 0, None),
        "bottom": (54, "#5A3A26", 6, None)}),
    "spr_moneybar": ("sprites/field/moneybar.svg", 1, {
        "left": (SIDE, None, 0, "rail"), "right": (SIDE, None, 0, "rail")}),
}
# Pictures that go on as a plain veil of their edge's colour: the flashes over the field (their coloured
# rim), and the relaxation's night above and below.
VEILS = {
    "spr_asmr": {"beyond_top": "#121C37D8", "beyond_bottom": "#2D3D64D1"},
}
FLASHES = {
    "spr_mineexplodeend": "#EF5F4C99",
    "spr_startback": "#FF993B99",
}


def hex_opacity(c):
    return (c[:7], int(c[7:9], 16) / 255.0) if len(c) == 9 else (c, 1.0)


def piece(rel, side, size, beyond, keep, extra, cover=None):
    body, w, h = read(rel)
    doc, transform = mirrored(body, w, h, side, size)
    if extra == "rail":
        # The currency bar's own band is its plates: past the view it is a rail, not mirrored plates.
        doc.add(rail(doc.w))
        return doc
    doc.add('<g transform="%s">%s%s</g>' % (transform, body, cover() if cover else ""))
    if beyond:
        colour, opacity = hex_opacity(beyond)
        fade(doc, side, colour, keep, opacity, min(90, size - keep))
    if extra:
        doc.add(extra(doc.w, doc.h))
    return doc


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".svg"):
            os.remove(os.path.join(OUT, f))
    sprites, surrounds = {}, {}
    for name, (rel, count, sides) in sorted(PICTURES.items()):
        named = {}
        for side, row in sides.items():
            size, beyond, keep, extra = row[:4]
            cover = row[4] if len(row) > 4 else None
            stem = "%s_%s" % (name[len("spr_"):], side)
            files = []
            for i in range(count):
                frame_rel = rel.replace("{}", str(i))
                fn = os.path.join(OUT, "%s_%d.svg" % (stem, i) if count > 1 else stem + ".svg")
                doc = piece(frame_rel, side, size, beyond, keep, extra, cover)
                doc.save(fn)
                files.append(fn)
                size_wh = (doc.w, doc.h)
            if count > 1:
                sprites["spr_" + stem] = entry(os.path.join(OUT, stem + "_{}.svg"), size_wh, count=count)
            else:
                sprites["spr_" + stem] = entry(files, size_wh)
            named[side] = "spr_" + stem
            if beyond:
                named["beyond_" + side] = beyond
        surrounds[name] = named
    for name, colour in FLASHES.items():
        surrounds[name] = {"beyond_" + s: colour for s in ("left", "right", "top", "bottom")}
    for name, colours in VEILS.items():
        surrounds[name].update(colours)
    write_manifest(MANIFEST, sprites)
    # The surrounds themselves, by the name of the picture they go round.
    import json
    with open(MANIFEST, encoding="utf-8") as f:
        doc = json.load(f)
    text = open(MANIFEST, encoding="utf-8").read().rstrip()
    assert text.endswith("}")
    lines = ['  "surrounds": {']
    names = sorted(surrounds)
    for i, n in enumerate(names):
        lines.append('    "%s": %s%s' % (n, json.dumps(surrounds[n], separators=(", ", ": ")), "," if i < len(names) - 1 else ""))
    lines.append("  }")
    text = text[:-1].rstrip() + ",\n" + "\n".join(lines) + "\n}\n"
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %d surround pictures for %d pictures" % (len(sprites), len(surrounds)))


if __name__ == "__main__":
    main()
