"""ob_warrior2, the last boss: a towering bull general in crimson plate and a
red cape, who heaves a great axe over his horns and cleaves the mine."""

from biped import Biped
from kit import (EARTH, GOLD, STEEL, WHITE, blob, brow, burst, egg, eye, flat, limb, mouth, oval_pts, puff,
                 speed_lines, sweat, twinkle)
from palette import shade, tint
from svg import ellipse_d, fmt, g, outline, path, translate

HIDE = "#E9C08E"
HIDE_DARK = shade(HIDE, 0.13)
MUZZLE = "#F6CDB3"
HORN = "#FFF1D6"
ARMOUR = "#E8584A"
ARMOUR_DARK = shade(ARMOUR, 0.15)
CAPE = "#C73E36"
TRIM = GOLD
SW = 4
SW_IN = 3
HAFT = 120
GRIP = 40            # the hand holds the haft this far from its foot


class Warrior2(Biped):
    kind = "warrior2"
    name = "황소 대장군"
    theme = "#C0392B"
    size = (436, 366)
    feet = (272, 336)
    box = (-70, -244, 72, 0)
    shadow_rx = 80
    attack_frames = 14
    hit_frame = 3
    hips = (0, -52)
    leg_tops = ((-20, -52), (20, -52))
    shoulders = ((-42, -118), (40, -120))
    hands = ((-54, -72), (52, -76))
    neck = (-4, -138)
    stride = 18
    arm_swing = 10
    arm_rest = (40, -4)
    weapon_rest = -56
    bob = 3

    def back_layers(self, r):
        r.joint("cape", "torso", (10, -134))
        r.layer(0, "cape", self.cape)

    def cape(self, s):
        pts = [(-20, -138), (40, -140), (78, -90), (96, -30), (104, -10), (70, -16), (40, -6), (10, -20), (-6, -60)]
        parts = [blob(pts, CAPE, SW, sheen=0.6)]
        parts.append(outline("M%s %sQ%s %s %s %s" % (40, -120, 62, -70, 70, -16), 2.2, shade(CAPE, 0.3)))
        return "".join(parts)

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = ARMOUR if side == 0 else ARMOUR_DARK
        parts = [limb([(x, -54), (x - 2, -18)], 28, HIDE if side == 0 else HIDE_DARK, SW_IN)]
        parts.append(blob([(x - 18, -40), (x + 14, -42), (x + 12, -18), (x - 16, -16)], c, SW_IN, smooth=False,
                          sheen=0.6))
        parts.append(blob([(x - 26, -2), (x - 20, -18), (x + 14, -20), (x + 16, -2)], shade(EARTH, 0.1) if side
                          else EARTH, SW_IN, sheen=0.4))
        return "".join(parts)

    def torso(self, s):
        chest = [(-52, -136), (-60, -96), (-48, -52), (0, -44), (50, -52), (60, -96), (50, -138), (0, -146)]
        parts = [blob(chest, ARMOUR, SW)]
        parts.append(limb([(-40, -120), (0, -108), (40, -120)], 6, TRIM, 2.2, shadow=False))
        parts.append(flat(oval_pts(-4, -90, 20, 16, 14), tint(TRIM, 0.2), SW_IN))
        parts.append(path(ellipse_d(-4, -90, 8, 6), shade(TRIM, 0.25)))
        parts.append(limb([(-54, -60), (0, -52), (54, -60)], 12, shade(EARTH, 0.1), SW_IN, shadow=False))
        parts.append(flat([(-14, -66), (10, -66), (10, -46), (-14, -46)], TRIM, 2.5, smooth=False))
        # a skirt of plates over the hips
        for x0 in (-48, -22, 4, 30):
            parts.append(flat([(x0, -54), (x0 + 24, -54), (x0 + 22, -28), (x0 + 2, -28)], ARMOUR_DARK, SW_IN,
                              smooth=False))
        return "".join(parts)

    def head(self, s):
        return g(self.head_parts(s), translate(0, -12))

    def head_parts(self, s):
        parts = []
        for pts in ([(-38, -180), (-74, -196), (-80, -222), (-66, -244), (-64, -218), (-50, -204), (-30, -198)],
                    [(22, -186), (58, -204), (64, -230), (52, -250), (50, -224), (36, -208), (14, -202)]):
            parts.append(blob(pts, HORN, SW_IN, sheen=0.6))
        parts.append(blob(oval_pts(-6, -168, 48, 38, 22), HIDE, SW))
        # ears
        for ex, d in ((-50, -1), (38, 1)):
            parts.append(flat([(ex, -176), (ex + d * 22, -168), (ex + d * 4, -160)], HIDE_DARK, SW_IN))
        # brow helmet band
        parts.append(limb([(-46, -186), (-8, -198), (34, -188)], 10, TRIM, 2.5, shadow=False))
        look = s.get("eyes", "angry")
        parts.append(eye(-30, -170, 10, look, gaze=-0.5, ry=11, lid=HIDE, side=-1, iris="#E8584A"))
        parts.append(eye(-4, -171, 9.5, look, gaze=-0.5, ry=10.5, lid=HIDE, side=1, iris="#E8584A"))
        if look == "angry":
            parts.append(brow(-44, -188, -20, -178, 7))
            parts.append(brow(-14, -179, 8, -188, 7))
        parts.append(blob(oval_pts(-40, -142, 28, 19, 18), MUZZLE, SW_IN, sheen=0.6))
        for nx in (-52, -34):
            parts.append(path(ellipse_d(nx, -146, 4, 5.5), shade(MUZZLE, 0.5)))
        m = s.get("mouth", "grin")
        parts.append(mouth(-38, -130, 22, m if m != "grin" else "flat", 2.5, fangs=False))
        ring = ellipse_d(-43, -130, 8, 7)
        parts.append(outline(ring, 7) + outline(ring, 3.5, TRIM))
        return "".join(parts)

    def arm(self, side, s):
        sx, sy = self.shoulders[side]
        hx, hy = self.hands[side]
        c = HIDE if side == 0 else HIDE_DARK
        parts = [self.arm_limb(side, 22, c, (-3, 0))]
        # a spiked pauldron on the far shoulder; the near one would hide the face
        for k in (-1, 0, 1) if side else ():
            parts.append(flat([(sx + k * 12 - 6, sy - 10), (sx + k * 16, sy - 28), (sx + k * 12 + 6, sy - 10)], TRIM,
                              2.5, smooth=False))
        if side:
            parts.append(blob(oval_pts(sx, sy + 2, 26, 18, 16), ARMOUR_DARK, SW_IN, sheen=0.9))
        else:
            parts.append(limb([(sx - 8, sy + 20), (sx + 2, sy + 30)], 26, ARMOUR, SW_IN, shadow=False))
        parts.append(limb([(hx - 2, hy - 16), (hx - 2, hy - 6)], 24, shade(EARTH, 0.1), SW_IN, shadow=False))
        parts.append(egg(hx, hy + 2, 12, 11, c, SW_IN, sheen=0.5))
        return "".join(parts)

    def weapon(self, s):
        hx, hy = self.hands[0]
        y0, y1 = hy + GRIP, hy - (HAFT - GRIP)
        parts = [limb([(hx, y0), (hx, y1)], 10, EARTH, SW_IN, shadow=False)]
        parts.append(limb([(hx, y0 - 4), (hx, y0 + 4)], 14, TRIM, 2.2, shadow=False))
        blade = [(hx - 4, y1 + 34), (hx - 30, y1 + 50), (hx - 50, y1 + 24), (hx - 56, y1 - 6), (hx - 48, y1 - 36),
                 (hx - 28, y1 - 52), (hx - 4, y1 - 30)]
        back = [(hx + 4, y1 + 18), (hx + 24, y1 + 28), (hx + 30, y1 + 4), (hx + 24, y1 - 20), (hx + 4, y1 - 14)]
        parts.append(blob(back, STEEL, SW_IN, sheen=0.6))
        parts.append(blob(blade, STEEL, SW_IN, sheen=1.2))
        parts.append(outline("M%s %sQ%s %s %s %s" % (fmt(hx - 46), fmt(y1 + 28), fmt(hx - 60), fmt(y1 - 6),
                                                    fmt(hx - 44), fmt(y1 - 40)), 3, WHITE))
        parts.append(flat([(hx - 8, y1 - 36), (hx + 8, y1 - 36), (hx + 8, y1 + 36), (hx - 8, y1 + 36)], TRIM, 2.5,
                          smooth=False))
        parts.append(flat([(hx - 6, y1 - 40), (hx, y1 - 58), (hx + 6, y1 - 40)], STEEL, 2.5, smooth=False))
        return "".join(parts)

    # ---- animations
    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (1, k(torso=(6,), head=(3,), arm_f=(150,), weapon=(-120,), arm_b=(-20,), hips=(0, 4, 0), cape=(-4,))),
            (2, k(torso=(12,), head=(7,), arm_f=(196,), weapon=(-150,), arm_b=(-36,), hips=(0, 8, -2), cape=(-8,))),
            (3, k(torso=(-16,), head=(-8,), arm_f=(74,), weapon=(-156,), arm_b=(26,), hips=(0, -10, 4), cape=(8,),
                  leg_f=(12,), leg_b=(-12,))),
            (5, k(torso=(-15,), head=(-7,), arm_f=(70,), weapon=(-152,), arm_b=(24,), hips=(0, -9, 4), cape=(7,),
                  leg_f=(12,), leg_b=(-12,))),
            (8, k(torso=(-6,), arm_f=(50,), weapon=(-90,), hips=(0, -3, 0), cape=(3,))),
            (11, k(torso=(2,), head=(4,))),
            (13, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["weapon_back"] = i == 2
        return st

    def hurt_pose(self):
        return self.key(torso=(10,), head=(12,), arm_f=(-10,), weapon=(-20,), arm_b=(-30,), hips=(0, 5, 0),
                        cape=(-6,))

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i in (self.hit_frame, self.hit_frame + 1):
            hx, hy = self.hands[0]
            tx, ty = self.attack_point(i, "weapon", hx - 58, hy - (HAFT - GRIP) - 4)
            if i == self.hit_frame:
                return (burst(tx, ty, 34, rot=10) + speed_lines(tx + 50, ty - 80, 34, 3, 10, slope=0.5) +
                        twinkle(tx + 30, ty - 36, 8) + puff(tx + 16, ty + 30, 14))
            return twinkle(tx - 4, ty - 18, 7) + twinkle(tx + 18, ty + 24, 5) + puff(tx + 12, ty + 22, 11, k=0.8)
        if look == "a" and 9 <= i <= 12:
            nx, ny = self.attack_point(i, "head", -56, -162)
            t = i - 9
            return puff(nx - 10 - t * 5, ny + 4 - t * 6, 7 + t * 2, fill=WHITE)
        if look == "h":
            return sweat(40, -244, 8) + twinkle(-60, -264, 7) + twinkle(50, -270, 5)
        return ""


BOSS = Warrior2
