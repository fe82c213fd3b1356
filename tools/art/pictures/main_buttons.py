"""The main field's buttons: navigation, frogs and party, adventure and its two choices,
the three skills with their cooldown covers, and the mine's jewel buttons.

Buttons have their origin at the top-left corner, as the room tables place them; a cooldown
cover is as big as its button, so it sits right when created at the button's position.
Frame 0 is normal and frame 1 pressed, except where a kind uses its frames for something
else (noted on the sprite)."""
from frogart import Sprite, icons, kit
from frogart import palette as P
from frogart import svg as S

GROUP = "main_buttons"

NAV = 64      # navigation buttons at the right edge
ECO = (56, 44)  # the frog and party buttons in the top-right corner, above their labels
SKILL = 84    # skill buttons
SMALL = 44    # the mine's jewel buttons, the help button


def jewel_tag(price, w, h):
    return lambda doc, dy: kit.price_tag(doc, w + 2, h + dy + 4, "jewel", str(price), 14)


def choice_frames(title, sub, icon_name, body):
    """A choice card shown under the adventure button: frame 0 waiting, frames 1-3 the flash
    that plays while the chosen card goes away."""
    w, h = 190, 124
    frames = []
    for f in range(4):
        doc = S.Svg(w, h)
        flash = (0, 0.55, 0.9, 0.4)[f]
        doc.add(kit.plate(doc, 4, 4, w - 8, h - 16, 18, body, pressed=f > 0))
        dy = kit.LIP if f else 0
        doc.add(icons.icon(doc, icon_name, 46, 50 + dy, 62))
        ts = kit.fit_size(title, 110, 24)
        doc.add(kit.label(title, 128, 50 + dy, ts))
        doc.add(kit.label(sub, 128, 78 + dy, kit.fit_size(sub, 110, 16), fill=P.CREAM, face="label"))
        if flash:
            doc.add(S.rect(4, 4 + dy, w - 8, h - 16, 18, fill=P.WHITE, fill_opacity=flash))
        frames.append(doc)
    return frames


def sprites():
    nav = [("spr_store", "shop", "gold", "상점", "store button"),
           ("spr_trophy", "trophy", "blue", "랭킹", "ranking page button"),
           ("spr_set", "gear", "wood", "설정", "settings button")]
    for name, ic, body, text, note in nav:
        yield Sprite(name, kit.button(NAV, body=body, icon=ic, text=text), note=note + "; one look")
    yield Sprite("spr_storeexit", kit.button(NAV, body="blue", icon="back", text="나가기"),
                 note="back to the main field from the store, trade, ranking and settings rooms; one look")
    yield Sprite("spr_trade", [kit.button(NAV, body="rock", icon="trade", text="승급"),
                               kit.button(NAV, body="gold", icon="trade", text="승급", glow=P.GOLD_LIGHT,
                                          extra=lambda doc, dy: kit.badge(NAV - 10, 10, 9, "!"))],
                 note="trade button: frame 0 unlit, 1 lit (a promotion is within reach)")
    yield Sprite("spr_achivement", [kit.button(NAV, body="blue", icon="book", text="업적"),
                                    kit.button(NAV, body="blue", icon="book", text="업적",
                                               extra=lambda doc, dy: kit.badge(NAV - 10, 10, 9, "!"))],
                 note="achievement button: frame 0 no badge, 1 badge lit")
    yield Sprite("spr_questionmark", kit.button_frames(SMALL, body="blue", icon="question", round_shape=True,
                                                      icon_scale=0.7), note="tutorial restart")
    yield Sprite("spr_asmrgo", kit.button(52, body="purple", icon="headphones", round_shape=True, icon_scale=0.66),
                 note="relaxation mode button; one look")

    w, h = ECO
    yield Sprite("spr_buyfrog", kit.button_frames(w, h, body="green", icon="frog_plus", icon_scale=0.85),
                 note="buy a frog; its price label is drawn under it at (895, 55)")
    yield Sprite("spr_frogadd", kit.button_frames(w, h, body="green", icon="merge", icon_scale=0.85),
                 note="merge frogs")
    yield Sprite("spr_bulbcreate", kit.button_frames(w, h, body="purple", icon="bulb", icon_scale=0.85),
                 note="start a dance party; the ticket count is drawn beside it at (848, 47)")
    yield Sprite("spr_dancecooltime", kit.cover_frames(w, h), note="party dial over spr_bulbcreate: frames 0..10, one per 90 frames")

    yield Sprite("spr_adventure", kit.button_frames(SKILL, body="red", icon="swords", text="모험", round_shape=True,
                                                   icon_scale=0.6), note="adventure button; its choices appear at (238, 46) and (438, 46)")
    yield Sprite("spr_manychoice", choice_frames("몬스터", "웨이브 59초", "fly", "blue"),
                 note="wave choice at (238, 46): frame 0 waiting, 1-3 flash after a tap")
    yield Sprite("spr_bosschoice", choice_frames("보스", "두 마리 도전", "crown", "purple"),
                 note="boss choice at (438, 46): frame 0 waiting, 1-3 flash after a tap")

    tiers = ["red", "blue", "purple", "gold"]
    for t, body in enumerate(tiers):
        name = "spr_skillgo" if t == 0 else "spr_skillgo%d" % (t + 1)
        yield Sprite(name, [kit.button(SKILL, body=body, round_shape=True, pressed=p, icon_scale=0.66,
                                       extra=lambda doc, dy, t=t: icons.icon(doc, "bow", SKILL / 2,
                                                                            SKILL / 2 + dy, SKILL * 0.6, tier=t))
                            for p in (False, True)],
                     note="arrow skill button, arrow level tier %d; shown at 1.5x if large" % t)
    yield Sprite("spr_skill2", kit.button_frames(SKILL, body="rock", icon="stone", round_shape=True, icon_scale=0.66),
                 note="stone skill button")
    yield Sprite("spr_firego", kit.button_frames(SKILL, body="ore", icon="fire", round_shape=True, icon_scale=0.62),
                 note="fire skill button")
    yield Sprite("spr_cooltime", kit.dial_frames(SKILL), note="stone cooldown over spr_skill2: frames 0..10, frame 10 clear")
    yield Sprite("spr_cooltime2", kit.dial_frames(SKILL), note="fire cooldown over spr_firego: frames 0..10, frame 10 clear")

    yield Sprite("spr_minehpup", kit.button_frames(SMALL, body="red", icon="heart_plus", round_shape=True,
                                                  icon_scale=0.7, extra=jewel_tag(3, SMALL, SMALL)),
                 note="raise the mine's health for 3 jewels")
    yield Sprite("spr_minehpheal", kit.button_frames(SMALL, body="green", icon="hammer", round_shape=True,
                                                    icon_scale=0.7, extra=jewel_tag(1, SMALL, SMALL)),
                 note="repair the mine for 1 jewel")
    yield Sprite("spr_broomprice", kit.button_frames(NAV, body="jewel", icon="broom", text="빗자루",
                                                    extra=jewel_tag(5, NAV, 18)),
                 note="buy the broom for 5 jewels; drawn at 0.3 once bought")
    yield Sprite("spr_danceprice", kit.button_frames(NAV, body="jewel", icon="ticket", text="댄스권",
                                                    extra=jewel_tag(3, NAV, 18)),
                 note="buy a dance ticket for 3 jewels")
