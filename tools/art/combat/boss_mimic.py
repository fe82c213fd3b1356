"""ob_mimic: a treasure chest with teeth, glowing eyes in its mouth and a long
tongue, that hops on two stubby legs and chomps the mine with its lid."""

import math

from boss import Boss
from kit import GOLD, WHITE, blob, burst, egg, flat, limb, puff, sweat, twinkle
from palette import shade
from rig import Pose, Rig, keyed, walk_phase
from svg import circle_d, ellipse_d, outline, path, poly_d

WOOD = "#DDA062"
WOOD_DARK = shade(WOOD, 0.2)
BAND = GOLD
MOUTH = "#6B2430"
TONGUE = "#FF8FA3"
EYE = "#FFE45C"
LEGS = "#9A6A48"
SW = 4
SW_IN = 3
X0, X1 = -74, 74         # the chest's sides
TOP, BASE = -92, -18     # the box's top edge and bottom
LID_TOP = -136
HINGE = (X1, TOP)


class Mimic(Boss):
    kind = "mimic"
    name = "보물상자 미믹"
    theme = "#B0733F"
    size = (330, 260)
    feet = (186, 250)
    box = (-74, -150, 74, 0)
    shadow_rx = 78
    walk_frames = 8
    attack_frames = 12
    hit_frame = 3

    def build(self):
        r = Rig()
        r.joint("body", "root", (0, BASE))
        r.joint("lid", "body", HINGE)
        r.joint("tongue", "body", (-34, TOP + 4))
        r.joint("leg_f", "root", (-40, BASE))
        r.joint("leg_b", "root", (40, BASE))
        r.layer(0, "leg_b", lambda s: self.leg(40, shade(LEGS, 0.12)))
        r.layer(5, "body", self.mouth)
        r.layer(10, "body", self.chest)
        r.layer(15, "leg_f", lambda s: self.leg(-40, LEGS))
        r.layer(20, "lid", self.lid)
        r.layer(25, "tongue", self.tongue)
        r.layer(70, "root", self.fx)
        return r

    def leg(self, x, c):
        return limb([(x, BASE - 4), (x - 2, -8)], 18, c, SW_IN) + egg(x - 6, -6, 15, 8, c, SW_IN, sheen=0)

    def mouth(self, s):
        """The dark inside, the glowing eyes and the loot, seen only while the lid is up."""
        parts = [flat([(X0 + 4, TOP + 6), (X0 + 4, TOP - 22), (X0 + 22, LID_TOP + 6), (X1 - 22, LID_TOP + 6),
                       (X1 - 4, TOP - 22), (X1 - 4, TOP + 6)], MOUTH, SW_IN, smooth=False)]
        for cx, cy, r in ((30, TOP - 4, 9), (46, TOP - 2, 8), (14, TOP - 2, 8)):
            parts.append(path(circle_d(cx, cy, r), GOLD) + outline(circle_d(cx, cy, r), 2.2))
        look = s.get("eyes", "angry")
        for ex, ey in ((-40, TOP - 20), (-12, TOP - 22)):
            if look == "hurt":
                parts.append(outline("M%s %sL%s %sL%s %s" % (ex - 5, ey - 6, ex + 4, ey, ex - 5, ey + 6), 3, EYE))
            else:
                parts.append(path(ellipse_d(ex, ey, 13, 11), EYE, fill_opacity=0.3))
                eye_d = poly_d([(ex - 9, ey - 6), (ex + 9, ey - 1), (ex + 7, ey + 6), (ex - 7, ey + 6)])
                parts.append(path(eye_d, EYE))
                parts.append(path(circle_d(ex - 3, ey + 2, 3), "#2B2118"))
        return "".join(parts)

    def chest(self, s):
        body = [(X0, TOP), (X1, TOP), (X1, BASE), (X0, BASE)]
        parts = [blob(body, WOOD, SW, smooth=False, sheen=1.0)]
        for y in (TOP + 26, TOP + 50):
            parts.append(outline("M%s %sH%s" % (X0 + 4, y, X1 - 4), 2.2, WOOD_DARK))
        for x in (X0, X1 - 16):
            parts.append(flat([(x, TOP), (x + 16, TOP), (x + 16, BASE), (x, BASE)], BAND, SW_IN, smooth=False))
        # lower teeth along the box's top edge
        for k in range(7):
            x = X0 + 22 + k * 16
            parts.append(flat([(x - 6, TOP + 1), (x + 6, TOP + 1), (x, TOP - 10)], WHITE, 2, smooth=False))
        lock = [(-14, TOP - 2), (14, TOP - 2), (14, TOP + 24), (0, TOP + 32), (-14, TOP + 24)]
        parts.append(blob(lock, BAND, SW_IN, smooth=False, sheen=0.8))
        parts.append(path(circle_d(0, TOP + 10, 4), "#2B2118") +
                      path(poly_d([(-2, TOP + 12), (2, TOP + 12), (3, TOP + 22), (-3, TOP + 22)]), "#2B2118"))
        return "".join(parts)

    def lid(self, s):
        lid = [(X0, TOP), (X0, TOP - 24), (X0 + 20, LID_TOP + 2), (0, LID_TOP - 4), (X1 - 20, LID_TOP + 2),
               (X1, TOP - 24), (X1, TOP)]
        parts = []
        # upper teeth hang from the lid's front edge
        for k in range(6):
            x = X0 + 28 + k * 16
            parts.append(flat([(x - 6, TOP - 1), (x + 6, TOP - 1), (x, TOP + 10)], WHITE, 2, smooth=False))
        parts.append(blob(lid, WOOD, SW, sheen=1.2))
        parts.append(outline("M%s %sH%s" % (X0 + 4, TOP - 12, X1 - 4), 2.2, WOOD_DARK))
        for x in (X0, X1 - 16):
            parts.append(flat([(x, TOP), (x, TOP - 26), (x + 16, LID_TOP + 6 if x < 0 else TOP - 26), (x + 16, TOP)],
                              BAND, SW_IN, smooth=False))
        parts.append(limb([(X0 + 8, TOP - 34), (0, LID_TOP + 4), (X1 - 8, TOP - 34)], 8, BAND, 2.5, shadow=False))
        # angry brows carved into the lid's front
        if s.get("eyes") != "hurt":
            parts.append(limb([(X0 + 10, TOP - 26), (X0 + 40, TOP - 14)], 7, WOOD_DARK, 0, shadow=False))
            parts.append(limb([(X0 + 56, TOP - 14), (X0 + 84, TOP - 24)], 7, WOOD_DARK, 0, shadow=False))
        return "".join(parts)

    def tongue(self, s):
        if not s.get("tongue", True):
            return ""
        pts = [(-34, TOP + 4), (-62, TOP + 12), (-78, TOP + 30), (-70, TOP + 44)]
        return limb(pts, 16, TONGUE, SW_IN) + outline("M%s %sQ%s %s %s %s" % (-50, TOP + 10, -66, TOP + 22, -72, TOP + 36),
                                                      2, shade(TONGUE, 0.3))

    # ---- animations
    def walk(self, i):
        ph = walk_phase(i, self.walk_frames)
        hop = abs(math.sin(ph))
        step = math.sin(ph)
        p = Pose(body=(-step * 3, 0, -hop * 12, 1 + (1 - hop) * 0.04, 1 - (1 - hop) * 0.06),
                 lid=(6 + hop * 12,), tongue=(math.sin(ph * 2) * 10,),
                 leg_f=(0, 0, -max(0.0, step) * 8 - hop * 8), leg_b=(0, 0, -max(0.0, -step) * 8 - hop * 8))
        return p, {"eyes": "angry"}

    ATTACK_KEYS = [
        (0, Pose(lid=(8,))),
        (1, Pose(body=(8, 4, -8), lid=(42,), tongue=(20,))),
        (2, Pose(body=(-4, -10, -10), lid=(58,), tongue=(-10,), leg_f=(0, 0, -6), leg_b=(0, 0, -6))),
        (3, Pose(body=(-12, -22, -10, 1.06, 0.94), lid=(0,), tongue=(0,))),
        (5, Pose(body=(-8, -16, -6, 1.03, 0.97), lid=(4,))),
        (7, Pose(body=(-2, -4, -1), lid=(16,), tongue=(12,))),
        (8, Pose(lid=(4,), tongue=(-6,))),
        (9, Pose(lid=(18,), tongue=(8,))),
        (11, Pose(lid=(8,))),
    ]

    def attack(self, i):
        return keyed(self.ATTACK_KEYS, i), {"eyes": "angry", "tongue": not (3 <= i <= 5)}

    def hurt(self, i):
        p = Pose(body=(8, (-3, 3)[i % 2], -8, 0.96, 1.04), lid=(30,), tongue=(30,))
        return p, {"eyes": "hurt"}

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i == self.hit_frame:
            fx_, fy = self.attack_point(i, "body", X0 - 8, TOP + 6)
            return (burst(fx_ - 8, fy, 28, rot=14) + twinkle(fx_ + 10, fy - 36, 7) +
                    path(circle_d(fx_ + 20, fy - 50, 7), GOLD) + outline(circle_d(fx_ + 20, fy - 50, 7), 2))
        if look == "a" and i == self.hit_frame + 1:
            fx_, fy = self.attack_point(i, "body", X0 - 8, TOP + 6)
            return (puff(fx_ - 6, fy + 10, 12) + path(circle_d(fx_ + 30, fy - 64, 7), GOLD) +
                    outline(circle_d(fx_ + 30, fy - 64, 7), 2) + twinkle(fx_, fy - 30, 5))
        if look == "h":
            return sweat(60, -160, 7) + twinkle(-60, -170, 6) + twinkle(40, -176, 5)
        return ""


BOSS = Mimic
