"""ob_dragon: a round orange dragon on its hind legs, small wings and a long
tail, who rears back and breathes a blast of fire at the mine."""

import math

from biped import Biped
from kit import (CORAL, CREAM, GOLD, blob, brow, egg, eye, flat, limb, mouth, oval_pts, puff, sweat,
                 twinkle)
from palette import mix, shade, tint
from rig import Pose, walk_phase
from svg import ellipse_d, outline, path

SCALE = "#FFB24D"
SCALE_DARK = shade(SCALE, 0.12)
BELLY = "#FFE9B8"
WING = "#F47A5A"
HORN = CREAM
SW = 4
SW_IN = 3
FLAME_OUT, FLAME_MID, FLAME_IN = CORAL, "#FF9F2E", "#FFE98A"


def flame_tongue(x, y, length, width, sw=SW_IN):
    """A blast of fire from (x, y) streaming left: three nested tongues of flame."""
    def tongue(L, w, dy=0.0):
        pts = [(x, y - w * 0.25)]
        n = 6
        for k in range(1, n + 1):
            t = k / float(n)
            pts.append((x - L * t, y + dy - w * (0.3 + 0.7 * math.sin(t * math.pi * 0.75)) * (1 if k % 2 else 0.8)))
        pts.append((x - L * 1.04, y + dy))
        for k in range(n, 0, -1):
            t = k / float(n)
            pts.append((x - L * t, y + dy + w * (0.3 + 0.7 * math.sin(t * math.pi * 0.75)) * (0.8 if k % 2 else 1)))
        pts.append((x, y + w * 0.25))
        return pts
    return (flat(tongue(length, width), FLAME_OUT, sw) + flat(tongue(length * 0.78, width * 0.62, 1), FLAME_MID, 0) +
            flat(tongue(length * 0.5, width * 0.32, 1), FLAME_IN, 0))


class Dragon(Biped):
    kind = "dragon"
    name = "불꽃 드래곤"
    theme = "#F08A3C"
    size = (364, 272)
    feet = (200, 250)
    box = (-62, -176, 66, 0)
    shadow_rx = 70
    attack_frames = 16
    hit_frame = 6
    hips = (0, -36)
    leg_tops = ((-16, -38), (16, -38))
    shoulders = ((-30, -86), (20, -88))
    hands = ((-44, -66), (8, -66))
    neck = (-6, -104)
    stride = 22
    arm_swing = 10
    arm_rest = (20, 10)

    def back_layers(self, r):
        r.joint("tail", "hips", (26, -30))
        r.joint("wing_b", "torso", (16, -100))
        r.joint("wing_f", "torso", (4, -102))
        r.layer(1, "wing_b", lambda s: self.wing(shade(WING, 0.12), 1))
        r.layer(2, "tail", self.tail)
        r.layer(25, "wing_f", lambda s: self.wing(WING, 0))

    def wing(self, colour, back):
        x0, y0 = (16, -100) if back else (4, -102)
        tip = (x0 + 70, y0 - 62)
        pts = [(x0, y0), (x0 + 22, y0 - 44), tip, (x0 + 64, y0 - 30), (x0 + 74, y0 - 8), (x0 + 50, y0 - 8),
               (x0 + 46, y0 + 10), (x0 + 22, y0 + 6)]
        parts = [flat(pts, colour, SW_IN)]
        bone = shade(colour, 0.3)
        for ex, ey in ((x0 + 64, y0 - 30), (x0 + 50, y0 - 8)):
            parts.append(outline("M%s %sL%s %s" % (x0 + 20, y0 - 40, ex, ey), 2.5, bone))
        parts.append(limb([(x0, y0), (x0 + 22, y0 - 44), tip], 7, SCALE_DARK if back else SCALE, 2.5, shadow=False))
        return "".join(parts)

    def tail(self, s):
        pts = [(20, -40), (58, -34), (86, -18), (106, -22), (118, -38)]
        parts = [limb(pts, 26, SCALE_DARK, SW, shadow=False)]
        parts.append(limb(pts[:4], 18, SCALE_DARK, 0, shadow=False))
        parts.append(flat([(110, -36), (132, -58), (128, -30)], CORAL, SW_IN))
        for k, (x, y) in enumerate(((52, -48), (78, -36), (98, -36))):
            parts.append(flat([(x - 6, y + 2), (x, y - 10), (x + 6, y + 2)], CORAL, 2.5))
        return "".join(parts)

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = SCALE if side == 0 else SCALE_DARK
        parts = [egg(x + 2, -26, 18, 20, c, SW_IN, sheen=0.5)]
        parts.append(egg(x - 6, -7, 18, 9, c, SW_IN, sheen=0))
        for tx in (x - 20, x - 12):
            parts.append(flat([(tx - 3, -4), (tx - 7, 2), (tx + 3, -1)], CREAM, 2))
        return "".join(parts)

    def torso(self, s):
        parts = [blob(oval_pts(0, -70, 42, 42, 22), SCALE, SW)]
        belly = oval_pts(-10, -66, 26, 34, 18)
        parts.append(path(oval_d(belly), BELLY))
        for k in range(4):
            y = -92 + k * 14
            parts.append(outline("M%s %sQ%s %s %s %s" % (-30, y, -10, y + 5, 12, y), 2, shade(BELLY, 0.25)))
        parts.append(outline(oval_d(belly), 2.5, shade(BELLY, 0.3)))
        puffed = s.get("puffed", 0)
        if puffed:
            parts.append(path(ellipse_d(-12, -74, 20 * puffed, 20 * puffed), tint(FLAME_MID, 0.5), fill_opacity=0.55))
        return "".join(parts)

    def head(self, s):
        parts = []
        for hx, hy, lean in ((-4, -166, -1), (18, -160, 1)):
            parts.append(flat([(hx - 8, hy + 14), (hx + lean * 8 + 8, hy - 22), (hx + 10, hy + 10)], HORN, SW_IN))
        parts.append(blob(oval_pts(-8, -136, 40, 34, 22), SCALE, SW))
        # snout
        parts.append(blob([(-30, -144), (-62, -140), (-78, -128), (-76, -112), (-56, -104), (-28, -108)], SCALE, SW,
                          sheen=0.6))
        parts.append(path(ellipse_d(-72, -130, 3, 2.5), shade(SCALE, 0.55)))
        look = s.get("eyes", "angry")
        parts.append(eye(-34, -146, 10.5, look, gaze=-0.5, ry=12, lid=SCALE, side=-1, iris=GOLD))
        parts.append(eye(-8, -148, 10, look, gaze=-0.5, ry=11.5, lid=SCALE, side=1, iris=GOLD))
        if look == "angry":
            parts.append(brow(-48, -164, -24, -154, 6))
            parts.append(brow(-16, -156, 6, -164, 6))
        m = s.get("mouth", "grin")
        if m == "roar":
            jaw = [(-30, -112), (-74, -110), (-66, -94), (-36, -92)]
            parts.append(flat([(-28, -114), (-76, -116), (-70, -100), (-34, -96)], "#7A2B2B", SW_IN))
            parts.append(flat(jaw, SCALE, SW_IN))
        else:
            parts.append(mouth(-48, -112, 30, m, 2.5))
        for sx, sy in ((4, -172), (26, -152), (30, -128)):
            parts.append(flat([(sx - 6, sy + 6), (sx + 8, sy - 4), (sx + 2, sy + 10)], CORAL, 2.2))
        return "".join(parts)

    def arm(self, side, s):
        sx, sy = self.shoulders[side]
        hx, hy = self.hands[side]
        c = SCALE if side == 0 else SCALE_DARK
        parts = [limb([(sx, sy), (hx, hy)], 15, c, SW_IN)]
        for k in (-1, 0, 1):
            parts.append(flat([(hx - 4 + k * 5, hy + 2), (hx - 6 + k * 6, hy + 11), (hx + 1 + k * 5, hy + 4)], CREAM, 2))
        return "".join(parts)

    # ---- animations
    def walk_extra(self, i):
        ph = walk_phase(i, self.walk_frames)
        flap = math.sin(ph * 2) * 10
        return Pose(wing_f=(-flap,), wing_b=(-flap * 0.8,), tail=(math.sin(ph) * 5,))

    def attack_keys(self):
        k = self.key
        rear = dict(torso=(14,), head=(18,), wing_f=(-22,), wing_b=(-18,), tail=(8,), arm_f=(40,), arm_b=(30,))
        return [
            (0, k()),
            (3, k(hips=(0, 6, 0), **rear)),
            (5, k(hips=(0, 8, -2), torso=(18,), head=(24,), wing_f=(-30,), wing_b=(-24,), tail=(12,), arm_f=(50,),
                  arm_b=(36,))),
            (6, k(hips=(0, -8, 0), torso=(-12,), head=(-14,), wing_f=(12,), wing_b=(10,), tail=(-6,), arm_f=(-10,),
                  arm_b=(-20,))),
            (9, k(hips=(0, -6, 0), torso=(-10,), head=(-10,), wing_f=(8,), wing_b=(6,), tail=(-4,), arm_f=(-6,),
                  arm_b=(-16,))),
            (12, k(torso=(-2,), head=(-2,))),
            (15, k()),
        ]

    def attack_state(self, i):
        roar = self.hit_frame <= i <= self.hit_frame + 3
        return {"eyes": "angry", "mouth": "roar" if roar else ("open" if 3 <= i < self.hit_frame else "grin"),
                "puffed": {3: 0.6, 4: 0.9, 5: 1.0}.get(i, 0)}

    def hurt_pose(self):
        return self.key(torso=(14,), head=(16,), wing_f=(-26,), wing_b=(-20,), arm_f=(60,), arm_b=(50,),
                        hips=(0, 6, 0))

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and self.hit_frame <= i <= self.hit_frame + 3:
            mx, my = self.attack_point(i, "head", -70, -104)
            k = (1.0, 0.92, 0.7, 0.42)[i - self.hit_frame]
            return flame_tongue(mx + 4, my, 100 * k, 32 * k) + (twinkle(mx - 84 * k, my - 36, 6) if k > 0.8 else "")
        if look == "a" and self.hit_frame + 4 <= i <= self.hit_frame + 7:
            mx, my = self.attack_point(i, "head", -72, -132)
            t = i - self.hit_frame - 4
            return puff(mx - 6 - t * 3, my - 10 - t * 8, 7 + t * 1.5, fill=mix(CREAM, "#B8B0A8", 0.4))
        if look == "h":
            return sweat(36, -176, 7) + twinkle(-44, -196, 6) + twinkle(40, -200, 5)
        return ""


def oval_d(points):
    from svg import smooth_d
    return smooth_d(points)


BOSS = Dragon
