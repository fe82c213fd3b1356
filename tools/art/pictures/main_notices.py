"""The main field's notices: short-lived banners near the top of the screen, and the two
full-screen flashes. Each is as wide as the place it is created at leaves it, centred on
the screen: a notice created at (x, y) is 960 - 2x wide."""
from frogart import Sprite, icons, kit
from frogart import palette as P
from frogart import svg as S

GROUP = "main_notices"
W, H = 960, 540
NOTICE_H = 72  # low enough to leave the adventure choices (from y 46) readable


def width_at(x):
    return W - 2 * x


def flash(color, light, title, sub):
    """A full-screen flash that fades out over the field: a coloured rim, a clear middle
    (it starts fully opaque) and one line of lettering near the top."""
    doc = S.Svg(W, H)
    doc.add(S.rect(0, 0, W, H, fill=doc.radial(480, 270, 560, [(0, color, 0), (0.55, color, 0.05),
                                                                 (0.85, color, 0.5), (1, color, 0.85)])))
    for i in range(12):
        x = 40 + i * 80
        doc.add(S.polygon([(x, 0), (x + 26, 0), (x + 13, 40 + (i % 3) * 14)], fill=light, fill_opacity=0.5))
        doc.add(S.polygon([(x, H), (x + 26, H), (x + 13, H - 40 - (i % 2) * 14)], fill=light, fill_opacity=0.5))
    doc.add(kit.label(title, 480, 230, 72, fill=P.WHITE, outline=P.INK, shadow_color=color))
    if sub:
        doc.add(kit.label(sub, 480, 278, 28, fill=light, outline=P.INK, face="label"))
    return doc


def sprites():
    n = kit.notice
    rows = [
        # sprite, created at x, text, sub line, tone, icon, note
        ("spr_manyingalarm", 192, "몬스터 웨이브 진행 중!", "웨이브가 끝나면 이동할 수 있어요", "red", "swords",
         "a wave is running: shown at (192, 0) when a move is refused"),
        ("spr_manyingendalarm", 192, "웨이브 끝!", "광산을 지켜냈어요", "green", "star",
         "wave over, at (192, 0); falls and fades"),
        ("spr_frogbuyend", 244, "개구리 입양!", None, "green", "frog", "a frog was bought, at (244, 64)"),
        ("spr_frogaddend", 310, "개구리 합체!", None, "gold", "merge", "frogs merged, at (310, -5) or (310, 54)"),
        ("spr_minepenalty", 352, "명예 감소", None, "red", "skull", "mine penalty, at (352, 32)"),
        ("spr_minehpupend", 224, "광산 체력 +20", "최대 체력이 늘었어요", "red", "heart_plus",
         "mine health raised, at (224, 25)"),
        ("spr_minehphealend", 288, "광산 수리 +30", None, "green", "hammer", "mine repaired, at (288, 32)"),
        ("spr_bosskillend", 224, "보스 처치!", "보상이 쏟아져요", "purple", "crown", "boss defeated, at (224, 0)"),
        ("spr_buyend", 192, "구매 완료!", None, "gold", "check", "bought, at (192, 0); shared with the store"),
        ("spr_moneyneedalarm", 288, "돈이 부족해요", None, "red", "coin", "not enough money, at (288, 0)"),
        ("spr_noticemineup", 192, "광산 레벨 업!", "더 좋은 광석이 나와요", "ore", "mine",
         "mine levelled up; place it at (192, 0)"),
        ("spr_welcome", 192, "개구리 광산에 어서 와요!", "광산을 꾹 눌러 광석을 캐 보세요", "green", "frog",
         "greeting; place it at (192, 96)"),
    ]
    for name, x, text, sub, body, ic, note in rows:
        yield Sprite(name, n(width_at(x), NOTICE_H, text, body, ic, sub=sub), note=note)
    yield Sprite("spr_mineexplodeend", flash(P.RED, P.FIRE_LIGHT, "광산 폭발!", "광산이 다시 세워졌어요"),
                 note="the mine blew up: full screen at (0, 0), fades out")
    yield Sprite("spr_startback", flash(P.FIRE, P.GOLD_LIGHT, "전투 시작!", None),
                 note="start flash of a wave or a boss: full screen at (0, 0), fades out")
