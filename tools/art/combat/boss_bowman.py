"""ob_bowman: a tall heron archer in a feathered green cap, who draws his
longbow and looses an arrow into the mine."""

from biped import Biped
from kit import (CORAL, CREAM, EARTH, EARTH_LIGHT, GOLD, STEEL, WHITE, blob, brow, burst, eye, flat, limb,
                 line, oval_pts, speed_lines, sweat, twinkle)
from palette import shade
from svg import ellipse_d, fmt, outline, path, poly_d

PLUME = "#F4F6F8"
PLUME_DARK = shade(PLUME, 0.14)
LEG = "#F3BE4E"
BEAK = "#F5A53A"
CAP = "#8CCB4E"
QUIVER = "#B77A4C"
SW = 4
SW_IN = 3
BOW_H = 58             # half the bow's height


def arrow_left(x, y, length, sw=2.5, head=STEEL, feather=CORAL):
    """An arrow pointing left with its tip at (x, y)."""
    parts = [line("M%s %sH%s" % (fmt(x + 10), fmt(y), fmt(x + length)), 3.5, EARTH_LIGHT, sw * 0.7)]
    parts.append(flat([(x, y), (x + 14, y - 6), (x + 11, y), (x + 14, y + 6)], head, sw * 0.8, smooth=False))
    for dy in (-1, 1):
        parts.append(flat([(x + length - 12, y), (x + length - 2, y + dy * 7), (x + length + 6, y + dy * 7),
                           (x + length - 2, y)], feather, sw * 0.7, smooth=False))
    return "".join(parts)


class Bowman(Biped):
    kind = "bowman"
    name = "왜가리 궁수"
    theme = "#5FAE4A"
    size = (340, 300)
    feet = (190, 290)
    box = (-52, -206, 56, 0)
    shadow_rx = 52
    attack_frames = 12
    hit_frame = 3
    hips = (0, -66)
    leg_tops = ((-8, -66), (10, -66))
    shoulders = ((-14, -100), (20, -102))
    hands = ((-26, -66), (32, -70))
    neck = (-14, -104)
    stride = 20
    arm_swing = 10
    arm_rest = (18, -12)
    weapon_rest = -30
    bob = 4

    def back_layers(self, r):
        r.layer(1, "torso", self.quiver)

    def quiver(self, s):
        parts = []
        for k, dx in enumerate((-6, 4, 14)):
            x0, y0 = 40 + dx, -150 + k * 4
            parts.append(line("M%s %sL%s %s" % (fmt(x0), fmt(y0), fmt(x0 - 10), fmt(y0 + 50)), 3, EARTH_LIGHT, 1.6))
            parts.append(flat([(x0 - 6, y0 - 2), (x0, y0 - 14), (x0 + 6, y0 - 2), (x0, y0 + 6)], CORAL, 2, smooth=False))
        body = [(26, -140), (58, -148), (48, -74), (24, -70)]
        parts.append(blob(body, QUIVER, SW_IN, smooth=False, sheen=0.6))
        parts.append(limb([(24, -130), (52, -136)], 5, GOLD, 2, shadow=False))
        return "".join(parts)

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = LEG if side == 0 else shade(LEG, 0.12)
        parts = [limb([(x, -66), (x + 4, -34), (x, -6)], 7, c, SW_IN, shadow=False)]
        parts.append(path(ellipse_d(x + 3, -36, 5, 5), c) + outline(ellipse_d(x + 3, -36, 5, 5), 2.2))
        for k in (-1, 0, 1):
            parts.append(limb([(x, -5), (x - 14 + k * 3, -1 + abs(k) * 2)], 5, c, 2.2, shadow=False))
        parts.append(limb([(x, -5), (x + 9, -2)], 5, c, 2.2, shadow=False))
        return "".join(parts)

    def torso(self, s):
        body = oval_pts(10, -94, 42, 32, 22, rot=-12)
        parts = [blob(body, PLUME, SW)]
        # tail feathers to the right
        parts.append(flat([(44, -100), (80, -86), (74, -76), (82, -70), (46, -72)], PLUME_DARK, SW_IN))
        parts.append(limb([(-16, -110), (20, -72)], 8, CAP, 2.5, shadow=False))
        return "".join(parts)

    def head(self, s):
        parts = [limb([(-10, -104), (-6, -130), (-20, -152)], 16, PLUME, SW)]
        parts.append(blob(oval_pts(-22, -166, 22, 19, 18), PLUME, SW, sheen=0.8))
        # the long beak
        m = s.get("mouth", "grin")
        if m in ("open", "ow"):
            parts.append(flat([(-40, -168), (-92, -170), (-44, -162)], BEAK, 2.5, smooth=False))
            parts.append(flat([(-40, -160), (-84, -150), (-42, -156)], shade(BEAK, 0.1), 2.5, smooth=False))
        else:
            parts.append(flat([(-40, -170), (-98, -162), (-40, -156)], BEAK, 2.5, smooth=False))
            parts.append(outline("M%s %sL%s %s" % (-42, -163, -88, -163), 1.6, shade(BEAK, 0.4)))
        look = s.get("eyes", "angry")
        parts.append(eye(-28, -168, 8.5, look, gaze=-0.5, ry=9.5, lid=PLUME, side=-1, iris=GOLD))
        if look == "angry":
            parts.append(brow(-40, -182, -18, -174, 5))
        # green cap with a feather
        cap = [(-46, -176), (-36, -196), (-10, -204), (10, -196), (14, -180), (-16, -182)]
        parts.append(flat([(4, -196), (36, -226), (42, -218), (12, -186)], CORAL, 2.5))
        parts.append(outline("M%s %sL%s %s" % (8, -192, 38, -222), 1.6, shade(CORAL, 0.35)))
        parts.append(blob(cap, CAP, SW_IN, sheen=0.9))
        parts.append(flat([(-50, -178), (18, -182), (16, -175), (-48, -172)], shade(CAP, 0.2), 2.5))
        return "".join(parts)

    def arm(self, side, s):
        hx, hy = self.hands[side]
        c = PLUME if side == 0 else PLUME_DARK
        parts = [self.arm_limb(side, 14, c, (2, 0))]
        for k in (-1, 0, 1):
            parts.append(limb([(hx, hy), (hx - 2 + k * 5, hy + 10)], 5, c, 2, shadow=False))
        return "".join(parts)

    def weapon(self, s):
        """The longbow in the front wing, bulging towards the target; its string drawn back by `draw`."""
        hx, hy = self.hands[0]
        draw = s.get("draw", 0.0)
        top, bot = (hx + 10, hy - BOW_H), (hx + 10, hy + BOW_H)
        bow = "M%s %sQ%s %s %s %s" % (fmt(top[0]), fmt(top[1]), fmt(hx - 34), fmt(hy), fmt(bot[0]), fmt(bot[1]))
        nock = (hx + 10 + draw * 44, hy)
        string = poly_d([top, nock, bot], closed=False)
        parts = [path(string, "none", stroke=CREAM, stroke_width=2.2, stroke_linejoin="round"),
                 outline(string, 0.8, shade(CREAM, 0.4))]
        if draw > 0:
            parts.append(arrow_left(hx - 30, hy, nock[0] - hx + 30))
        parts.append(line(bow, 7, EARTH_LIGHT, SW_IN * 0.8))
        parts.append(line("M%s %sV%s" % (fmt(hx - 12), fmt(hy - 8), fmt(hy + 8)), 8, EARTH, 2))
        if s.get("twang"):
            for k in (-1, 1):
                parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(top[0] + 6), fmt(top[1] + 10), fmt(hx + 22 + k * 4),
                                                            fmt(hy), fmt(bot[0] + 6), fmt(bot[1] - 10)), 1.4, WHITE))
        return "".join(parts)

    # ---- animations
    def attack_keys(self):
        k = self.key
        aim = dict(arm_f=(92,), weapon=(-92,))
        return [
            (0, k()),
            (1, k(torso=(4,), head=(-4,), arm_b=(60,), hips=(0, 2, 0), **aim)),
            (2, k(torso=(8,), head=(-6,), arm_b=(84,), hips=(0, 4, 0), **aim)),
            (3, k(torso=(-4,), head=(-8,), arm_b=(30,), hips=(0, -2, 0), **aim)),
            (5, k(torso=(-2,), head=(-6,), arm_b=(20,), **aim)),
            (8, k(torso=(0,), arm_f=(40,), weapon=(-50,), arm_b=(-40,))),
            (11, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["draw"] = {1: 0.55, 2: 1.0}.get(i, 0.0)
        st["twang"] = i in (3, 4)
        st["mouth"] = "grin"
        return st

    def hurt_pose(self):
        return self.key(torso=(14,), head=(16,), arm_f=(-10,), weapon=(-20,), arm_b=(-30,), hips=(0, 5, 0))

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i == self.hit_frame:
            hx, hy = self.hands[0]
            _, ay = self.attack_point(i, "weapon", hx, hy)
            return (arrow_left(-150, ay, 56) + speed_lines(-86, ay, 30, 3, 8) + burst(-150, ay, 20, rot=6) +
                    twinkle(-132, ay - 26, 5))
        if look == "a" and i == self.hit_frame + 1:
            hx, hy = self.hands[0]
            _, ay = self.attack_point(i, "weapon", hx, hy)
            return twinkle(-150, ay - 10, 6) + twinkle(-138, ay + 16, 4)
        if look == "h":
            return sweat(-4, -204, 7) + twinkle(-56, -220, 6) + twinkle(34, -226, 5)
        return ""


BOSS = Bowman
