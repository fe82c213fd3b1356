"""Draws the ranking page's cards and our desktop stand-ins for the advertising and
leaderboard services into assets/sprites/services/, registered in
assets/manifest/services.json:

- the ranking card (with a plate for the play time that the game writes), its button and
  the notice that the ranking opens only to a hero at the top rank;
- the rewarded-video card and its button;
- the house banner for the top edge, the interstitial card, the rewarded-video screen and
  the leaderboard screen, all full screen but the banner, and the close button they share.

Where the game writes text (the play time, the countdown, the leaderboard's rows), the
picture keeps a light plate; the places are the constants below."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
import icons_hud as hud  # noqa: E402
from build_hud import round_frames  # noqa: E402
from build_store import (CARD_W, CARD_H, PRICE_WELL, LABEL_INK, BUY_W, BUY_H, card_shell, label,  # noqa: E402
                         lowered, mine_icon, well)
from button import button_frames  # noqa: E402
from manifest import asset, entry, write_manifest  # noqa: E402
from notice import below_banner, notice_svg  # noqa: E402
from palette import (INK, FROG, FROG_DARK, LIME, SKY, SKY_LIGHT, GOLD, CORAL, VIOLET, CREAM,  # noqa: E402
                     EARTH_LIGHT, WHITE, mix, shade, tint)
from panels import W, H, cross, plate, triangle_right, veil  # noqa: E402
from svg import (Svg, circle_d, ellipse_d, fmt, outline, path, poly_d, rrect_d, slab, smooth_d,  # noqa: E402
                 sparkle_d, stroke_attrs)
from text import lettering, text_bounds, white_lettering  # noqa: E402

OUT = asset("sprites", "services")
SCREEN_DARK = "#1A2035"      # the body of a screen that plays a video
RANK_FACE = GOLD
VIDEO_FACE = VIOLET

# The ranking card: the game writes the play time (f_price, black) with its top-left at card
# (126, 196), that is (anchor x + 100, anchor y + 210) with the card at (anchor x - 26, anchor y + 14).
TIME_AT = (126, 196)
# The cards' buttons stand at anchor y + 318: 304 px below a card's top, and 129 (ranking) and
# 127 (video) px right of its left edge; their origins centre them under their cards.
RANKGO_ORIGIN = (69, 0)
ADGO_ORIGIN = (67, 0)
# ob_rankalarm is created at (274, -22): the notice is as wide as that place leaves it and drawn
# down its picture, so all of it shows under the banner's bay.
ALARM_X, ALARM_Y, ALARM_H = 274, -22, 64

LOGIN_NOTE = (520, 64)

# The shared close button (round, 56 wide, on its lip) and where each screen wants it (top-left).
CLOSE_D = 56
INTERSTITIAL_CARD = (180, 44, 600, 416)
INTERSTITIAL_CLOSE = (752, 16)
VIDEO_DEVICE = (150, 28, 660, 382)
VIDEO_SCREEN = (166, 44, 628, 350)
VIDEO_CLOSE = (782, 0)
COUNTDOWN = (212, 92, 30)            # centre and radius of the plate the game writes the seconds on
BOARD = (170, 20, 620, 492)
BOARD_CLOSE = (744, 30)
ROW_TOP, ROW_STEP, ROW_H, ROWS = 108, 44, 36, 8
TIME_PLATE = (262, 522)              # x from, x to of the play-time plate in every row
DATE_PLATE = (538, 758)


def out(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- small pictures

def play_icon(cx, cy, size, sw=2):
    """A play triangle on a round white face."""
    s = size / 2.0
    d = poly_d([(cx - s * 0.3, cy - s * 0.45), (cx + s * 0.5, cy), (cx - s * 0.3, cy + s * 0.45)])
    return (path(circle_d(cx, cy, s * 0.92), WHITE) + outline(circle_d(cx, cy, s * 0.92), sw) +
            path(d, CORAL) + outline(d, sw))


def video_screen(cx, cy, w, h, sw=3):
    """A small screen playing a video: the meadow, a jewel and the play mark."""
    x, y = cx - w / 2.0, cy - h / 2.0
    parts = [path(rrect_d(x, y, w, h, 8), SCREEN_DARK)]
    parts.append(path(rrect_d(x + 5, y + 5, w - 10, h - 10, 5), tint(SKY, 0.25)))
    parts.append(path("M%s %sQ%s %s %s %sV%sH%sZ" % (fmt(x + 5), fmt(y + h * 0.68), fmt(cx), fmt(y + h * 0.5),
                                                   fmt(x + w - 5), fmt(y + h * 0.68), fmt(y + h - 5), fmt(x + 5)),
                      FROG))
    parts.append(icons.jewel(x + w * 0.24, y + h * 0.42, h * 0.36, 1.5))
    parts.append(play_icon(cx + w * 0.08, cy + 2, h * 0.5, 2))
    parts.append(outline(rrect_d(x, y, w, h, 8), sw))
    return "".join(parts)


def meadow(x0, x1, top, bottom, fill, peaks):
    """A meadow across x0..x1 whose top rolls through `peaks` (y values, evenly spread)."""
    n = len(peaks) - 1
    pts = [(x0 + (x1 - x0) * k / float(n), y) for k, y in enumerate(peaks)]
    return path(smooth_d(pts, closed=False) + "L%s %sL%s %sZ" % (fmt(x1), fmt(bottom), fmt(x0), fmt(bottom)), fill)


def framed(doc, box, r, frame, scene):
    """A scene drawn in a square box, whose corners the frame's rim then rounds off (the
    rasteriser has no clipping): a wide rim of the frame's colour over the edge, then ink."""
    x, y, w, h = box
    doc.add(scene)
    rim = rrect_d(x, y, w, h, r)
    doc.add(path(rim, "none", **stroke_attrs(r * 1.4, frame)), outline(rim, 3))


def sky_scene(doc, box, bob=0.0, coins=0):
    """Our game in one picture: sky, hills, the mine, a frog miner and coins in the air."""
    x, y, w, h = box
    sky = doc.linear([(0, "#8FD3F4"), (1, SKY_LIGHT)], 0, y, 0, y + h)
    parts = [path(rrect_d(x, y, w, h, 1), sky)]
    parts.append(path(circle_d(x + w - 80, y + 50, 26), "#FFF3C4"))
    parts.append(fig.cloud(x + w * 0.3, y + 46, 90))
    parts.append(fig.cloud(x + w * 0.62, y + 70, 70))
    parts.append(meadow(x, x + w, y + h, y + h, mix(LIME, SKY_LIGHT, 0.3), [y + h * 0.62, y + h * 0.52, y + h * 0.6,
                                                                            y + h * 0.5, y + h * 0.58]))
    parts.append(meadow(x, x + w, y + h, y + h, FROG, [y + h * 0.8, y + h * 0.74, y + h * 0.78, y + h * 0.72]))
    parts.append(mine_icon(x + w * 0.72, y + h * 0.66, h * 0.5, 3))
    parts.append(fig.frog_miner(x + w * 0.3, y + h * 0.86 - bob, h * 0.5, 3))
    # coins thrown up in an arc between the frog and the mine
    for k in range(coins):
        t = (k + 0.5) / 4.0
        cx = x + w * (0.44 + 0.16 * t)
        cy = y + h * (0.62 - 0.5 * t * (1 - t) * 2) - bob * 0.5
        parts.append(icons.frog_coin(cx, cy, 26, 2))
    return "".join(parts)


# ---------------------------------------------------------------- the ranking page's cards

def rank_card(look):
    doc, face, panel = card_shell("랭킹", RANK_FACE, look)
    doc.add(path(circle_d(CARD_W / 2.0, 96, 38), tint(face, 0.55)))
    doc.add(hud.trophy(CARD_W / 2.0, 96, 64, 2.5))
    doc.add(lettering("용사가 될 때까지 걸린 시간(초)", CARD_W / 2.0, 160, 16, font="round_b", fill=LABEL_INK))
    # the play time's plate: the label on its left, the game's number from TIME_AT on; the card
    # stands 26 px past the screen's left edge at rest, so the label keeps right of card x 26
    doc.add(well(TIME_AT[1] - 8, PRICE_WELL, h=36))
    doc.add(icons.hourglass(50, TIME_AT[1] + 10, 22, 1.6))
    doc.add(label("기록", 66, TIME_AT[1], anchor="left"))
    doc.add(lettering("용사가 되면 아래 버튼으로", CARD_W / 2.0, 246, 14, font="round_b", fill=LABEL_INK))
    doc.add(lettering("랭킹에 기록을 올려요", CARD_W / 2.0, 266, 14, font="round_b", fill=LABEL_INK))
    return doc


def rewardad_card(look):
    doc, face, panel = card_shell("무료 보석", VIDEO_FACE, look)
    doc.add(path(ellipse_d(CARD_W / 2.0, 100, 62, 40), tint(face, 0.55)))
    doc.add(video_screen(CARD_W / 2.0, 100, 104, 64))
    doc.add(lettering("동영상을 끝까지 보면", CARD_W / 2.0, 164, 17, font="round_b", fill=LABEL_INK))
    doc.add(well(188, PRICE_WELL, h=40))
    doc.add(icons.jewel(CARD_W / 2.0 - 52, 208, 28, 2))
    doc.add(lettering("보석 5개!", CARD_W / 2.0 + 14, 208, 22, fill=INK))
    doc.add(lettering("볼 때마다 받을 수 있어요", CARD_W / 2.0, 256, 14, font="round_b", fill=LABEL_INK))
    return doc


def card_rows(sprite, stem, draw, rows):
    frames = [draw(look) for look in ("normal", "pressed")]
    for i, doc in enumerate(frames):
        doc.save(out("%s_%d.svg" % (stem, i)))
    rows[sprite] = entry(out(stem + "_{}.svg"), (CARD_W, CARD_H), (0, 0), (0, 0, CARD_W, CARD_H), count=2)


def button_rows(sprite, stem, frames, origin, rows):
    for i, doc in enumerate(frames):
        doc.save(out("%s_%d.svg" % (stem, i)))
    w, h = frames[0].w, frames[0].h
    rows[sprite] = entry(out(stem + "_{}.svg"), (w, h), origin, (0, 0, w, h), count=len(frames))


# ---------------------------------------------------------------- house banner

def house_banner():
    """Our own game advertised in a 320 x 50 strip for the top edge."""
    doc = Svg(320, 50)
    doc.add(slab(1.5, 1.5, 317, 47, 11, FROG, 3, band=0.22))
    doc.add(icons.frog_face(27, 25, 38, 2, mood="happy"))
    doc.add(white_lettering("개구리 광산", 54, 17, 18, outline_w=2.4, anchor="left"))
    doc.add(lettering("오늘도 캐러 가요!", 55, 36, 13, font="round_b", fill=CREAM, anchor="left"))
    pill = rrect_d(222, 12, 66, 26, 13)
    doc.add(path(rrect_d(222, 15, 66, 26, 13), shade(GOLD, 0.3)), outline(rrect_d(222, 15, 66, 26, 13), 2))
    doc.add(path(pill, GOLD), outline(pill, 2), lettering("플레이", 255, 25, 14, fill=INK))
    tag = rrect_d(291, 5, 25, 15, 5)
    doc.add(path(tag, CREAM), outline(tag, 1.2), lettering("광고", 303.5, 12.5, 10, font="round_b", fill=LABEL_INK))
    for sx, sy, r in ((202, 12, 4), (208, 38, 2.5)):
        doc.add(path(sparkle_d(sx, sy, r), WHITE, fill_opacity=0.9))
    return doc


def ad_tag(x, y):
    """The small 광고 mark on a stand-in advertisement."""
    d = rrect_d(x, y, 46, 22, 8)
    return path(d, CREAM) + outline(d, 2) + lettering("광고", x + 23, y + 11, 13, font="round_eb", fill=LABEL_INK)


# ---------------------------------------------------------------- interstitial

def interstitial():
    doc = Svg(W, H)
    doc.add(veil(0.72))
    x, y, w, h = INTERSTITIAL_CARD
    lip = rrect_d(x, y + 6, w, h, 24)
    doc.add(path(lip, shade(FROG, 0.35)), outline(lip, 4))
    doc.add(slab(x, y, w, h, 24, FROG, 4, band=0.05, shine=False))
    scene = (x + 14, y + 14, w - 28, 280)
    framed(doc, scene, 14, FROG, sky_scene(doc, scene, coins=4))
    doc.add(lettering("개구리 광산", x + w / 2.0, y + 70, 54, fill=WHITE, outline=INK, outline_w=5,
                      drop=(0, 5), drop_colour=FROG_DARK))
    doc.add(ad_tag(x + 24, y + 24))
    doc.add(white_lettering("광산을 캐고, 개구리를 키우고, 몬스터를 막아요!", x + w / 2.0, y + 324, 22,
                            outline_w=2.6))
    bx, by, bw, bh = x + w / 2.0 - 130, y + 348, 260, 52
    doc.add(path(rrect_d(bx, by + 5, bw, bh, 16), shade(GOLD, 0.3)), outline(rrect_d(bx, by + 5, bw, bh, 16), 3))
    doc.add(slab(bx, by, bw, bh, 16, GOLD, 3, band=0.2))
    doc.add(lettering("계속 캐러 가기", bx + bw / 2.0 - 10, by + bh / 2.0, 24, fill=INK))
    doc.add(triangle_right(bx + bw - 30, by + bh / 2.0, 16, INK))
    doc.add(hint_pill("화면을 누르면 닫혀요", 500))
    return doc


def hint_pill(text, cy, size=18):
    """A hint under a service screen, on a dark pill so it reads over any room."""
    l, t, r, b = text_bounds(text, "round_b", size)
    w = r - l + 36
    d = rrect_d(W / 2.0 - w / 2.0, cy - 16, w, 32, 16)
    return path(d, SCREEN_DARK, fill_opacity=0.85) + lettering(text, W / 2.0, cy, size, font="round_b", fill=CREAM)


# ---------------------------------------------------------------- rewarded video

def video_frame(i, watched):
    doc = Svg(W, H)
    doc.add(veil(0.8))
    x, y, w, h = VIDEO_DEVICE
    doc.add(path(rrect_d(x + 4, y + 6, w, h, 26), INK, fill_opacity=0.35))
    doc.add(path(rrect_d(x, y, w, h, 26), SCREEN_DARK), outline(rrect_d(x, y, w, h, 26), 4))
    screen = VIDEO_SCREEN
    sx, sy, sw_, sh = screen
    bob = (0, 12, 18, 8)[i % 4]
    scene = sky_scene(doc, screen, bob=bob, coins=1 + i % 4)
    if watched:
        scene += path(rrect_d(sx, sy, sw_, sh, 1), SCREEN_DARK, fill_opacity=0.72)
        for k, (dx, dy, s) in enumerate(((-70, 10, 70), (0, -16, 96), (70, 10, 70))):
            glow = doc.radial([(0, GOLD, 0.7), (1, GOLD, 0)], sx + sw_ / 2 + dx, sy + sh / 2 + dy, s * 0.9)
            scene += path(circle_d(sx + sw_ / 2 + dx, sy + sh / 2 + dy, s * 0.9), glow)
            scene += icons.jewel(sx + sw_ / 2 + dx, sy + sh / 2 + dy, s, 3)
        scene += white_lettering("다 봤어요!", sx + sw_ / 2, sy + 62, 40, outline_w=4)
    else:
        # the video's own caption along the bottom of the screen
        scene += path(rrect_d(sx, sy + sh - 40, sw_, 40, 1), INK, fill_opacity=0.55)
        scene += white_lettering("개구리 광산 · 오늘도 캐러 가요!", sx + sw_ / 2, sy + sh - 20, 18, outline_w=2)
        scene += ad_tag(sx + 14, sy + sh - 31)
    framed(doc, screen, 12, SCREEN_DARK, scene)
    if not watched:
        cx, cy, r = COUNTDOWN
        doc.add(path(circle_d(cx, cy, r + 5), GOLD), outline(circle_d(cx, cy, r + 5), 3))
        doc.add(path(circle_d(cx, cy, r), CREAM), outline(circle_d(cx, cy, r), 2))
        doc.add(lettering("초", cx + r + 22, cy, 18, fill=WHITE, outline=INK, outline_w=2.5))
    face = FROG if watched else GOLD
    rx, ry, rw, rh = 250, 428, 460, 56
    doc.add(path(rrect_d(rx + 3, ry + 5, rw, rh, 20), shade(face, 0.45)), outline(rrect_d(rx + 3, ry + 5, rw, rh, 20), 3))
    doc.add(slab(rx, ry, rw, rh, 20, face, 3, band=0.2))
    doc.add(icons.jewel(rx + 40, ry + rh / 2.0, 36, 2))
    text = "보석 5개를 받았어요!" if watched else "끝까지 보면 보석 5개"
    doc.add(white_lettering(text, rx + rw / 2.0 + 18, ry + rh / 2.0 + 1, 26, outline_w=3))
    hint = "닫기를 누르면 돌아가요" if watched else "끝나기 전에 닫으면 보석을 받지 못해요"
    doc.add(hint_pill(hint, 512, 17))
    return doc


# ---------------------------------------------------------------- leaderboard

MEDALS = [GOLD, "#C9D3DC", EARTH_LIGHT]
BOARD_FACE = mix(VIOLET, SKY, 0.3)


def leaderboard():
    doc = Svg(W, H)
    doc.add(veil(0.7))
    x, y, w, h = BOARD
    lip = rrect_d(x, y + 6, w, h - 6, 24)
    doc.add(path(lip, shade(BOARD_FACE, 0.4)), outline(lip, 4))
    doc.add(slab(x, y, w, h - 6, 24, BOARD_FACE, 4, band=0.04, shine=False))
    # the title ribbon
    rx, ry, rw, rh = x + 110, y - 12, w - 220, 56
    doc.add(path(rrect_d(rx + 3, ry + 5, rw, rh, 18), shade(GOLD, 0.45)), outline(rrect_d(rx + 3, ry + 5, rw, rh, 18), 3))
    doc.add(slab(rx, ry, rw, rh, 18, GOLD, 3, band=0.2))
    doc.add(white_lettering("명예의 전당", rx + rw / 2.0, ry + rh / 2.0 + 1, 30, outline_w=3.4))
    for side in (-1, 1):
        doc.add(hud.trophy(rx + rw / 2.0 + side * 150, ry + rh / 2.0, 36, 2))
    # column heads
    hy = ROW_TOP - 16
    doc.add(lettering("순위", 226, hy, 15, font="round_eb", fill=CREAM))
    doc.add(lettering("용사까지 걸린 시간", sum(TIME_PLATE) / 2.0, hy, 15, font="round_eb", fill=CREAM))
    doc.add(lettering("날짜", sum(DATE_PLATE) / 2.0, hy, 15, font="round_eb", fill=CREAM))
    for i in range(ROWS):
        top = ROW_TOP + i * ROW_STEP
        strip = rrect_d(x + 20, top, w - 40, ROW_H, 12)
        doc.add(path(strip, tint(BOARD_FACE, 0.35 if i % 2 == 0 else 0.25)))
        cy = top + ROW_H / 2.0
        medal = MEDALS[i] if i < len(MEDALS) else CREAM
        doc.add(path(circle_d(226, cy, 15), medal), outline(circle_d(226, cy, 15), 2))
        num = str(i + 1)
        doc.add(white_lettering(num, 226, cy + 0.5, 17, outline_w=2.2) if i < len(MEDALS)
                else lettering(num, 226, cy + 0.5, 16, fill=LABEL_INK))
        doc.add(plate(TIME_PLATE[0], top + 3, TIME_PLATE[1] - TIME_PLATE[0], ROW_H - 6))
        doc.add(plate(DATE_PLATE[0], top + 3, DATE_PLATE[1] - DATE_PLATE[0], ROW_H - 6))
    doc.add(lettering("화면을 누르면 닫혀요", W / 2.0, y + h - 34, 17, font="round_b", fill=CREAM))
    return doc


# ---------------------------------------------------------------- main

def main():
    rows = {}
    card_rows("spr_rank", "rank", rank_card, rows)
    card_rows("spr_rewardad", "rewardad", rewardad_card, rows)
    button_rows("spr_rankgo", "rankgo",
                button_frames("랭킹 등록", BUY_W, BUY_H, GOLD, icon=lambda x, y, s: hud.trophy(x, y, s * 0.9, 2),
                              font_size=24), RANKGO_ORIGIN, rows)
    button_rows("spr_adgo", "adgo",
                button_frames("동영상 보기", BUY_W, BUY_H, FROG, icon=lambda x, y, s: play_icon(x, y, s * 0.85),
                              font_size=22), ADGO_ORIGIN, rows)
    alarm = notice_svg("용사가 되어야 등록할 수 있어요", W - 2 * ALARM_X, ALARM_H, CORAL,
                       icon=lambda x, y, s: hud.trophy(x, y, s * 0.9, 2))
    alarm = below_banner(alarm, ALARM_Y)
    alarm.save(out("rankalarm.svg"))
    rows["spr_rankalarm"] = entry([out("rankalarm.svg")], (alarm.w, alarm.h))

    # The login's note, made at (220, 54) under the banner's bay: logging in, then logged in.
    login = [notice_svg("로그인하는 중이에요…", LOGIN_NOTE[0], LOGIN_NOTE[1], SKY,
                        icon=lambda x, y, s: icons.hourglass(x, y, s * 0.8, 2)),
             notice_svg("로그인했어요! 한 번 더 누르면 등록돼요", LOGIN_NOTE[0], LOGIN_NOTE[1], FROG,
                        icon=lambda x, y, s: hud.trophy(x, y, s * 0.9, 2))]
    button_rows("spr_standinlogin", "standinlogin", login, (0, 0), rows)

    house_banner().save(out("houseadbanner.svg"))
    rows["spr_houseadbanner"] = entry([out("houseadbanner.svg")], (320, 50), (0, 0), (0, 0, 320, 50))
    interstitial().save(out("interstitial.svg"))
    rows["spr_interstitial"] = entry([out("interstitial.svg")], (W, H), (0, 0), (0, 0, W, H))
    frames = [video_frame(i, False) for i in range(4)] + [video_frame(0, True)]
    for i, doc in enumerate(frames):
        doc.save(out("rewardvideo_%d.svg" % i))
    rows["spr_rewardvideo"] = entry(out("rewardvideo_{}.svg"), (W, H), (0, 0), (0, 0, W, H), count=len(frames))
    leaderboard().save(out("leaderboard.svg"))
    rows["spr_leaderboard"] = entry([out("leaderboard.svg")], (W, H), (0, 0), (0, 0, W, H))
    close = round_frames(CLOSE_D, CORAL, lambda x, y, s: cross(x, y, s * 0.8))
    button_rows("spr_serviceclose", "serviceclose", close, (0, 0), rows)

    write_manifest(asset("manifest", "services.json"), rows)
    print("services: %d sprites" % len(rows))


if __name__ == "__main__":
    main()
