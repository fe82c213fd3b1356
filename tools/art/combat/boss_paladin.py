"""ob_paladin: a knight in white-and-gold plate behind a tower shield, who
swings a great hammer over his head and smashes it down on the mine."""

from biped import Biped
from kit import (CORAL, EARTH, GOLD, WHITE, blob, burst, egg, flat, limb, oval_pts, puff, speed_lines, sweat,
                 twinkle)
from palette import shade, tint
from svg import outline, path, poly_d, star_d

PLATE = "#E6ECF2"
PLATE_DARK = shade(PLATE, 0.16)
TRIM = GOLD
TABARD = "#FFF6E0"
PLUME = CORAL
VISOR = "#3A3342"
GLOW = "#8FE3FF"
SW = 4
SW_IN = 3
HAFT = 84


class Paladin(Biped):
    kind = "paladin"
    name = "황금 성기사"
    theme = "#D9A52E"
    size = (354, 316)
    feet = (204, 290)
    box = (-64, -200, 64, 0)
    shadow_rx = 70
    attack_frames = 16
    hit_frame = 3
    hips = (0, -44)
    leg_tops = ((-16, -44), (16, -44))
    shoulders = ((-34, -104), (30, -104))
    hands = ((-42, -64), (40, -66))
    neck = (-2, -114)
    stride = 18
    arm_rest = (50, 4)
    weapon_rest = -64
    bob = 3

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = PLATE if side == 0 else PLATE_DARK
        parts = [limb([(x, -46), (x - 1, -14)], 22, c, SW_IN)]
        parts.append(egg(x - 1, -30, 11, 8, TRIM, 2.5, sheen=0))
        parts.append(blob([(x - 22, -2), (x - 18, -16), (x + 10, -18), (x + 12, -2)], c, SW_IN, sheen=0.5))
        return "".join(parts)

    def torso(self, s):
        chest = [(-40, -112), (-46, -80), (-38, -46), (0, -40), (38, -46), (46, -80), (40, -112), (0, -118)]
        parts = [blob(chest, PLATE, SW)]
        tabard = [(-24, -96), (-26, -40), (-20, -22), (0, -16), (20, -22), (26, -40), (24, -96)]
        parts.append(flat(tabard, TABARD, SW_IN))
        parts.append(path(star_d(0, -68, 13, 6), TRIM) + outline(star_d(0, -68, 13, 6), 2.2))
        parts.append(limb([(-40, -50), (0, -44), (40, -50)], 9, TRIM, 2.5, shadow=False))
        return "".join(parts)

    def head(self, s):
        parts = []
        # plume streaming back
        parts.append(flat([(4, -188), (40, -206), (70, -192), (56, -180), (72, -170), (36, -168), (10, -170)], PLUME,
                          SW_IN))
        helm = [(-38, -128), (-42, -160), (-26, -188), (4, -194), (30, -182), (38, -152), (32, -120), (0, -112)]
        parts.append(blob(helm, PLATE, SW, sheen=1.3))
        parts.append(limb([(-12, -192), (-16, -150), (-12, -118)], 7, TRIM, 2.2, shadow=False))
        # visor slit with glowing eyes
        look = s.get("eyes", "angry")
        slit = [(-40, -154), (8, -160), (10, -142), (-38, -138)]
        parts.append(flat(slit, VISOR, SW_IN, smooth=False))
        if look == "hurt":
            for ex in (-26, -6):
                parts.append(outline("M%s %sL%s %sL%s %s" % (ex - 4, -156, ex + 3, -150, ex - 4, -144), 2.6, GLOW))
        else:
            for ex, tilt in ((-26, 1), (-6, -1)):
                eye_d = poly_d([(ex - 7, -152 - tilt * 2), (ex + 7, -152 + tilt * 2), (ex + 5, -146), (ex - 5, -146)])
                parts.append(path(eye_d, GLOW))
        for y in (-132, -126):
            parts.append(outline("M%s %sH%s" % (-34, y, -10), 2, PLATE_DARK))
        return "".join(parts)

    def arm(self, side, s):
        sx, sy = self.shoulders[side]
        hx, hy = self.hands[side]
        c = PLATE if side == 0 else PLATE_DARK
        parts = [self.arm_limb(side, 18, c, (-2, 0))]
        parts.append(blob(oval_pts(sx, sy + 2, 20, 16, 16), c, SW_IN, sheen=0.8))
        parts.append(limb([(sx - 16, sy + 10), (sx + 16, sy + 10)], 5, TRIM, 2, shadow=False))
        parts.append(egg(hx, hy + 2, 10, 10, c, SW_IN, sheen=0.5))
        return "".join(parts)

    def weapon(self, s):
        hx, hy = self.hands[0]
        top = hy - HAFT + 20
        parts = [limb([(hx, hy + 22), (hx, top)], 8, EARTH, SW_IN, shadow=False)]
        head = [(hx - 30, top - 20), (hx + 30, top - 20), (hx + 30, top + 14), (hx - 30, top + 14)]
        parts.append(blob(head, GOLD, SW_IN, smooth=False, sheen=1.0))
        for x in (hx - 30, hx + 22):
            parts.append(flat([(x, top - 24), (x + 8, top - 24), (x + 8, top + 18), (x, top + 18)], shade(GOLD, 0.2),
                              2.5, smooth=False))
        parts.append(path(star_d(hx, top - 3, 8, 3.5), WHITE, fill_opacity=0.85))
        return "".join(parts)

    def offhand(self, s):
        hx, hy = self.hands[1]
        x, y = hx + 4, hy - 20
        shield = [(x - 30, y - 50), (x + 30, y - 50), (x + 32, y + 10), (x, y + 48), (x - 32, y + 10)]
        parts = [blob(shield, TABARD, SW, smooth=False, sheen=1.0)]
        parts.append(flat([(x - 22, y - 42), (x + 22, y - 42), (x + 24, y + 6), (x, y + 38), (x - 24, y + 6)], None or
                          tint(TRIM, 0.75), 2.5, smooth=False))
        parts.append(path(star_d(x, y - 4, 16, 7), TRIM) + outline(star_d(x, y - 4, 16, 7), 2.5))
        return "".join(parts)

    # ---- animations
    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (1, k(torso=(6,), head=(2,), arm_f=(140,), weapon=(-110,), arm_b=(-10,), hips=(0, 4, 0))),
            (2, k(torso=(12,), head=(6,), arm_f=(196,), weapon=(-150,), arm_b=(-20,), hips=(0, 6, -2))),
            (3, k(torso=(-18,), head=(-8,), arm_f=(72,), weapon=(-160,), arm_b=(20,), hips=(0, -8, 4), leg_f=(12,),
                  leg_b=(-12,))),
            (6, k(torso=(-16,), head=(-7,), arm_f=(68,), weapon=(-156,), arm_b=(18,), hips=(0, -7, 4), leg_f=(12,),
                  leg_b=(-12,))),
            (9, k(torso=(-6,), arm_f=(40,), weapon=(-80,), hips=(0, -2, 0))),
            (13, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["weapon_back"] = i == 2
        return st

    def hurt_pose(self):
        return self.key(torso=(10,), head=(12,), arm_f=(-14,), weapon=(-10,), arm_b=(-20,), hips=(0, 5, 0))

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i in (self.hit_frame, self.hit_frame + 1):
            hx, hy = self.hands[0]
            # the hammer's leading face, where it meets the mine
            tx, ty = self.attack_point(i, "weapon", hx - 40, hy - HAFT + 17)
            if i == self.hit_frame:
                return (burst(tx, ty, 28, rot=12) + speed_lines(tx + 40, ty - 70, 30, 3, 9, slope=0.4) +
                        twinkle(tx + 26, ty - 30, 7) + puff(tx + 14, ty + 24, 12))
            return twinkle(tx - 4, ty - 16, 7) + twinkle(tx + 16, ty + 20, 4) + puff(tx + 10, ty + 18, 10, k=0.8)
        if look == "a" and 8 <= i <= 12:
            return twinkle(-40 + (i - 8) * 6, -214 + (i % 2) * 8, 5) + twinkle(50, -190 - (i - 8) * 5, 4)
        if look == "h":
            return sweat(34, -196, 7) + twinkle(-50, -214, 6) + twinkle(50, -218, 5)
        return ""


BOSS = Paladin
