"""Draws the main field's remaining pictures into assets/sprites/hud/ and registers them
in assets/manifest/hud.json: the adventure button and its two choices, the three skill
buttons with their cooldown covers, the trade, achievement, ranking, help and rest
buttons, the party button, lights and backdrop, the mine's jewel buttons, the broom and
ticket buttons, the rest overlay, the notices of the mine, waves, bosses and purchases,
the two full-screen flashes, and the things that fall on the field."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons  # noqa: E402
import icons_hud as hud  # noqa: E402
from button import LIP_PX, PRESS_PX, button_frames  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from notice import make_notice  # noqa: E402
from palette import (INK, FROG, LIME, SKY, SKY_LIGHT, STONE, GOLD, CORAL, VIOLET, CREAM, WHITE,  # noqa: E402
                     EARTH, PRESSED, LIP, mix, shade, tint)
from svg import (Svg, ball, circle_d, crescent_d, ellipse_d, fmt, g, highlight_d, outline, path,  # noqa: E402
                 poly_d, rrect_d, slab, sparkle_d, star_d, translate)
from text import lettering, white_lettering  # noqa: E402

OUT = asset("sprites", "hud")
W, H = 960, 540
SKILL = 80           # round skill buttons: 80 wide, 80 + lip high
NIGHT = "#23304F"    # the dim of covers and the rest overlay


def out(name):
    return os.path.join(OUT, name)


def save_frames(stem, frames):
    for i, doc in enumerate(frames):
        doc.save(out("%s_%d.svg" % (stem, i)))
    return out(stem + "_{}.svg"), len(frames)


def row(sprite, stem, frames, origin=(0, 0), box=None):
    """Writes one sprite (one frame: STEM.svg, more: STEM_i.svg) and returns its manifest row."""
    w, h = frames[0].w, frames[0].h
    if len(frames) == 1:
        frames[0].save(out(stem + ".svg"))
        return {sprite: entry([out(stem + ".svg")], (w, h), origin, box)}
    pattern, n = save_frames(stem, frames)
    return {sprite: entry(pattern, (w, h), origin, box, count=n)}


# ---------------------------------------------------------------- round buttons

def round_frames(d, face, icon, sw=3):
    """A round button d wide, d + lip high: frame 0 on its lip, frame 1 pressed down onto it."""
    m = sw / 2.0 + 0.5
    r = d / 2.0 - m
    frames = []
    for pressed in (False, True):
        doc = Svg(d, d + LIP_PX)
        fc = shade(face, PRESSED) if pressed else face
        cx, cy = d / 2.0, d / 2.0 + (PRESS_PX if pressed else 0)
        if not pressed:
            doc.add(path(circle_d(d / 2.0, d / 2.0 + LIP_PX, r), shade(fc, LIP)), outline(circle_d(d / 2.0, d / 2.0 + LIP_PX, r), sw))
        doc.add(path(circle_d(cx, cy, r), fc))
        doc.add(path(crescent_d(cx, cy, r, r, 0.18), shade(fc, 0.14)))
        doc.add(path(highlight_d(cx, cy, r, r, 1.3), WHITE, fill_opacity=0.4))
        doc.add(outline(circle_d(cx, cy, r), sw))
        doc.add(icon(cx, cy, r * 1.3))
        frames.append(doc)
    return frames


def pie_d(cx, cy, r, start, end):
    """A pie slice from `start` to `end` (fractions of a turn, clockwise from twelve)."""
    if end - start >= 0.9999:
        return circle_d(cx, cy, r)
    a0, a1 = 2 * math.pi * start - math.pi / 2, 2 * math.pi * end - math.pi / 2
    large = 1 if end - start > 0.5 else 0
    return "M%s %sL%s %sA%s %s 0 %d 1 %s %sZ" % (
        fmt(cx), fmt(cy), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), fmt(r), fmt(r), large,
        fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1)))


def dial_frames(d, steps=10, sw=3):
    """Cooldown covers for a round button: as big as the button, so they share its place.
    Frame i hides the part still cooling; frame 0 all of it, frame `steps` nothing."""
    m = sw / 2.0 + 0.5
    r = d / 2.0 - m
    frames = []
    for i in range(steps + 1):
        doc = Svg(d, d + LIP_PX)
        left = 1 - i / float(steps)
        if left > 0:
            doc.add(path(pie_d(d / 2.0, d / 2.0, r, 1 - left, 1), NIGHT, fill_opacity=0.6))
            a = 2 * math.pi * (1 - left) - math.pi / 2
            doc.add(path("M%s %sL%s %s" % (fmt(d / 2.0), fmt(d / 2.0), fmt(d / 2.0 + r * math.cos(a)),
                                           fmt(d / 2.0 + r * math.sin(a))), "none", stroke=WHITE,
                         stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.85))
        frames.append(doc)
    return frames


def cover_frames(w, h, steps=10, sw=3, radius=12):
    """Cooldown covers for a rectangular button face: a dim cover that drains from the top."""
    m = sw / 2.0 + 0.5
    fw, fh = w - 2 * m, h - 2 * m - LIP_PX
    frames = []
    for i in range(steps + 1):
        doc = Svg(w, h)
        left = 1 - i / float(steps)
        if left > 0:
            ch = fh * left
            doc.add(path(rrect_d(m, m + fh - ch, fw, ch, min(radius, ch / 2)), NIGHT, fill_opacity=0.55))
            for k in range(steps - i):
                doc.add(path(circle_d(w / 2.0 - (steps - i - 1) * 3 + k * 6, m + fh - 6, 1.8), WHITE,
                             fill_opacity=0.9))
        frames.append(doc)
    return frames


# ---------------------------------------------------------------- extras on buttons

def price_tag(x, y, price, h=20):
    """A small cream pill with a jewel and a price, its right end at x, its middle at y."""
    text = str(price)
    w = h * 1.05 + len(text) * h * 0.5 + 8
    parts = [path(rrect_d(x - w, y - h / 2.0, w, h, h / 2.0), CREAM), outline(rrect_d(x - w, y - h / 2.0, w, h, h / 2.0), 2),
             icons.jewel(x - w + h * 0.55, y, h * 0.8, 1.5, SKY),
             lettering(text, x - 5, y, h * 0.72, fill=INK, anchor="right")]
    return "".join(parts)


def hang_tag(frames, price, rise=10):
    """Pins a price tag to the top-right corner of a button, half above its face: the
    pictures grow `rise` pixels at the top, so the tag hides nothing of the face."""
    out_frames = []
    for i, doc in enumerate(frames):
        tall = Svg(doc.w, doc.h + rise)
        tall.defs = doc.defs
        tall.add(g(doc.body, translate(0, rise)))
        tall.add(price_tag(doc.w, rise + 4 + (PRESS_PX if i == 1 else 0), price, 18))
        out_frames.append(tall)
    return out_frames


def badge(cx, cy, r=9):
    """The red dot of a button that has something waiting."""
    return (path(circle_d(cx, cy, r), CORAL) + outline(circle_d(cx, cy, r), 2) +
            white_lettering("!", cx, cy, r * 1.3, outline_w=1.5))


def with_extra(frames, extra):
    """Adds extra(dy) to each frame; dy is how far the face went down when pressed."""
    for i, doc in enumerate(frames):
        doc.add(extra(PRESS_PX if i == 1 else 0))
    return frames


def glow_under(frames, w, h, colour=GOLD):
    """A soft glow behind a lit button, for states that call for attention."""
    for doc in frames:
        glow = doc.radial([(0, colour, 0.75), (0.7, colour, 0.35), (1, colour, 0)], w / 2.0, h / 2.0, w * 0.62)
        doc.body.insert(0, path(rrect_d(0, 0, w, h, 14), glow))
    return frames


# ---------------------------------------------------------------- choice cards

NAV_W = 64

# The choices are made at y 46: their face starts CHOICE_TOP lower in the picture (and so does their
# box), under the banner's bay that ends at y 50.
CHOICE_W, CHOICE_H, CHOICE_TOP = 190, 124, 6


def choice_frames(title, sub, icon, face):
    """A choice shown under the adventure button: frame 0 waiting, 1-3 the flash that
    plays while the chosen card goes away."""
    w, h = CHOICE_W, CHOICE_H
    sw = 3
    m = sw / 2.0 + 0.5
    fw, fh = w - 2 * m, h - CHOICE_TOP - 2 * m - LIP_PX
    frames = []
    for f, flash in enumerate((0, 0.55, 0.9, 0.4)):
        doc = Svg(w, h)
        dy = (PRESS_PX if f else 0) + CHOICE_TOP
        fc = shade(face, PRESSED) if f else face
        if not f:
            lip = rrect_d(m, m + CHOICE_TOP + LIP_PX, fw, fh, 18)
            doc.add(path(lip, shade(fc, LIP)), outline(lip, sw))
        doc.add(slab(m, m + dy, fw, fh, 18, fc, sw, band=0.2))
        doc.add(icon(m + 44, m + dy + fh / 2.0, 62))
        doc.add(white_lettering(title, m + 126, m + dy + fh * 0.36, 26, outline_w=3, max_width=100))
        doc.add(white_lettering(sub, m + 126, m + dy + fh * 0.7, 16, font="round_b", outline_w=2.2, max_width=104))
        if flash:
            doc.add(path(rrect_d(m, m + dy, fw, fh, 18), WHITE, fill_opacity=flash))
        frames.append(doc)
    return frames


# ---------------------------------------------------------------- full-screen pictures

def flash(colour, light, title, sub):
    """A flash that fades out over the field: coloured rim and spikes, clear middle (it
    starts fully opaque), one line of chunky lettering."""
    doc = Svg(W, H)
    rim = doc.radial([(0, colour, 0), (0.55, colour, 0.04), (0.85, colour, 0.5), (1, colour, 0.85)], 480, 270, 560)
    doc.add(path("M0 0H960V540H0Z", rim))
    for i in range(12):
        x = 40 + i * 80
        doc.add(path(poly_d([(x, 0), (x + 26, 0), (x + 13, 40 + (i % 3) * 14)]), light, fill_opacity=0.55))
        doc.add(path(poly_d([(x, H), (x + 26, H), (x + 13, H - 40 - (i % 2) * 14)]), light, fill_opacity=0.55))
    doc.add(lettering(title, 480, 205, 72, fill=WHITE, outline=INK, outline_w=6, drop=(0, 6), drop_colour=shade(colour, 0.3)))
    if sub:
        doc.add(white_lettering(sub, 480, 268, 28, font="round_b", outline_w=3.5))
    return doc


def party_backdrop():
    """The running dance party: deep violet with sparkles; the game draws it at 0.6."""
    doc = Svg(W, H)
    dim = doc.radial([(0, "#5A2A8A", 0.35), (1, "#1C0F33", 0.95)], 480, 300, 620)
    doc.add(path("M0 0H960V540H0Z", dim))
    for i in range(40):
        x, y = (i * 223) % W, 40 + (i * 137) % 440
        c = (GOLD, tint(VIOLET, 0.5), SKY_LIGHT, tint(CORAL, 0.4))[i % 4]
        doc.add(path(sparkle_d(x, y, 6 + (i % 3) * 2), c, fill_opacity=0.9))
    return doc


def party_light(colour):
    """One spotlight hung from the top edge; its cone reaches the ground."""
    w, h = 320, 480
    doc = Svg(w, h)
    cone = doc.linear([(0, tint(colour, 0.6), 0.65), (1, colour, 0.45)], 0, 30, 0, h)
    doc.add(path("M160 30L0 %dQ160 %d 320 %dZ" % (h - 30, h + 10, h - 30), cone))
    doc.add(path(ellipse_d(160, h - 30, 160, 22), tint(colour, 0.6), fill_opacity=0.45))
    doc.add(slab(138, 0, 44, 30, 8, STONE, 3, band=0.3, shine=False))
    doc.add(path(ellipse_d(160, 30, 18, 7), WHITE), outline(ellipse_d(160, 30, 18, 7), 2))
    return doc


def rest_overlay():
    """The relaxation mode: the field dimmed to night; a tap anywhere ends it."""
    doc = Svg(W, H)
    night = doc.linear([(0, "#141D38", 0.85), (0.5, NIGHT, 0.82), (1, "#2F3F66", 0.82)], 0, 0, 0, H)
    doc.add(path("M0 0H960V540H0Z", night))
    for i in range(30):
        x, y = (i * 317) % W, (i * 89) % 300
        doc.add(path(circle_d(x, y, 1.5 + i % 3), WHITE, fill_opacity=0.45 + (i % 4) * 0.12))
    doc.add(hud.moon(770, 110, 110, 3))
    doc.add(icons.frog_face(480, 250, 150, 4, mood="happy"))
    for x, y, s in ((565, 170, 30), (598, 138, 24), (624, 112, 18)):
        doc.add(white_lettering("z", x, y, s, outline_w=3))
    doc.add(lettering("쉬는 중", 480, 380, 54, fill=CREAM, outline="#101729", outline_w=5))
    doc.add(lettering("화면을 누르면 돌아가요", 480, 432, 26, font="round_b", fill=tint(VIOLET, 0.55),
                      outline="#101729", outline_w=3))
    return doc


# ---------------------------------------------------------------- things on the field

LEAF_COLOURS = [LIME, "#C9D93F", GOLD, "#F08A3C", CORAL]


def leaf_frame(colour, turn):
    doc = Svg(34, 34)
    doc.add(g(icons.leaf(17, 17, 30, 2, colour), "rotate(%s 17 17)" % fmt(turn)))
    return doc


def sleep_frame(i):
    doc = Svg(48, 44)
    bob = (0, -1.5, -2.5, -1.5)[i]
    doc.add(path(ellipse_d(24, 40, 16, 3), INK, fill_opacity=0.2))
    doc.add(hud.sweet_potato(22, 26, 38, 2))
    for k, (x, y, s) in enumerate(((34, 12, 11), (40, 6, 8))):
        doc.add(g(white_lettering("z", x, y, s, outline_w=1.6), translate(0, bob * (1 + k * 0.5))))
    return doc


def jewel_frame(i):
    doc = Svg(40, 40)
    glow = doc.radial([(0, SKY_LIGHT, 0.8), (1, SKY_LIGHT, 0)], 20, 21, 19)
    doc.add(path(circle_d(20, 21, 19), glow))
    doc.add(icons.jewel(20, 21, 30, 2, SKY))
    a = i * math.pi / 2 - math.pi / 4
    doc.add(path(sparkle_d(20 + 14 * math.cos(a), 20 + 14 * math.sin(a), 5.5), WHITE),
            outline(sparkle_d(20 + 14 * math.cos(a), 20 + 14 * math.sin(a), 5.5), 1.0))
    return doc


def broom_frame(i, facing):
    """The broom sweeping y 415: bristles swish, dust puffs behind."""
    doc = Svg(96, 70)
    swish = (-4, 4, -4, 4)[i]
    doc.add(g(hud.broom(48, 34, 64, 2.5, facing), "rotate(%s 48 46)" % swish))
    for k in range(3):
        x = 48 + facing * (30 + k * 9 + (i % 2) * 3)
        doc.add(path(circle_d(x, 62 - k * 4, 3 - k * 0.6), mix(EARTH, CREAM, 0.5), fill_opacity=0.8))
    return doc


def pointer_frame():
    doc = Svg(64, 80)
    doc.add(hud.pointer(32, 42, 76, 3))
    return doc


# ---------------------------------------------------------------- main

def main():
    sp = {}
    # The adventure button and its two choices (at (238, 46) and (438, 46)).
    sp.update(row("spr_adventure", "adventure",
                  button_frames("모험", 104, 56, CORAL, icon=lambda x, y, s: hud.crossed_swords(x, y, s, 2))))
    choice_box = (0, CHOICE_TOP, CHOICE_W, CHOICE_H)
    sp.update(row("spr_manychoice", "manychoice",
                  choice_frames("몬스터", "웨이브 59초", lambda x, y, s: hud.fly(x, y, s, 2.5), SKY), box=choice_box))
    sp.update(row("spr_bosschoice", "bosschoice",
                  choice_frames("보스", "두 마리 도전", lambda x, y, s: hud.crown(x, y, s, 2.5), VIOLET), box=choice_box))

    # Skill buttons: the arrow one by arrow level tier, stone, fire, and their cooldown covers.
    for t, face in enumerate((CORAL, SKY, VIOLET, GOLD)):
        name = "spr_skillgo" if t == 0 else "spr_skillgo%d" % (t + 1)
        sp.update(row(name, name[4:], round_frames(SKILL, face, lambda x, y, s, t=t: hud.bow(x, y, s, 2, t))))
    sp.update(row("spr_skill2", "skill2", round_frames(SKILL, STONE, lambda x, y, s: hud.stones(x, y, s, 2))))
    sp.update(row("spr_firego", "firego", round_frames(SKILL, "#F6A03C", lambda x, y, s: hud.flame(x, y, s, 2))))
    sp.update(row("spr_cooltime", "cooltime", dial_frames(SKILL)))
    sp.update(row("spr_cooltime2", "cooltime2", dial_frames(SKILL)))

    # Navigation and the smaller buttons of the field.
    sp.update(row("spr_trade", "trade",
                  [button_frames("승급", 96, 56, STONE, icon=lambda x, y, s: icons.star(x, y, s * 0.9, 2))[0],
                   glow_under(with_extra(button_frames("승급", 96, 56, GOLD,
                                                       icon=lambda x, y, s: icons.star(x, y, s * 0.9, 2))[:1],
                                         lambda dy: badge(86, 10)), 96, 56)[0]]))
    # The ranking and the book stand small at the top right, beside the banner's bay and above the
    # ticket count: icon over label, like the settings button.
    ach = lambda: button_frames("업적", NAV_W, 56, SKY, icon=lambda x, y, s: hud.book(x, y, s, 2), layout="stack")
    sp.update(row("spr_achivement", "achivement",
                  [ach()[0], with_extra(ach()[:1], lambda dy: badge(NAV_W - 10, 10))[0]]))
    sp.update(row("spr_trophy", "trophy",
                  button_frames("랭킹", NAV_W, 56, CREAM, icon=lambda x, y, s: hud.trophy(x, y, s, 2),
                                layout="stack")[:1]))
    sp.update(row("spr_questionmark", "questionmark",
                  button_frames("도움말", 56, 56, SKY, icon=lambda x, y, s: hud.question(x, y, s, 2), layout="stack")))
    sp.update(row("spr_asmrgo", "asmrgo",
                  button_frames("휴식", 56, 56, VIOLET, icon=lambda x, y, s: hud.headphones(x, y, s, 2),
                                layout="stack")[:1]))
    sp.update(row("spr_bulbcreate", "bulbcreate",
                  button_frames("파티", 92, 56, VIOLET, icon=lambda x, y, s: hud.mirror_ball(x, y, s, 2))))
    sp.update(row("spr_dancecooltime", "dancecooltime", cover_frames(92, 56)))
    sp.update(row("spr_minehpup", "minehpup",
                  hang_tag(button_frames("체력", 64, 64, CORAL, icon=lambda x, y, s: icons.heart(x, y, s * 0.9, 2),
                                         layout="stack"), 3)))
    sp.update(row("spr_minehpheal", "minehpheal",
                  hang_tag(button_frames("수리", 64, 64, FROG, icon=lambda x, y, s: hud.hammer(x, y, s, 2),
                                         layout="stack"), 1)))
    sp.update(row("spr_broomprice", "broomprice",
                  hang_tag(button_frames("빗자루", 80, 72, SKY, icon=lambda x, y, s: hud.broom(x, y, s, 2),
                                         layout="stack"), 5)))
    sp.update(row("spr_danceprice", "danceprice",
                  hang_tag(button_frames("댄스권", 80, 72, SKY, icon=lambda x, y, s: icons.ticket(x, y, s, 2),
                                         layout="stack"), 3)))

    # Party and rest.
    party_backdrop().save(out("bulbback.svg"))
    sp["spr_bulbback"] = entry([out("bulbback.svg")], (W, H))
    for name, colour in (("bulb", VIOLET), ("bulb2", "#FF9A3C")):
        party_light(colour).save(out(name + ".svg"))
        sp["spr_" + name] = entry([out(name + ".svg")], (320, 480), (160, 0))
    rest_overlay().save(out("asmr.svg"))
    sp["spr_asmr"] = entry([out("asmr.svg")], (W, H))

    # Notices, each as wide as its place leaves it (made at (x, y): 960 - 2x wide), drawn clear of the
    # banner's bay below the top edge. The bought and money notices stand over the store's cards.
    notes = [
        ("spr_manyingendalarm", 192, 0, 64, "웨이브 끝! 광산을 지켜냈어요", FROG, lambda x, y, s: icons.star(x, y, s, 2)),
        ("spr_minepenalty", 352, 32, 60, "명예 감소!", CORAL, lambda x, y, s: icons.warning(x, y, s, 2)),
        ("spr_minehpupend", 224, 25, 60, "광산 최대 체력 +20", CORAL, lambda x, y, s: icons.heart(x, y, s * 0.9, 2)),
        ("spr_minehphealend", 288, 32, 60, "광산 수리 +30", FROG, lambda x, y, s: hud.hammer(x, y, s, 2)),
        ("spr_bosskillend", 224, 0, 64, "보스 처치!", GOLD, lambda x, y, s: hud.crown(x, y, s, 2)),
        ("spr_buyend", 192, 0, 80, "구매 완료!", GOLD, lambda x, y, s: hud.check(x, y, s, 2)),
        ("spr_moneyneedalarm", 288, 0, 80, "돈이 부족해요!", CORAL, lambda x, y, s: icons.frog_coin(x, y, s, 2)),
    ]
    for name, x, y, h, text, face, icon in notes:
        size = 28 if h > 64 else None
        sp.update(make_notice(name, out(name[4:] + ".svg"), text, W - 2 * x, h, face, made_at=y, icon=icon,
                              font_size=size))
    flash(CORAL, GOLD, "광산 폭발!", "광산이 다시 세워졌어요").save(out("mineexplodeend.svg"))
    sp["spr_mineexplodeend"] = entry([out("mineexplodeend.svg")], (W, H))
    flash("#FF9A3C", tint(GOLD, 0.4), "전투 시작!", None).save(out("startback.svg"))
    sp["spr_startback"] = entry([out("startback.svg")], (W, H))

    # Things that fall on the field or move over it.
    sp.update(row("spr_leaf", "leaf", [leaf_frame(c, t) for c, t in zip(LEAF_COLOURS, (0, 20, -15, 35, -30))]))
    sp.update(row("spr_frogsleep", "frogsleep", [sleep_frame(i) for i in range(4)]))
    sp.update(row("spr_jewjew", "jewjew", [jewel_frame(i) for i in range(4)]))
    sp.update(row("spr_broom", "broom", [broom_frame(i, -1) for i in range(4)]))
    sp.update(row("spr_broom2", "broom2", [broom_frame(i, 1) for i in range(4)]))
    pointer_frame().save(out("pointer.svg"))
    for name in ("spr_object287", "spr_object288"):
        sp[name] = entry([out("pointer.svg")], (64, 80), (32, 0))

    write_manifest(asset("manifest", "hud.json"), sp)
    print("hud: %d sprites" % len(sp))


if __name__ == "__main__":
    main()
