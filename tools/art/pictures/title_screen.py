"""The title room: the team card that fades first, the backdrop, the title picture that
pulses, the start prompt and the cover that fades in before the main field."""
import math

from frogart import Sprite, icons, kit
from frogart import palette as P
from frogart import svg as S

from pictures import main_field as field

GROUP = "title_screen"
W, H = 960, 540
TITLE_W, TITLE_H = 514, 152   # drawn at 1.5x from (94, 60): it covers 94..865 x 60..288
PROMPT_W, PROMPT_H = 506, 64  # at (227, 288): centred under the title


def miner_frog(doc, cx, cy, size):
    """The mascot: a frog in a miner's helmet with a lamp."""
    k = size / 100
    helmet = [S.path("M22,34 Q22,4 50,4 Q78,4 78,34 Z", fill=doc.vertical(4, 34, P.GOLD_LIGHT, P.GOLD_DARK),
                     stroke=P.INK, stroke_width=5, stroke_linejoin="round"),
              S.rect(14, 30, 72, 9, 4, fill=P.GOLD_DARK, stroke=P.INK, stroke_width=4),
              S.circle(50, 18, 9, fill=P.GOLD_LIGHT, stroke=P.INK, stroke_width=4),
              S.circle(50, 18, 4, fill=P.WHITE)]
    return S.group(S.group(icons.frog(doc), transform="translate(0 20)"), helmet,
                   transform="translate(%.2f %.2f) scale(%.4f)" % (cx - 50 * k, cy - 60 * k, k))


def logo():
    """The team card: the mascot on deep pond green."""
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill=doc.radial(480, 250, 560, [(0, "#2f7d4a"), (1, "#10301e")])))
    for i in range(16):
        a = i * math.pi / 8
        doc.add(S.polygon([(480, 230), (480 + 700 * math.cos(a - 0.08), 230 + 700 * math.sin(a - 0.08)),
                           (480 + 700 * math.cos(a + 0.08), 230 + 700 * math.sin(a + 0.08))],
                          fill=P.WHITE, fill_opacity=0.04))
    doc.add(S.circle(480, 230, 118, fill=P.CREAM, stroke=P.INK, stroke_width=6),
            S.circle(480, 230, 104, fill="none", stroke=P.FROG, stroke_width=6))
    doc.add(miner_frog(doc, 480, 246, 170))
    doc.add(kit.label("개구리 광산", 480, 424, 56, fill=P.CREAM, outline=P.INK, shadow_color="#0a1f13"))
    doc.add(kit.label("개구리 광산 제작팀", 480, 470, 22, fill=P.FROG_LIGHT, outline="#0a1f13", face="label"))
    return doc


def backdrop():
    """The title backdrop: the main field at golden hour, with frogs around the pond."""
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill=doc.vertical(0, 360, "#4f9fe0", "#9fd6f2", "#fde9b8")))
    for i in range(14):
        a = math.pi * (0.05 + i / 13 * 0.9)
        doc.add(S.polygon([(480, 620), (480 - 900 * math.cos(a - 0.04), 620 - 900 * math.sin(a - 0.04)),
                           (480 - 900 * math.cos(a + 0.04), 620 - 900 * math.sin(a + 0.04))],
                          fill=P.WHITE, fill_opacity=0.10))
    doc.add(field.cloud(110, 90, 0.9), field.cloud(860, 70, 0.8), field.cloud(700, 330, 0.6))
    doc.add(S.path("M0,360 Q160,300 320,340 Q480,290 640,330 Q800,296 960,330 V540 H0 Z",
                   fill=P.mix(P.GRASS_LIGHT, P.SKY_BOTTOM, 0.4)))
    doc.add(S.path("M0,400 Q240,360 480,392 Q720,360 960,396 V540 H0 Z",
                   fill=doc.vertical(370, 540, P.GRASS_LIGHT, P.GRASS, P.GRASS_DARK)))
    doc.add(S.ellipse(480, 470, 260, 46, fill=P.POND_DARK),
            S.ellipse(480, 465, 250, 40, fill=doc.vertical(425, 505, P.POND_LIGHT, P.POND)),
            S.path("M300,456 Q400,446 500,458 M420,480 Q520,472 640,482", fill="none", stroke=P.WHITE,
                   stroke_width=3, stroke_linecap="round", stroke_opacity=0.7))
    for x, y in ((330, 470), (610, 462), (520, 488)):
        doc.add(S.ellipse(x, y, 34, 11, fill=P.GRASS_DARK), S.ellipse(x, y - 2, 32, 10, fill=P.GRASS_LIGHT))
    doc.add(icons.icon(doc, "frog", 330, 446, 58), icons.icon(doc, "frog", 610, 440, 48))
    doc.add(S.group(icons.frog(doc, mood="sleep"), transform="translate(492 446) scale(0.5)"))
    # Ore and coins scattered on the grass.
    for x, y, name, s in ((120, 470, "ore", 46), (170, 500, "coin", 34), (820, 478, "ore", 40),
                          (870, 506, "jewel", 32), (760, 505, "coin", 30), (70, 510, "leaf", 32)):
        doc.add(icons.icon(doc, name, x, y, s))
    for x, y, s in ((40, 430, 1.2), (250, 420, 1.0), (700, 430, 1.1), (930, 440, 1.3)):
        doc.add(field.tuft(x, y, s))
    return doc


def title_picture():
    """The game's name, drawn at 1.5x: heavy lettering on a wooden sign, the mascot on top."""
    doc = S.Svg(TITLE_W, TITLE_H)
    doc.add(kit.plate(doc, 38, 40, TITLE_W - 76, 96, 28, "wood"))
    for x in (60, TITLE_W - 60):
        doc.add(S.circle(x, 88, 6, fill=P.WOOD_DARK, stroke=P.INK, stroke_width=2))
    doc.add(kit.label("개구리 광산", TITLE_W / 2, 114, 64, fill=P.GOLD, outline=P.INK, shadow_color=P.WOOD_DARK))
    doc.add(miner_frog(doc, TITLE_W / 2, 34, 56))
    doc.add(icons.icon(doc, "ore", 34, 112, 46), icons.icon(doc, "coin", TITLE_W - 34, 112, 42))
    return doc


def prompt():
    doc = S.Svg(PROMPT_W, PROMPT_H)
    doc.add(kit.plate(doc, 40, 6, PROMPT_W - 80, PROMPT_H - 16, (PROMPT_H - 16) / 2, "green"))
    doc.add(kit.label("화면을 눌러 시작하세요", PROMPT_W / 2, 42, 26))
    return doc


def lock_badge():
    """Shown while the first touches are held back: fades out and back in, then goes."""
    w, h = 220, 48
    doc = S.Svg(w, h)
    doc.add(kit.plate(doc, 4, 4, w - 8, h - 12, (h - 12) / 2, "wood"))
    doc.add(icons.icon(doc, "frog", 34, 22, 30, mood="sleep"))
    doc.add(kit.label("잠시만요…", w / 2 + 14, 30, 20))
    return doc


def cover():
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill="#10301e"))
    return doc


def sprites():
    yield Sprite("spr_logo", logo(), note="team card: ob_logo at (0, 0); fades out first")
    yield Sprite("spr_frogback", backdrop(), note="title backdrop: ob_frogback at (0, 0)")
    yield Sprite("spr_growfrog", title_picture(), note="title picture: ob_growfrog at (94, 60), drawn at 1.5x")
    yield Sprite("spr_startalarm", prompt(), note="start prompt: ob_startalarm at (227, 288)")
    yield Sprite("spr_object181", lock_badge(), note="touch-lock badge: object181 at (370, 372)")
    yield Sprite("spr_startalarmback", cover(), note="cover that fades in before the main field, at (0, 0)")


def scenes():
    return {"title": (W, H, [("spr_frogback", 0, 0, 0), ("spr_growfrog", 0, 94, 60, 1.5),
                             ("spr_startalarm", 0, 227, 288), ("spr_object181", 0, 370, 372)]),
            "logo": (W, H, [("spr_logo", 0, 0, 0)])}
