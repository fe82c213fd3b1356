"""The main field: backdrop, the bottom bar with its currency wells, the coin collector,
the currency icons, the party lights and the relaxation overlay."""
import math

from frogart import Sprite, icons, kit
from frogart import palette as P
from frogart import svg as S

GROUP = "main_field"
W, H = 960, 540
BAR_Y = 486            # the bottom bar stands at (0, BAR_Y)
BAR_H = H - BAR_Y
TEXT_Y = 502           # the game draws the currency numbers with their tops here

# Currency wells of the bar: (left, right, icon centre x or None, icon) in room pixels.
# The numbers themselves start at x 45, 320, 600, 768 and 896.
WELLS = [
    (4, 254, 24, "coin"),      # frog money
    (258, 552, None, None),    # mineral money: its icon is the ob_mineral instance at x 280
    (556, 722, None, None),    # honour: its icon is the ob_battle instance at x 576
    (726, 852, 749, "leaf"),
    (856, 956, 877, "jewel"),
]

# Bar trims by mine level 0..4: wood, stone, iron, silver, gold.
TRIMS = [
    (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK),
    (P.ROCK_LIGHT, P.ROCK, P.ROCK_DARK),
    ("#9fb3c8", "#6d8299", "#44546a"),
    ("#f2f5f8", "#c5ccd6", "#8a94a3"),
    (P.GOLD_LIGHT, P.GOLD, P.GOLD_DARK),
]


def cloud(x, y, s):
    return S.group(
        S.ellipse(0, 8, 46, 16, fill=P.WHITE, fill_opacity=0.55),
        S.circle(-22, 2, 16, fill=P.WHITE), S.circle(2, -8, 22, fill=P.WHITE), S.circle(26, 2, 15, fill=P.WHITE),
        S.ellipse(0, 8, 44, 12, fill=P.WHITE),
        S.ellipse(0, 14, 38, 5, fill=P.SKY_TOP, fill_opacity=0.25),
        transform="translate(%s %s) scale(%s)" % (x, y, s))


def tuft(x, y, s=1.0, color=P.GRASS_DARK):
    d = "M%.1f,%.1f q%.1f,%.1f %.1f,%.1f q%.1f,%.1f %.1f,%.1f q%.1f,%.1f %.1f,%.1f" % (
        x - 8 * s, y, 0, -10 * s, -2 * s, -16 * s, 6 * s, 6 * s, 8 * s, 14 * s, 2 * s, -12 * s, 8 * s, -18 * s)
    return S.path(d + " Z", fill=color)


def flower(x, y, color):
    return S.group(*[S.circle(x + 4 * math.cos(a), y + 4 * math.sin(a), 3.2, fill=color)
                     for a in (0, 1.26, 2.51, 3.77, 5.03)],
                   S.circle(x, y, 2.4, fill=P.GOLD))


def backdrop():
    doc = S.Svg(W, H)
    # Sky: deep enough at the top for the white wave clock to read.
    doc.add(S.rect(0, 0, W, H, fill=doc.vertical(0, 330, "#3f97d8", P.SKY_TOP, P.SKY_BOTTOM)))
    # Clouds keep clear of the wave clock (white text at x 600..720, y 98..160).
    doc.add(cloud(120, 130, 0.8), cloud(470, 40, 0.6), cloud(790, 130, 0.8), cloud(560, 230, 0.6))
    # Far hills, pale with distance.
    doc.add(S.path("M0,300 Q120,210 260,262 Q380,200 520,250 Q660,190 800,246 Q890,222 960,240 V360 H0 Z",
                   fill=P.mix(P.GRASS_LIGHT, P.SKY_BOTTOM, 0.55)))
    # The rocky ridge behind the mine.
    ridge = "M60,330 L150,170 L205,215 L270,110 L350,200 L400,160 L500,320 Z"
    doc.add(S.path(ridge, fill=doc.vertical(110, 330, P.mix(P.ROCK_LIGHT, P.SKY_BOTTOM, 0.35),
                                            P.mix(P.ROCK, P.SKY_BOTTOM, 0.3))),
            S.path("M270,110 L300,152 L284,150 L262,176 L250,140 Z M150,170 L170,196 L140,200 Z",
                   fill=P.WHITE, fill_opacity=0.55))
    doc.add(S.path("M0,330 Q140,280 300,310 Q470,272 640,300 Q800,276 960,296 V540 H0 Z",
                   fill=P.mix(P.GRASS, P.SKY_BOTTOM, 0.2)))
    # Meadow: from the far grass down to the ground under the bar.
    doc.add(S.path("M0,350 Q200,318 420,340 Q640,314 960,334 V540 H0 Z",
                   fill=doc.vertical(320, 490, P.GRASS_LIGHT, P.GRASS, P.GRASS_DARK)))
    # The monsters' path, from the right edge to the mine.
    doc.add(S.path("M960,356 Q760,352 600,380 Q470,404 380,440 L380,484 L960,484 Z",
                   fill=doc.vertical(350, 484, P.mix(P.SOIL_LIGHT, P.GRASS_LIGHT, 0.3), P.SOIL_LIGHT)),
            S.path("M960,356 Q760,352 600,380 Q470,404 380,440", fill="none", stroke=P.SOIL, stroke_width=3,
                   stroke_opacity=0.5))
    for x, y, r in ((520, 450, 5), (640, 420, 4), (760, 460, 6), (860, 400, 4), (700, 470, 3), (900, 450, 5)):
        doc.add(S.ellipse(x, y, r * 1.6, r, fill=P.SOIL, fill_opacity=0.5))
    # The frogs' pond on the left, under their walking line.
    doc.add(S.ellipse(90, 420, 120, 30, fill=P.POND_DARK),
            S.ellipse(90, 416, 114, 25, fill=doc.vertical(392, 442, P.POND_LIGHT, P.POND)),
            S.path("M10,412 Q60,404 110,414 M60,426 Q110,420 160,428", fill="none", stroke=P.WHITE,
                   stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.7))
    for x, y in ((40, 420), (150, 410), (120, 430)):
        doc.add(S.path("M%d,%d a14,7 0 1,0 12,-5 L%d,%d Z" % (x - 12, y, x, y), fill=P.GRASS_DARK),
                S.path("M%d,%d a13,6 0 1,0 11,-5 L%d,%d Z" % (x - 12, y - 1, x, y - 1), fill=P.GRASS_LIGHT))
    # Fence at the right, where the monsters come from.
    for i, x in enumerate(range(700, 960, 44)):
        top = 318 + (i % 2) * 4
        doc.add(S.rect(x, top, 10, 44, 2, fill=P.WOOD, stroke=P.WOOD_DARK, stroke_width=2))
    doc.add(S.rect(694, 330, 270, 7, 2, fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=2),
            S.rect(694, 346, 270, 7, 2, fill=P.WOOD_LIGHT, stroke=P.WOOD_DARK, stroke_width=2))
    # Grass details and flowers.
    for x, y, s in ((30, 470, 1.0), (240, 455, 0.8), (330, 476, 1.1), (470, 372, 0.7), (600, 352, 0.6),
                    (210, 380, 0.7), (20, 370, 0.8), (430, 470, 0.9), (960 - 30, 476, 1.0)):
        doc.add(tuft(x, y, s))
    for x, y, c in ((200, 470, P.WHITE), (260, 372, P.RED_LIGHT), (460, 360, P.GOLD_LIGHT), (560, 350, P.WHITE),
                    (20, 452, P.PURPLE_LIGHT), (300, 452, P.GOLD_LIGHT)):
        doc.add(flower(x, y, c))
    # Shade under the bar so the field meets it softly.
    doc.add(S.rect(0, 470, W, 20, fill=doc.vertical(470, 490, P.GRASS_DARK, P.SOIL_DARK), fill_opacity=0.5))
    return doc


def bar_frame(level):
    """The ground bar: a grass lip (where things land), the level trim, five wells behind
    the game's numbers (whose tops are at room y 502, so the wells centre on y 516)."""
    light, base, dark = TRIMS[level]
    doc = S.Svg(W, BAR_H)
    doc.add(S.rect(0, 5, W, BAR_H - 5, fill=doc.vertical(5, BAR_H, P.SOIL, P.SOIL_DARK)))
    doc.add(S.path("M0,8 " + " ".join("Q%d,%d %d,8" % (x + 12, (x // 24) % 3, x + 24)
                                      for x in range(0, W, 24)) + " V11 H0 Z", fill=P.GRASS))
    doc.add(S.rect(0, 9, W, 2.5, fill=P.GRASS_DARK))
    doc.add(S.rect(0, 11, W, 4, fill=base), S.rect(0, 11, W, 1.2, fill=light), S.rect(0, 14, W, 1.2, fill=dark))
    doc.add(S.rect(0, BAR_H - 3, W, 3, fill=dark))
    if level == 0:
        for x in range(40, W, 120):
            doc.add(S.line(x, 15, x, BAR_H - 3, stroke=P.WOOD_DARK, stroke_width=2, stroke_opacity=0.5))
    y0, hgt = 14, 34
    for left, right, icon_x, icon_name in WELLS:
        doc.add(S.rect(left - 2, y0 - 2, right - left + 4, hgt + 4, 12, fill=dark, stroke=P.INK, stroke_width=2))
        doc.add(kit.well(doc, left + 2, y0 + 2, right - left - 4, hgt - 4, 9))
        if icon_name:
            doc.add(icons.icon(doc, icon_name, icon_x, y0 + hgt / 2, 30))
        if level >= 2:
            for rx in (left + 4, right - 4):
                doc.add(S.circle(rx, y0 + 3, 2.4, fill=light, stroke=dark, stroke_width=1.2),
                        S.circle(rx, y0 + hgt - 3, 2.4, fill=light, stroke=dark, stroke_width=1.2))
        if level >= 3:
            gem = P.JEWEL if level == 3 else P.RED
            mx = (left + right) / 2
            doc.add(S.polygon([(mx - 6, y0 - 1), (mx, y0 - 6), (mx + 6, y0 - 1), (mx, y0 + 4)],
                              fill=gem, stroke=P.INK, stroke_width=1.5))
    if level == 4:
        for x in range(30, W, 60):
            doc.add(icons.icon(doc, "star", x, BAR_H - 2, 7))
    return doc


def collector():
    """Where the frogs' coins go: a money box hung from the top edge, across the coins' path."""
    w, h = 300, 64
    doc = S.Svg(w, h)
    for x in (40, w - 40):
        doc.add(S.line(x, 0, x, 18, stroke=P.INK, stroke_width=5), S.line(x, 0, x, 18, stroke=P.WOOD_LIGHT,
                                                                          stroke_width=2))
    doc.add(kit.plate(doc, 6, 14, w - 12, h - 24, 14, "gold"))
    doc.add(S.rect(w / 2 - 60, 20, 120, 7, 3.5, fill=P.INK))
    doc.add(icons.icon(doc, "frog", 36, 39, 36), icons.icon(doc, "coin", w - 36, 39, 32))
    doc.add(kit.label("개구리 저금통", w / 2, 49, 19, fill=P.WHITE))
    return doc


def currency_icon(name, body):
    doc = S.Svg(38, 38)
    doc.add(S.circle(19, 19, 18, fill=P.CREAM, stroke=P.INK, stroke_width=2))
    doc.add(icons.icon(doc, name, 19, 19, 31))
    return doc


def party_backdrop():
    """The running dance party: dark purple with floor sparkles. The game draws it at 0.6."""
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill=doc.radial(480, 300, 620, [(0, "#5a2a8a", 0.35), (1, "#1c0f33", 0.95)])))
    for i in range(40):
        x = (i * 223) % W
        y = 40 + (i * 137) % 440
        c = [P.GOLD_LIGHT, P.PURPLE_LIGHT, P.JEWEL_LIGHT, P.RED_LIGHT][i % 4]
        doc.add(S.polygon(icons.star_points(x, y, 6 + i % 3 * 2, 2, 4), fill=c, fill_opacity=0.9))
    return doc


def party_light(color, light):
    """One spotlight hanging from the top edge, its cone reaching the ground."""
    w, h = 320, 480
    doc = S.Svg(w, h)
    cx = w / 2
    doc.add(S.path("M%d,30 L%d,%d Q%d,%d %d,%d Z" % (cx, 0, h - 30, cx, h + 10, w, h - 30),
                   fill=doc.vertical(30, h, light, color), fill_opacity=0.55))
    doc.add(S.ellipse(cx, h - 30, cx, 22, fill=light, fill_opacity=0.5))
    doc.add(S.rect(cx - 22, 0, 44, 30, 8, fill=P.ROCK_DARK, stroke=P.INK, stroke_width=3),
            S.ellipse(cx, 30, 18, 7, fill=P.WHITE, stroke=P.INK, stroke_width=2))
    return doc


def relax_overlay():
    """The relaxation mode: the field dimmed to night; a tap anywhere ends it."""
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill=doc.vertical(0, H, "#141d38", P.NIGHT, "#2f3f66"), fill_opacity=0.82))
    for i in range(30):
        x, y = (i * 317) % W, (i * 89) % 300
        doc.add(S.circle(x, y, 1.5 + i % 3, fill=P.WHITE, fill_opacity=0.5 + (i % 4) * 0.12))
    doc.add(S.circle(760, 110, 54, fill="#fff4c4"), S.circle(786, 94, 50, fill="#1b2543"))
    doc.add(icons.icon(doc, "frog", 480, 250, 150, mood="sleep"))
    doc.add(icons.icon(doc, "zzz", 580, 170, 70))
    doc.add(kit.label("쉬는 중", 480, 390, 54, fill=P.CREAM, outline="#101729"))
    doc.add(kit.label("화면을 누르면 돌아가요", 480, 440, 26, fill=P.PURPLE_LIGHT, outline="#101729", face="label"))
    return doc


def sprites():
    yield Sprite("spr_back_korea", backdrop(), note="main field backdrop, behind everything")
    yield Sprite("spr_storebarunder", [bar_frame(i) for i in range(5)], box=(0, 8, W, BAR_H),
                 note="ground and currency bar at (0, 486), wells and three icons included; frame = mineindex")
    yield Sprite("spr_frogbank", collector(), box=(6, 0, 294, 52),
                 note="frog coin collector at (10, 0); lies across the coins' way to (160, -500)")
    yield Sprite("spr_mineral", currency_icon("ore", "ore"), origin="centre",
                 note="mineral icon of ob_mineral, centred at (280, 514); covers (280, 502)")
    yield Sprite("spr_battle", currency_icon("medal", "red"), origin="centre",
                 note="honour icon of ob_battle, centred at (576, 521); turns about its middle")
    for name, ic in (("frogmoney", "coin"), ("leaf", "leaf"), ("jew", "jewel")):
        yield Sprite("spr_icon_" + name, currency_icon(ic, None), origin="centre",
                     note="currency icon for other screens")
    yield Sprite("spr_bulbback", party_backdrop(), note="dance party backdrop at (0, 0), drawn at 0.6")
    yield Sprite("spr_bulb", party_light(P.PURPLE, P.PURPLE_LIGHT), origin=(160, 0),
                 note="party light hung at (x, 0); drawn at 0.6")
    yield Sprite("spr_bulb2", party_light(P.FIRE, P.GOLD_LIGHT), origin=(160, 0),
                 note="second party light hung at (x, 0)")
    yield Sprite("spr_asmr", relax_overlay(), note="relaxation overlay at (0, 0); covers the screen")


# Where the main field's pictures are meant to stand (the room tables own the real list).
# (sprite, frame, x, y[, scale[, alpha[, (w, h) of a stand-in while the picture is missing]]])
FIELD_LAYOUT = [
    ("spr_back_korea", 0, 0, 0),
    ("spr_mine", 0, 195, 199, 1, 1, (220, 250)),
    ("spr_frog", 0, 60, 440, 1, 1, (40, 40)),
    ("spr_frog3", 0, 150, 430, 1, 1, (56, 56)),
    ("spr_frogbank", 0, 10, 0),
    ("spr_storebarunder", 0, 0, BAR_Y),
    ("spr_mineral", 0, 280, 514),
    ("spr_battle", 0, 576, 521),
    # Buttons, by their top-left corners.
    ("spr_questionmark", 0, 318, 4),
    ("spr_adventure", 0, 8, 74),
    ("spr_trophy", 0, 8, 180),
    ("spr_set", 0, 8, 252),
    ("spr_asmrgo", 0, 714, 2),
    ("spr_frogadd", 0, 772, 2),
    ("spr_bulbcreate", 0, 834, 2),
    ("spr_buyfrog", 0, 894, 2),
    ("spr_store", 0, 894, 80),
    ("spr_trade", 1, 894, 150),
    ("spr_achivement", 1, 894, 220),
    ("spr_minehpup", 0, 426, 206),
    ("spr_minehpheal", 0, 426, 256),
    ("spr_skillgo", 0, 674, 390),
    ("spr_skill2", 0, 770, 394),
    ("spr_cooltime", 4, 770, 394),
    ("spr_firego", 0, 858, 394),
]


def field_texts(minemoney=" 1만 5000개", frogmoney=" 3000만원", honor="120킬", leaf="37개", jew="5개"):
    f = "NanumSquareRoundEB.ttf"
    return [("text", frogmoney, 45, TEXT_Y, 22, "#000000", f), ("text", minemoney, 320, TEXT_Y, 22, "#000000", f),
            ("text", honor, 600, TEXT_Y, 22, "#000000", f), ("text", leaf, 768, TEXT_Y, 22, "#000000", f),
            ("text", jew, 896, TEXT_Y, 22, "#000000", f)]


def field_labels():
    f = "NanumSquareRoundEB.ttf"
    return [("text", "x2", 848, 47, 22, "#000000", f), ("text", "3천개", 895, 55, 22, "#000000", f),
            ("text", "320/", 220, 280, 22, "#000000", f), ("text", "320", 240, 300, 22, "#000000", f),
            ("text", "남은시간", 600, 98, 28, "#ffffff", f), ("text", "00:42", 600, 128, 28, "#ffffff", f)]


def scenes():
    out = {"field": (W, H, FIELD_LAYOUT + field_texts() + field_labels()),
           "choices": (W, H, FIELD_LAYOUT + [("spr_manychoice", 0, 238, 46), ("spr_bosschoice", 0, 438, 46),
                                            ("spr_manyingalarm", 0, 192, 0)] + field_texts())}
    for level in range(5):
        out["bar%d" % level] = (W, H, [("spr_back_korea", 0, 0, 0), ("spr_storebarunder", level, 0, BAR_Y),
                                       ("spr_mineral", 0, 280, 514), ("spr_battle", 0, 576, 521)]
                                + field_texts(" 1조 2000억 3000만 150개", " 30조원", "20000킬", "999개", "12개"))
    out["party"] = (W, H, FIELD_LAYOUT + [("spr_bulbback", 0, 0, 0, 1, 0.6), ("spr_bulb", 0, 200, 0, 1, 0.6),
                                          ("spr_bulb2", 0, 300, 0, 1, 0.6)] + field_texts())
    out["relax"] = (W, H, FIELD_LAYOUT + field_texts() + [("spr_asmr", 0, 0, 0)])
    return out
