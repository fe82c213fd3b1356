"""ob_warrior: a stout boar in a horned iron cap, round shield on his back arm,
who brings a broad sword down on the mine."""

from biped import Biped
from kit import (CREAM, GOLD, blob, blush, brow, burst, egg, eye, flat, limb, mouth, oval_pts, round_shield,
                 speed_lines, sweat, sword, twinkle)
from palette import mix, shade
from svg import circle_d, ellipse_d, g, outline, path

HIDE = "#E0A468"
HIDE_DARK = shade(HIDE, 0.12)
BELLY = "#F7E0BD"
SNOUT = "#F5BBA6"
VEST = "#B4503C"
IRON = "#C7D1DA"
BOOT = "#9A6A48"
SW = 4
SW_IN = 3
SWORD = 94


class Warrior(Biped):
    kind = "warrior"
    name = "멧돼지 전사"
    theme = "#C9834A"
    size = (318, 294)
    feet = (188, 266)
    box = (-60, -186, 60, 0)
    shadow_rx = 60
    attack_frames = 14
    hit_frame = 4
    arm_rest = (10, -8)
    weapon_rest = -40

    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (2, k(torso=(8,), head=(4,), arm_f=(150,), weapon=(-160,), arm_b=(-30,), hips=(0, 4, 0))),
            (3, k(torso=(12,), head=(6,), arm_f=(168,), weapon=(-175,), arm_b=(-36,), hips=(0, 6, 0))),
            (4, k(torso=(-16,), head=(-8,), arm_f=(70,), weapon=(-186,), arm_b=(30,), hips=(0, -10, 2),
                  leg_f=(14,), leg_b=(-12,))),
            (6, k(torso=(-13,), head=(-6,), arm_f=(62,), weapon=(-182,), arm_b=(26,), hips=(0, -8, 2),
                  leg_f=(12,), leg_b=(-10,))),
            (9, k(torso=(-4,), arm_f=(34,), weapon=(-130,), arm_b=(6,), hips=(0, -2, 0))),
            (12, k(torso=(0, 0, -2), arm_f=(14,), weapon=(-60,))),
            (13, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["weapon_back"] = 1 <= i <= 3
        return st

    def hurt_pose(self):
        return self.key(torso=(12,), head=(10,), arm_f=(-20,), weapon=(-20,), arm_b=(-30,), hips=(0, 6, 0))

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = HIDE if side == 0 else HIDE_DARK
        return limb([(x, -42), (x - 1, -18)], 20, c, SW_IN) + egg(x - 4, -8, 15, 10, BOOT if side == 0 else
                                                                   shade(BOOT, 0.1), SW_IN)

    def torso(self, s):
        parts = [blob(oval_pts(0, -68, 38, 36, 20), HIDE, SW)]
        parts.append(blob([(-30, -92), (-34, -60), (-26, -40), (0, -36), (24, -42), (30, -64), (24, -94)], VEST,
                          SW_IN, sheen=0.6))
        parts.append(path(ellipse_d(-8, -66, 16, 20), BELLY))
        parts.append(outline(ellipse_d(-8, -66, 16, 20), 2, shade(BELLY, 0.25)))
        belt = [(-36, -50), (34, -52), (34, -40), (-36, -38)]
        parts.append(flat(belt, shade(VEST, 0.25), SW_IN, smooth=False))
        parts.append(flat([(-14, -53), (0, -53), (0, -37), (-14, -37)], GOLD, 2.5, smooth=False))
        return "".join(parts)

    def head(self, s):
        hx, hy = -6, -138
        parts = []
        for ex, ey, rot in ((8, -170, -8), (30, -164, 20)):
            parts.append(flat([(ex - 10, ey + 10), (ex, ey - 14), (ex + 12, ey + 8)], HIDE_DARK, SW_IN))
        parts.append(blob(oval_pts(hx, hy, 44, 40, 22), HIDE, SW))
        # the iron cap with its two horns
        for hx2, lean in ((-22, -1), (22, 1)):
            horn = [(hx2 - 8, -168), (hx2 + lean * 6, -198), (hx2 + 8 + lean * 2, -170)]
            parts.append(flat(horn, CREAM, SW_IN))
        cap = [(-46, -150), (-40, -172), (-14, -186), (16, -186), (36, -172), (40, -152), (0, -158)]
        parts.append(blob(cap, IRON, SW_IN, sheen=1.2))
        parts.append(flat([(-48, -154), (42, -156), (42, -146), (-48, -144)], shade(IRON, 0.2), SW_IN, smooth=False))
        for rx in (-36, -14, 8, 30):
            parts.append(path(circle_d(rx, -150, 2.6), GOLD))
        look = s.get("eyes", "angry")
        parts.append(eye(-30, -130, 9.5, look, gaze=-0.5, ry=11, lid=HIDE, side=-1))
        parts.append(eye(-6, -131, 9, look, gaze=-0.5, ry=10.5, lid=HIDE, side=1))
        if look == "angry":
            parts.append(brow(-42, -146, -20, -137, 6))
            parts.append(brow(-14, -138, 6, -146, 6))
        # snout, tusks and mouth
        parts.append(egg(-44, -112, 19, 14, SNOUT, SW_IN, sheen=0.8))
        for nx in (-51, -39):
            parts.append(path(ellipse_d(nx, -112, 3.2, 4.6), shade(SNOUT, 0.5)))
        parts.append(mouth(-24, -95, 22, s.get("mouth", "grin"), 2.5, fangs=False))
        for tx, lean in ((-36, -1), (-12, 1)):
            tusk = [(tx - 4, -96), (tx + lean * 3, -112), (tx + 5, -96)]
            parts.append(flat(tusk, CREAM, 2.5))
        parts.append(blush(8, -112, 7))
        return "".join(parts)

    def arm(self, side, s):
        sx, sy = self.shoulders[side]
        hx, hy = self.hands[side]
        c = HIDE if side == 0 else HIDE_DARK
        parts = [self.arm_limb(side, 16, c, (-3, 0))]
        # an iron pauldron on the far shoulder (the near one would hide the tusks) and leather bracers
        if side:
            parts.append(blob(oval_pts(sx + 2, sy + 2, 17, 13, 16), shade(IRON, 0.12), SW_IN))
            for k in (-1, 1):
                parts.append(path(circle_d(sx + 2 + k * 8, sy + 2, 2.2), GOLD))
        parts.append(limb([(hx + (sx - hx) * 0.28, hy + (sy - hy) * 0.28), (hx + (sx - hx) * 0.12,
                                                                             hy + (sy - hy) * 0.12)], 19,
                          shade(VEST, 0.1), 2.5, shadow=False))
        parts.append(egg(hx, hy + 2, 10, 9.5, c, SW_IN, sheen=0.6))
        return "".join(parts)

    def weapon(self, s):
        hx, hy = self.hands[0]
        return g(sword(SWORD, 15, SW_IN), "translate(%s %s)" % (hx, hy + 2))

    def offhand(self, s):
        hx, hy = self.hands[1]
        return round_shield(hx + 8, hy - 12, 30, mix(HIDE, "#C9834A", 0.6), IRON, SW_IN)

    def front_layers(self, r):
        r.layer(70, "root", lambda s: self.fx(s))

    def fx(self, s):
        if s["look"] == "a" and s["frame"] == self.hit_frame:
            tx, ty = self.attack_point(self.hit_frame, "weapon", self.hands[0][0], self.hands[0][1] - SWORD + 8)
            return burst(tx, ty, 26, rot=10) + twinkle(tx + 16, ty - 30, 6) + speed_lines(tx + 34, ty - 58, 26, 3, 9)
        if s["look"] == "a" and s["frame"] == self.hit_frame + 1:
            tx, ty = self.attack_point(self.hit_frame + 1, "weapon", self.hands[0][0], self.hands[0][1] - SWORD + 8)
            return twinkle(tx - 6, ty - 10, 7) + twinkle(tx + 12, ty - 30, 4)
        if s["look"] == "h":
            return sweat(34, -178, 7) + twinkle(-40, -200, 6) + twinkle(44, -204, 5)
        return ""


BOSS = Warrior
