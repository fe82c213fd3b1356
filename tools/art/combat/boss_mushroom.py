"""ob_mushroom, the first boss: a grumpy toadstool that hops on two stubby feet
and slams its heavy cap into the mine."""

import math

from boss import Boss
from kit import (CORAL, CREAM, EARTH_LIGHT, blob, blush, brow, burst, egg, eye, limb, mouth, puff, sweat,
                 twinkle)
from palette import mix, shade
from rig import Pose, Rig, keyed, walk_phase
from svg import ellipse_d, outline, path

CAP = CORAL
SPOT = CREAM
STEM = "#FFF0D2"
GILLS = mix(STEM, EARTH_LIGHT, 0.45)
FOOT = mix(EARTH_LIGHT, CREAM, 0.25)
SW = 4
SW_IN = 3

CAP_PTS = [(-90, -100), (-86, -130), (-62, -160), (-24, -176), (18, -177), (56, -164), (84, -136), (92, -104),
           (70, -94), (30, -90), (-12, -90), (-54, -92)]
SPOTS = [(-50, -138, 15, 11), (-8, -158, 12, 9), (30, -130, 17, 12), (66, -132, 9, 8), (-70, -112, 8, 7),
         (8, -108, 9, 6)]


class Mushroom(Boss):
    kind = "mushroom"
    name = "독버섯 대장"
    theme = CORAL
    size = (280, 236)
    feet = (150, 226)
    origin = (0, -30)
    box = (-74, -170, 74, 0)
    shadow_rx = 66
    walk_frames = 12
    attack_frames = 24
    hit_frame = 6

    def build(self):
        r = Rig()
        r.joint("body", "root", (0, 0))
        r.joint("cap", "body", (0, -90))
        r.joint("foot_f", "root", (-22, -10))
        r.joint("foot_b", "root", (22, -10))
        r.joint("arm_f", "body", (-40, -34))
        r.joint("arm_b", "body", (40, -38))
        r.layer(0, "foot_b", lambda s: egg(24, -8, 21, 12, shade(FOOT, 0.1), SW_IN))
        r.layer(1, "arm_b", lambda s: limb([(40, -38), (54, -30), (58, -18)], 13, shade(STEM, 0.08), SW_IN))
        r.layer(2, "body", self.stem)
        r.layer(3, "foot_f", lambda s: egg(-24, -8, 22, 12, FOOT, SW_IN))
        r.layer(4, "cap", self.cap)
        r.layer(5, "arm_f", lambda s: limb([(-42, -34), (-56, -26), (-60, -14)], 14, STEM, SW_IN))
        return r

    def stem(self, s):
        pts = [(-40, -4), (-50, -30), (-48, -62), (-36, -92), (0, -100), (36, -92), (48, -62), (52, -30), (40, -4),
               (0, 4)]
        parts = [blob(pts, STEM, SW, sheen=0.8)]
        # the cap's shade on the top of the stem
        parts.append(path(ellipse_d(0, -88, 40, 9), shade(STEM, 0.12)))
        look = s.get("eyes", "angry")
        parts.append(eye(-27, -60, 12.5, look, gaze=-0.45, ry=14, lid=STEM, side=-1))
        parts.append(eye(4, -61, 11.5, look, gaze=-0.45, ry=13, lid=STEM, side=1))
        if look == "angry":
            parts.append(brow(-44, -84, -17, -72, 7))
            parts.append(brow(-5, -73, 17, -84, 7))
        parts.append(mouth(-13, -31, 34, s.get("mouth", "grin"), SW_IN))
        parts.append(blush(-44, -42, 6))
        parts.append(blush(24, -42, 6))
        return "".join(parts)

    def cap(self, s):
        parts = [path(ellipse_d(0, -94, 76, 13), GILLS), outline(ellipse_d(0, -94, 76, 13), SW_IN)]
        for k in range(-5, 6):
            parts.append(outline("M%d %dL%d %d" % (k * 12, -90, k * 13, -100), 1.6, shade(GILLS, 0.3)))
        parts.append(blob(CAP_PTS, CAP, SW, sheen=1.3))
        for cx, cy, rx, ry in SPOTS:
            parts.append(path(ellipse_d(cx, cy, rx, ry), SPOT))
            parts.append(path(ellipse_d(cx + rx * 0.2, cy + ry * 0.25, rx * 0.7, ry * 0.6), shade(SPOT, 0.08)))
        return "".join(parts)

    # ---- animations
    def walk(self, i):
        ph = walk_phase(i, self.walk_frames)
        hop = abs(math.sin(ph))          # two hops a cycle
        land = 1 - hop
        step = math.sin(ph)
        p = Pose(body=(step * 3, 0, -hop * 12, 1 + land * 0.06, 1 - land * 0.08),
                 cap=(math.sin(ph * 2 + 0.6) * 4, 0, 0),
                 foot_f=(0, 0, -max(0, step) * 10 - hop * 6),
                 foot_b=(0, 0, -max(0, -step) * 10 - hop * 6),
                 arm_f=(step * 22,), arm_b=(-step * 22,))
        return p, {"eyes": "angry", "mouth": "grin"}

    ATTACK_KEYS = [
        (0, Pose()),
        (3, Pose(body=(6, 0, 0, 1.12, 0.8), cap=(12, 2, 4), arm_f=(-40,), arm_b=(30,))),
        (5, Pose(body=(2, 0, -16, 0.92, 1.08), cap=(14,), arm_f=(-70,), arm_b=(50,), foot_f=(0, 0, -10),
                 foot_b=(0, 0, -10))),
        (6, Pose(body=(-14, -8, -4, 1.1, 0.9), cap=(-26, -6, 6), arm_f=(40,), arm_b=(-20,))),
        (8, Pose(body=(-12, -8, 0, 1.06, 0.94), cap=(-22, -4, 4), arm_f=(30,), arm_b=(-10,))),
        (13, Pose(body=(0, 0, 0, 1, 1), cap=(4,))),
        (16, Pose(body=(0, 0, -3, 0.98, 1.03), cap=(-2,))),
        (19, Pose(body=(0, 0, 0, 1.03, 0.97), cap=(2,))),
        (23, Pose()),
    ]

    def attack(self, i):
        mouth_kind = "open" if 3 <= i <= 8 else "grin"
        return keyed(self.ATTACK_KEYS, i), {"eyes": "angry", "mouth": mouth_kind}

    def hurt(self, i):
        shake = (-3, 3)[i % 2]
        p = Pose(body=(9, shake, 0, 1.06, 0.9), cap=(14, 0, 2), arm_f=(-70,), arm_b=(60,))
        return p, {"eyes": "hurt", "mouth": "ow"}

    def fx_front(self, look, i, s):
        if look == "a" and i == self.hit_frame:
            return burst(-112, -92, 30, rot=8) + puff(-100, -40, 14) + twinkle(-86, -136, 7)
        if look == "a" and i == self.hit_frame + 1:
            return puff(-104, -70, 12, k=0.8) + twinkle(-96, -128, 5) + twinkle(-118, -110, 4)
        if look == "h":
            return sweat(58, -150, 7) + twinkle(-70 + 6 * i, -178, 6) + twinkle(50, -184, 5)
        return ""


BOSS = Mushroom
