"""Draws the tutorial's overlays into assets/sprites/tutorial/ and registers them in
assets/manifest/tutorial.json. Each overlay is a full-screen picture (960 x 540, origin
(0, 0), transparent but for its panel) with one frame per page: a speech panel that says
what to do next, set beside the thing it asks the player to touch, with a gold ring round
that thing. The places below are the real ones of the rooms (src/rooms/)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons  # noqa: E402
import icons_hud as hud  # noqa: E402
from build_store import mine_icon  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from palette import INK, FROG, SKY, GOLD, CORAL, VIOLET, EARTH_LIGHT, WHITE, CREAM, shade, tint  # noqa: E402
from panels import W, H, lesson, mini_button, ring, ring_circle  # noqa: E402
from svg import Svg, fmt, g, outline, path, rotate, rrect_d, stroke_attrs, smooth_d  # noqa: E402
from text import lettering  # noqa: E402

OUT = asset("sprites", "tutorial")

# The main field's buttons (x, y, w, h) and the skill buttons' circles (cx, cy, r).
BUY = (864, 84, 92, 56)
STORE = (768, 148, 96, 56)
PARTY = (744, 214, 92, 56)
ADVENTURE = (848, 214, 104, 56)
SKILLS = [(54, 104, 39), (54, 198, 39), (54, 292, 39)]
MINE_CARE = (248, 162, 174, 92)      # the two jewel buttons with their tags, and the health bar
WAVE_CHOICE = (238, 46, 190, 124)
BOSS_CHOICE = (438, 46, 190, 124)
# The trade screen's ticket button with its hanging price tag.
TICKET = (760, 392, 80, 82)
# The meadow between the mine and the right-hand buttons, where the main field's panels stand.
# The game puts its pointer marks at (480, 200) and (480, 320), 64 x 80 below those points:
# page 1 keeps x 448..512, y 200..400 clear for them.
MEADOW_X, MEADOW_W = 430, 306

PAGE_NEXT = "화면을 누르면 다음"
PAGE_CLOSE = "화면을 누르면 닫혀요"


def out(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- small pictures for the panels

def mine_press(cx, cy):
    """The mine with a finger held on it."""
    return (mine_icon(cx - 4, cy - 4, 52, 2) +
            g(hud.pointer(cx + 18, cy + 26, 34, 2), rotate(-28, cx + 18, cy + 26)))


def buy_five(cx, cy):
    """The frog-buy button, five times."""
    return (mini_button("개구리", 92, 56, FROG, lambda x, y, s: icons.frog_face(x, y, s, 2),
                        cx - 66, cy - 19, 0.68) +
            lettering("×5", cx + 36, cy - 1, 28, fill=shade(FROG, 0.4)))


def leaf_swipe(cx, cy):
    """Leaves and the sweep of a finger over them."""
    trail = smooth_d([(cx - 30, cy + 20), (cx - 6, cy + 4), (cx + 16, cy - 4), (cx + 30, cy - 22)], closed=False)
    parts = [path(trail, "none", **stroke_attrs(9, tint(SKY, 0.4))), path(trail, "none", **stroke_attrs(4, WHITE))]
    for x, y, a, c in ((-20, -14, 20, None), (4, 22, -30, "#F08A3C"), (18, -20, 60, "#C9D93F")):
        leaf = icons.leaf(cx + x, cy + y, 24, 1.8) if c is None else icons.leaf(cx + x, cy + y, 24, 1.8, c)
        parts.append(g(leaf, rotate(a, cx + x, cy + y)))
    parts.append(g(hud.pointer(cx + 30, cy - 20, 28, 1.8), rotate(30, cx + 30, cy - 20)))
    return "".join(parts)


def ticket_for_jewels(cx, cy):
    return icons.ticket(cx - 6, cy - 4, 46, 2) + icons.jewel(cx + 18, cy + 18, 24, 1.8)


def mirror_ball(cx, cy):
    return hud.mirror_ball(cx, cy, 52, 2)


def party_clock(cx, cy):
    return hud.mirror_ball(cx - 8, cy - 6, 42, 2) + icons.hourglass(cx + 18, cy + 16, 28, 1.8)


def adventure_button(cx, cy):
    return mini_button("모험", 104, 56, CORAL, lambda x, y, s: hud.crossed_swords(x, y, s, 2),
                       cx - 104 * 0.32, cy - 56 * 0.32, 0.64)


def store_button(cx, cy):
    return mini_button("상점", 96, 56, GOLD, lambda x, y, s: icons.frog_coin(x, y, s * 0.85, 2),
                       cx - 96 * 0.34, cy - 56 * 0.34, 0.68)


def fly_and_crown(cx, cy):
    return hud.fly(cx - 12, cy - 6, 38, 2) + hud.crown(cx + 14, cy + 12, 30, 2)


def icon(fn, size, **kw):
    return lambda cx, cy: fn(cx, cy, size, 2, **kw)


def care_icons(cx, cy):
    return icons.heart(cx - 13, cy - 8, 30, 2) + hud.hammer(cx + 14, cy + 12, 30, 2)


def jewel_uses(cx, cy):
    """What jewels buy: mine health, repairs, dance tickets, the broom; and a video's reward."""
    parts = [icons.jewel(cx - 104, cy, 34, 2)]
    d = "M%s %sH%sM%s %sL%s %sL%s %s" % (fmt(cx - 80), fmt(cy), fmt(cx - 58), fmt(cx - 64), fmt(cy - 7),
                                        fmt(cx - 57), fmt(cy), fmt(cx - 64), fmt(cy + 7))
    parts.append(path(d, "none", **stroke_attrs(3, shade(SKY, 0.45))))
    for k, draw in enumerate((lambda x, y: icons.heart(x, y, 30, 2), lambda x, y: hud.hammer(x, y, 30, 2),
                              lambda x, y: icons.ticket(x, y, 32, 2), lambda x, y: hud.broom(x, y, 34, 2))):
        parts.append(draw(cx - 28 + k * 42, cy))
    return "".join(parts)


def card_swipe(cx, cy):
    """Two store cards and the arrows of a sideways drag."""
    parts = []
    for k, c in ((-1, EARTH_LIGHT), (1, "#4A9FF0")):
        x = cx + k * 24 - 18
        parts.append(path("M%s %sh36v42h-36z" % (fmt(x), fmt(cy - 21)), c))
        parts.append(path("M%s %sh28v22h-28z" % (fmt(x + 4), fmt(cy - 10)), "#FFF6E0"))
        parts.append(path("M%s %sh36v42h-36z" % (fmt(x), fmt(cy - 21)), "none", **stroke_attrs(2)))
    for side in (-1, 1):
        x = cx + side * 80
        d = "M%s %sL%s %sL%s %s" % (fmt(x - side * 10), fmt(cy - 10), fmt(x + side * 4), fmt(cy), fmt(x - side * 10),
                                    fmt(cy + 10))
        parts.append(path(d, "none", **stroke_attrs(9, INK)) + path(d, "none", **stroke_attrs(4, GOLD)))
    return "".join(parts)


def buy_button(cx, cy):
    return mini_button("구매", 160, 60, FROG, lambda x, y, s: icons.frog_coin(x, y, s * 0.85, 2),
                       cx - 160 * 0.3, cy - 60 * 0.3, 0.6)


# ---------------------------------------------------------------- pages

# The leaf page's count: a tab on the panel's bottom edge where the game writes how many leaves the
# lesson has counted (잎 N/300, f_score, black, top-left 10 px in and 2 px down, fitted to 8 px inside).
LEAF_COUNT_TAB = (580, 392, 142, 30)


def count_tab(box, face=FROG):
    x, y, w, h = box
    d = rrect_d(x, y, w, h, h / 2.0)
    return path(rrect_d(x + 2, y + 3, w, h, h / 2.0), shade(face, 0.45)) + path(d, CREAM) + outline(d, 2)


def page(*elements):
    doc = Svg(W, H)
    doc.add(*elements)
    return doc


def panel(x, y, w, title, lines, face=FROG, **kw):
    return lesson(x, y, w, title, lines, face, **kw)[0]


def tutorial1():
    """The main field's long lesson, pages 0..9; page 3 stands on the trade screen."""
    step = lambda n: "%d/8" % n
    pages = [
        page(panel(MEADOW_X, 150, MEADOW_W, "광산을 꾹 눌러요!",
                   ["꾹 누르고 있으면", "곡괭이가 광석을 캐요.", ("광물 1만 5000개 모으기", "strong")],
                   picture=mine_press, chip=step(1), tail=("left", 262, (412, 300)))),
        page(ring(*BUY),
             panel(522, 150, 216, "개구리를 사요!",
                   ["개구리 버튼을", ("다섯 번 눌러요!", "strong"), "광물이 모자라도 돼요."],
                   picture=buy_five, picture_at="top", chip=step(2))),
        page(panel(MEADOW_X, 262, MEADOW_W, "나뭇잎을 모아요!",
                   ["손가락을 밀어서", "나뭇잎을 쓸어 담아요.", ("나뭇잎 300장 모으기", "strong")],
                   picture=leaf_swipe, chip=step(3)),
             count_tab(LEAF_COUNT_TAB)),
        page(ring(*TICKET),
             panel(300, 318, 420, "댄스권을 사요!",
                   ["댄스권 버튼을 누르면 보석 3개로", "댄스권 한 장을 살 수 있어요.", ("사면 광산으로 돌아가요", "strong")],
                   picture=ticket_for_jewels, chip=step(4), tail=("right", 433, (752, 433)))),
        page(ring(*PARTY),
             panel(MEADOW_X, 160, 290, "댄스 파티를 열어요!",
                   ["파티 버튼을 누르면", "댄스권 한 장이 쓰이고", ("댄스 파티 시작!", "strong")],
                   picture=mirror_ball, chip=step(5), tail=("right", 242, (738, 242)), face=VIOLET)),
        page(panel(MEADOW_X, 160, MEADOW_W, "신나는 댄스 파티!",
                   ["파티 동안 광석은 빨리,", "개구리 돈은 많이 나와요.", ("파티가 끝날 때까지 캐요", "strong")],
                   picture=party_clock, chip=step(6), face=VIOLET)),
        page(*[ring_circle(cx, cy, r + 4) for cx, cy, r in SKILLS],
             panel(106, 60, 340, "스킬을 모두 써 봐요!", ["화살, 돌, 불 버튼을 한 번씩!"],
                   chip=step(7), face=CORAL)),
        page(ring(*ADVENTURE),
             panel(MEADOW_X, 160, 300, "모험을 떠나요!",
                   ["오른쪽 모험 버튼을", "눌러서 싸울 상대를", ("골라 보세요!", "strong")],
                   picture=adventure_button, chip=step(8), face=CORAL)),
        # Pages 8 and 9 follow the wave choice's appearance; they stand below the two choices.
        page(ring(WAVE_CHOICE[0], WAVE_CHOICE[1], BOSS_CHOICE[0] + BOSS_CHOICE[2] - WAVE_CHOICE[0], WAVE_CHOICE[3]),
             panel(MEADOW_X, 196, MEADOW_W, "누구와 싸울까요?",
                   ["몬스터는 59초 동안,", "보스는 두 마리가 와요.", ("스킬로 광산을 지켜요!", "strong")],
                   picture=fly_and_crown, face=CORAL)),
        page(panel(MEADOW_X, 196, MEADOW_W, "참 잘했어요!",
                   ["이제 혼자서도 광산을", "지킬 수 있어요.", ("즐거운 광산 생활!", "strong")],
                   picture=icon(icons.star, 52))),
    ]
    return pages


def tutorialtrade2():
    """The trade screen, stage 1: three pages touched through, the exit held meanwhile."""
    x, y, w = 250, 306, 470
    return [
        page(panel(x, y, w, "전직소에 왔어요!",
                   ["위의 배너가 지금 계급과 화살, 돌, 불,", "광산의 힘을 차례로 보여 줘요."],
                   picture=icon(icons.star, 50), footer=PAGE_NEXT, dots=(0, 3))),
        page(panel(x, y, w, "전직하려면",
                   ["명예(킬)를 모으고 지금 레벨의", "보스를 물리쳐야 해요.", ("유령이 필요한 킬을 알려 줘요", "strong")],
                   picture=icon(icons.shield_swords, 54), footer=PAGE_NEXT, dots=(1, 3))),
        page(panel(x, y, w, "준비되면 유령을 눌러요!",
                   ["전직하면 더 센 몬스터와 보스가", "나오고, 보상도 커져요.", ("댄스권과 빗자루도 여기서 사요", "strong")],
                   picture=icon(hud.crown, 50), footer=PAGE_CLOSE, dots=(2, 3))),
    ]


def tutorialmanyboss():
    """The main field, stage 2: the adventure button, then four pages about the two choices."""
    # one step right of the other meadow panels, clear of the ring round the mine's buttons
    x, y, w = MEADOW_X + 6, 196, MEADOW_W - 6
    return [
        page(ring(*ADVENTURE),
             panel(MEADOW_X, 160, 300, "모험을 떠나요!",
                   ["모험 버튼을 누르면", "몬스터와 보스 중에", ("하나를 고를 수 있어요", "strong")],
                   picture=adventure_button, face=CORAL)),
        page(ring(*WAVE_CHOICE),
             panel(x, y, w, "몬스터 웨이브",
                   ["59초 동안 몬스터가", "광산으로 몰려와요.", ("스킬로 물리쳐요!", "strong")],
                   picture=icon(hud.fly, 50), footer=PAGE_NEXT, dots=(0, 4), face=SKY)),
        page(ring(*BOSS_CHOICE),
             panel(x, y, w, "보스",
                   ["레벨마다 보스가 나와요.", "보스를 물리쳐야", ("전직할 수 있어요!", "strong")],
                   picture=icon(hud.crown, 48), footer=PAGE_NEXT, dots=(1, 4), face=VIOLET)),
        page(ring(*MINE_CARE),
             panel(x, y, w, "광산을 지켜요",
                   ["몬스터가 닿으면 광산", "체력이 줄어요. 보석으로", ("체력을 늘리고 고쳐요", "strong")],
                   picture=care_icons, footer=PAGE_NEXT, dots=(2, 4), face=CORAL)),
        page(panel(x, y, w, "이제 골라 보세요!",
                   ["몬스터나 보스를 눌러", "도전해 보세요.", ("광산을 꼭 지켜요!", "strong")],
                   picture=icon(hud.crossed_swords, 50), footer=PAGE_CLOSE, dots=(3, 4), face=CORAL)),
    ]


def tutorialbook():
    """The book, stage 3: under the cards, along the floor."""
    x, y, w = 180, 400, 600
    return [
        page(panel(x, y, w, "여기는 도감이에요!",
                   ["물리친 보스의 카드가 모여요.", "카드를 옆으로 밀면 열 마리 보스를 모두 볼 수 있어요."],
                   picture=icon(hud.book, 50), footer=PAGE_NEXT, dots=(0, 3), face=EARTH_LIGHT)),
        page(panel(x, y, w, "업적도 볼까요?",
                   ["책을 누르면 업적 페이지로 넘어가요.", ("책을 눌러 보세요!", "strong")],
                   picture=icon(hud.book, 50), dots=(1, 3), face=EARTH_LIGHT)),
        page(panel(x, y, w, "업적을 이루면 보상!",
                   ["목표를 채운 업적 카드를 누르면", ("개구리 돈, 보석, 댄스권을 받아요", "strong")],
                   picture=icon(hud.trophy, 50), footer=PAGE_CLOSE, dots=(2, 3), face=EARTH_LIGHT)),
    ]


def tutorial4_5():
    """The main field, stage 4: off to the store (the other ways out are held meanwhile)."""
    return [page(ring(*STORE),
                 panel(MEADOW_X, 138, MEADOW_W, "상점에 가 봐요!",
                       ["개구리 돈으로 광산과", "곡괭이, 스킬을 키워요.", ("상점 버튼을 눌러요", "strong")],
                       picture=store_button, footer=PAGE_CLOSE, tail=("right", 176, (760, 176)), face=GOLD))]


def tutorialstore5():
    """The store, stage 5: over the shelves, the shopkeeper speaking."""
    x, y, w = 16, 96, 282
    tail = ("right", 262, (318, 262))
    return [
        page(panel(x, y, w, "개구리 상점이에요!",
                   ["개구리 돈으로 광산,", "곡괭이, 스킬을 키워요.", ("카드를 옆으로 밀면", "strong"),
                    ("더 많은 카드가 나와요", "strong")],
                   picture=card_swipe, picture_at="top", footer=PAGE_NEXT, dots=(0, 2), tail=tail, face=GOLD)),
        page(panel(x, y, w, "구매 버튼으로 사요!",
                   ["카드 아래 구매 버튼을", "누르면 바로 사요.", ("광물은 광산을 먼저", "strong"),
                    ("키워야 더 올라가요", "strong")],
                   picture=buy_button, picture_at="top", footer=PAGE_CLOSE, dots=(1, 2), tail=tail, face=GOLD)),
    ]


def tutorialinap6():
    """The main field, stage 6, the last lesson: jewels and the ranking."""
    return [
        page(panel(MEADOW_X, 150, MEADOW_W, "보석은 이렇게 써요",
                   ["광산 체력과 수리, 댄스권,", "빗자루를 보석으로 사요.", ("랭킹 화면에서 동영상을", "strong"),
                    ("보면 보석 5개!", "strong")],
                   picture=jewel_uses, picture_at="top", footer=PAGE_NEXT, dots=(0, 2), face=SKY)),
        page(panel(MEADOW_X, 150, MEADOW_W, "이제 준비 끝!",
                   ["용사가 될 때까지 걸린", "시간으로 랭킹에 올라요.", ("도움말 버튼을 누르면", "strong"),
                    ("처음부터 다시 봐요", "strong")],
                   picture=icon(hud.trophy, 52), footer=PAGE_CLOSE, dots=(1, 2))),
    ]


OVERLAYS = [
    ("spr_tutorial1", "tutorial1", tutorial1),
    ("spr_tutorialtrade2", "tutorialtrade2", tutorialtrade2),
    ("spr_tutorialmanyboss", "tutorialmanyboss", tutorialmanyboss),
    ("spr_tutorialbook", "tutorialbook", tutorialbook),
    ("spr_tutorial4_5", "tutorial4_5", tutorial4_5),
    ("spr_tutorialstore5", "tutorialstore5", tutorialstore5),
    ("spr_tutorialinap6", "tutorialinap6", tutorialinap6),
]


def main():
    sprites = {}
    for sprite, stem, pages in OVERLAYS:
        frames = pages()
        for i, doc in enumerate(frames):
            doc.save(out("%s_%d.svg" % (stem, i)))
        # the whole screen is the box, so a touch anywhere turns a page that waits for one
        sprites[sprite] = entry(out(stem + "_{}.svg"), (W, H), (0, 0), (0, 0, W, H), count=len(frames))
    write_manifest(asset("manifest", "tutorial.json"), sprites)
    print("tutorial: %d sprites" % len(sprites))


if __name__ == "__main__":
    main()
