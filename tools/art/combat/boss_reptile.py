"""ob_reptile: a lizard captain with a coral frill, a heavy tail and a gold
trident, who lunges and drives the trident into the mine."""

import math

from biped import Biped
from kit import (CORAL, CREAM, EARTH, EARTH_LIGHT, GOLD, blob, brow, burst, egg, eye, flat, limb, mouth,
                 oval_pts, speed_lines, sweat, twinkle)
from palette import shade
from rig import Pose, walk_phase
from svg import circle_d, ellipse_d, fmt, outline, path

SKIN = "#C4DB62"
SKIN_DARK = shade(SKIN, 0.13)
BELLY = "#F6EDB0"
FRILL = CORAL
CLOTH = "#E0873E"
SW = 4
SW_IN = 3
SHAFT = 132          # the trident's shaft
GRIP = 80            # where the hand holds it, from its foot


class Reptile(Biped):
    kind = "reptile"
    name = "도마뱀 장군"
    theme = "#7FB341"
    size = (394, 282)
    feet = (216, 258)
    box = (-56, -184, 60, 0)
    shadow_rx = 66
    attack_frames = 14
    hit_frame = 5
    hips = (0, -44)
    leg_tops = ((-14, -44), (14, -44))
    shoulders = ((-24, -98), (22, -100))
    hands = ((-36, -64), (34, -66))
    neck = (-4, -108)
    arm_rest = (16, -10)
    weapon_rest = -50

    def back_layers(self, r):
        r.joint("tail", "hips", (20, -40))
        r.layer(2, "tail", self.tail)

    def tail(self, s):
        pts = [(16, -46), (52, -30), (92, -16), (126, -14), (148, -24)]
        parts = [limb(pts, 30, SKIN_DARK, SW, shadow=False)]
        parts.append(limb(pts[:3], 22, SKIN_DARK, 0, shadow=False))
        for x, y in ((50, -44), (84, -28), (114, -20)):
            parts.append(flat([(x - 7, y + 3), (x + 2, y - 10), (x + 8, y + 4)], FRILL, 2.5))
        for x, y in ((40, -30), (76, -14), (108, -8)):
            parts.append(path(ellipse_d(x, y, 5, 3), shade(SKIN_DARK, 0.2)))
        return "".join(parts)

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = SKIN if side == 0 else SKIN_DARK
        parts = [limb([(x, -46), (x + 4, -26), (x - 2, -8)], 20, c, SW_IN)]
        parts.append(egg(x - 8, -6, 17, 8, c, SW_IN, sheen=0))
        for tx in (x - 24, x - 16, x - 8):
            parts.append(flat([(tx - 2, -3), (tx - 5, 3), (tx + 3, 0)], CREAM, 2))
        return "".join(parts)

    def torso(self, s):
        parts = [blob(oval_pts(2, -76, 36, 40, 22), SKIN, SW)]
        belly = oval_pts(-8, -72, 20, 32, 16)
        parts.append(flat(belly, BELLY, 2.5, stroke=shade(BELLY, 0.3)))
        for k in range(4):
            y = -96 + k * 14
            parts.append(outline("M%s %sH%s" % (-24, y, 8), 2, shade(BELLY, 0.25)))
        # a sash across the chest and a cloth round the hips
        parts.append(limb([(-28, -104), (0, -80), (30, -54)], 12, CLOTH, 2.5, shadow=False))
        parts.append(flat([(-36, -52), (38, -54), (34, -36), (10, -26), (-8, -34), (-32, -32)], CLOTH, SW_IN))
        parts.append(path(circle_d(-2, -46, 6), GOLD) + outline(circle_d(-2, -46, 6), 2.5))
        return "".join(parts)

    def head(self, s):
        parts = []
        # the frill fans out behind the head
        spikes = [(6, -178), (26, -170), (40, -150), (42, -126)]
        for sx, sy in spikes:
            parts.append(flat([(8, -140), (sx, sy), (sx - 12 if sy < -150 else sx - 4, sy + 14 if sy < -150 else sy + 16)],
                              FRILL, SW_IN))
        parts.append(blob(oval_pts(-4, -138, 36, 32, 22), SKIN, SW))
        # long snout
        parts.append(blob([(-24, -148), (-58, -142), (-80, -132), (-82, -118), (-60, -110), (-22, -112)], SKIN, SW,
                          sheen=0.6))
        parts.append(path(ellipse_d(-74, -132, 2.6, 2), shade(SKIN, 0.55)))
        look = s.get("eyes", "angry")
        parts.append(eye(-30, -150, 10, look, gaze=-0.5, ry=11, lid=SKIN, side=-1, iris="#F2A32E"))
        parts.append(eye(-6, -151, 9.5, look, gaze=-0.5, ry=10.5, lid=SKIN, side=1, iris="#F2A32E"))
        if look == "angry":
            parts.append(brow(-44, -168, -20, -158, 6))
            parts.append(brow(-14, -159, 6, -167, 6))
        m = s.get("mouth", "grin")
        if m in ("grin", "open"):
            parts.append(outline("M%s %sQ%s %s %s %s" % (-78, -118, -52, -112, -26, -118), 2.8))
            for tx in (-70, -58, -46, -34):
                parts.append(flat([(tx - 3, -116), (tx + 3, -116), (tx, -109)], "#FFFFFF", 1.6, smooth=False))
            if m == "open":
                parts.append(flat([(-74, -116), (-30, -116), (-36, -100), (-66, -102)], "#7A2B2B", 2.5))
        else:
            parts.append(mouth(-46, -114, 22, m, 2.5))
        # a gold band on the brow
        parts.append(limb([(-30, -168), (-6, -172), (20, -166)], 7, GOLD, 2.2, shadow=False))
        return "".join(parts)

    def arm(self, side, s):
        sx, sy = self.shoulders[side]
        hx, hy = self.hands[side]
        c = SKIN if side == 0 else SKIN_DARK
        parts = [self.arm_limb(side, 15, c, (-2, 0))]
        parts.append(limb([(sx - 2, sy + 14), (sx - 5, sy + 20)], 16, GOLD, 2.2, shadow=False))
        parts.append(egg(hx, hy + 2, 9.5, 9, c, SW_IN, sheen=0.5))
        return "".join(parts)

    def weapon(self, s):
        hx, hy = self.hands[0]
        y0, y1 = hy + GRIP, hy - (SHAFT - GRIP)
        parts = [limb([(hx, y0), (hx, y1)], 8, EARTH_LIGHT, SW_IN, shadow=False)]
        parts.append(limb([(hx, y0 - 2), (hx, y0 - 12)], 10, EARTH, 2.2, shadow=False))
        head = [(hx - 20, y1 - 30), (hx - 16, y1 + 2), (hx + 16, y1 + 2), (hx + 20, y1 - 30), (hx + 10, y1 - 8),
                (hx + 5, y1 - 40), (hx, y1 - 50), (hx - 5, y1 - 40), (hx - 10, y1 - 8)]
        parts.append(flat(head, GOLD, SW_IN, smooth=False))
        parts.append(path("M%s %sV%s" % (fmt(hx - 1), fmt(y1 - 4), fmt(y1 - 38)), "none", stroke="#FFFFFF",
                          stroke_width=2.4, stroke_opacity=0.6))
        parts.append(limb([(hx - 16, y1 + 4), (hx + 16, y1 + 4)], 7, shade(GOLD, 0.2), 2.2, shadow=False))
        return "".join(parts)

    def offhand(self, s):
        return ""

    # ---- animations
    def walk_extra(self, i):
        ph = walk_phase(i, self.walk_frames)
        return Pose(tail=(math.sin(ph) * 4,))

    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (3, k(torso=(10,), head=(6,), arm_f=(-30,), weapon=(-60,), arm_b=(40,), hips=(0, 10, 0), tail=(6,),
                  leg_f=(-8,), leg_b=(6,))),
            (4, k(torso=(4,), head=(2,), arm_f=(30,), weapon=(-110,), arm_b=(20,), hips=(0, 2, 0))),
            (5, k(torso=(-15,), head=(-10,), arm_f=(82,), weapon=(-170,), arm_b=(-30,), hips=(0, -5, 2), tail=(-8,),
                  leg_f=(24,), leg_b=(-20,))),
            (7, k(torso=(-13,), head=(-8,), arm_f=(78,), weapon=(-166,), arm_b=(-26,), hips=(0, -4, 2), tail=(-6,),
                  leg_f=(22,), leg_b=(-18,))),
            (10, k(torso=(-4,), arm_f=(40,), weapon=(-70,), hips=(0, -4, 0))),
            (13, k()),
        ]

    def hurt_pose(self):
        return self.key(torso=(14,), head=(12,), arm_f=(-16,), weapon=(-6,), arm_b=(-30,), hips=(0, 6, 0), tail=(3,))

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i in (self.hit_frame, self.hit_frame + 1):
            hx, hy = self.hands[0]
            tx, ty = self.attack_point(i, "weapon", hx, hy - (SHAFT - GRIP) - 46)
            if i == self.hit_frame:
                return burst(tx - 6, ty, 24, rot=4) + speed_lines(tx + 40, ty - 26, 30, 3, 9) + twinkle(tx + 8, ty - 30, 6)
            return twinkle(tx - 2, ty - 8, 6) + twinkle(tx + 16, ty + 18, 4)
        if look == "h":
            return sweat(30, -184, 7) + twinkle(-50, -200, 6) + twinkle(40, -204, 5)
        return ""


BOSS = Reptile
