"""ob_mage: a fox sorceress with a fluffy tail, a floating spell book and a
flame in her paw, who hurls a fireball at the mine."""

import math

from biped import Biped
from kit import (CORAL, CREAM, GOLD, WHITE, blob, brow, burst, egg, eye, flat, gem, limb, oval_pts, puff, sweat,
                 twinkle)
from palette import mix, shade, tint
from rig import Pose, walk_phase
from svg import ellipse_d, outline, path, star_d

FUR = "#F6A24E"
FUR_DARK = shade(FUR, 0.13)
MUZZLE = "#FFF3E2"
ROBE = "#F0705A"
ROBE_DARK = shade(ROBE, 0.15)
SASH = "#9C7BE0"
BOOK = "#8E6CD8"
SW = 4
SW_IN = 3
FIRE_OUT, FIRE_MID, FIRE_IN = CORAL, "#FF9F2E", "#FFE98A"


def fireball(cx, cy, r, sw=SW_IN, trail=0.0):
    """A round fireball with flame licks streaming to the right (the way it came from)."""
    parts = []
    if trail:
        tail = [(cx, cy - r), (cx + r * 1.2, cy - r * 0.9), (cx + r * (1.2 + trail), cy - r * 0.3),
                (cx + r * (1.6 + trail), cy), (cx + r * (1.2 + trail), cy + r * 0.35), (cx + r * 1.2, cy + r * 0.9),
                (cx, cy + r)]
        parts.append(flat(tail, FIRE_OUT, sw))
    pts = oval_pts(cx, cy, r, r, 14, bumps=[1.0, 1.12, 0.96, 1.1])
    parts.append(flat(pts, FIRE_OUT, sw))
    parts.append(flat(oval_pts(cx - r * 0.1, cy, r * 0.7, r * 0.68, 12, bumps=[1.0, 1.1]), FIRE_MID, 0))
    parts.append(path(ellipse_d(cx - r * 0.2, cy - r * 0.05, r * 0.38, r * 0.36), FIRE_IN))
    return "".join(parts)


class Mage(Biped):
    kind = "mage"
    name = "여우 마법사"
    theme = "#E0603F"
    size = (330, 270)
    feet = (180, 258)
    box = (-56, -186, 58, 0)
    shadow_rx = 60
    attack_frames = 14
    hit_frame = 4
    hips = (0, -36)
    leg_tops = ((-12, -36), (12, -36))
    shoulders = ((-26, -94), (24, -94))
    hands = ((-40, -62), (36, -64))
    neck = (-2, -104)
    arm_rest = (40, -10)
    bob = 3

    def back_layers(self, r):
        r.joint("tail", "hips", (22, -40))
        r.joint("book", "root", (60, -120))
        r.layer(1, "book", self.book)
        r.layer(2, "tail", self.tail)

    def tail(self, s):
        pts = [(20, -44), (48, -58), (76, -84), (90, -116), (84, -140)]
        parts = [flat([(14, -36), (40, -62), (62, -96), (70, -132), (86, -152), (104, -130), (104, -96), (90, -62),
                       (60, -36), (30, -26)], FUR_DARK, SW)]
        parts.append(flat([(70, -132), (86, -152), (104, -130), (100, -112), (84, -118)], MUZZLE, SW_IN))
        del pts
        return "".join(parts)

    def book(self, s):
        x, y = 60, -120
        cover = [(x - 22, y - 16), (x + 22, y - 20), (x + 24, y + 14), (x - 20, y + 18)]
        parts = [path(ellipse_d(x, y + 4, 34, 30), tint(SASH, 0.5), fill_opacity=0.35)]
        parts.append(flat(cover, BOOK, SW_IN, smooth=False))
        parts.append(flat([(x - 18, y - 12), (x + 18, y - 15), (x + 19, y + 10), (x - 16, y + 13)], CREAM, 2,
                          smooth=False))
        parts.append(outline("M%s %sL%s %s" % (x, y - 14, x + 1, y + 12), 2.2))
        parts.append(path(star_d(x - 8, y, 4, 1.8), GOLD) + path(star_d(x + 10, y - 2, 4, 1.8), GOLD))
        return "".join(parts)

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = FUR if side == 0 else FUR_DARK
        return limb([(x, -38), (x - 1, -12)], 15, c, SW_IN) + egg(x - 5, -7, 13, 8, "#5E4A78" if side == 0 else
                                                                  shade("#5E4A78", 0.1), SW_IN, sheen=0)

    def torso(self, s):
        robe = [(-34, -102), (-42, -66), (-50, -34), (0, -26), (48, -34), (40, -66), (32, -102), (0, -110)]
        parts = [blob(robe, ROBE, SW)]
        parts.append(flat([(-14, -104), (0, -70), (14, -104), (0, -110)], MUZZLE, 2.5))
        parts.append(limb([(-44, -50), (0, -46), (44, -52)], 9, SASH, 2.5, shadow=False))
        parts.append(gem(-2, -48, 5, GOLD, 2))
        return "".join(parts)

    def head(self, s):
        parts = []
        for ex, lean, c in ((-20, -1, FUR), (18, 1, FUR_DARK)):
            ear = [(ex - 16, -154), (ex + lean * 6 - 2, -202), (ex + 16, -156)]
            parts.append(flat(ear, c, SW))
            parts.append(flat([(ex - 8, -158), (ex + lean * 5 - 2, -190), (ex + 8, -160)], MUZZLE, 0))
        parts.append(blob(oval_pts(-4, -134, 40, 34, 22), FUR, SW))
        # cheeks and muzzle pointing left
        parts.append(flat([(-20, -126), (-52, -124), (-70, -116), (-54, -104), (-26, -102), (-8, -112)], MUZZLE, SW_IN))
        parts.append(egg(-70, -118, 6, 5, "#2B2118", 0, sheen=0.6))
        look = s.get("eyes", "angry")
        parts.append(eye(-28, -140, 9.5, look, gaze=-0.5, ry=11, lid=FUR, side=-1, iris="#8E6CD8"))
        parts.append(eye(-2, -141, 9, look, gaze=-0.5, ry=10.5, lid=FUR, side=1, iris="#8E6CD8"))
        if look == "angry":
            parts.append(brow(-40, -156, -18, -148, 5))
            parts.append(brow(-10, -149, 10, -156, 5))
        m = s.get("mouth", "grin")
        if m == "open":
            parts.append(flat([(-56, -108), (-32, -108), (-40, -98), (-52, -99)], "#7A2B2B", 2.2))
        elif m == "ow":
            parts.append(flat(oval_pts(-42, -106, 6, 5, 10), "#7A2B2B", 2.2))
        else:
            parts.append(outline("M%s %sQ%s %s %s %s" % (-58, -108, -46, -102, -32, -108), 2.4))
            parts.append(flat([(-40, -106), (-35, -106), (-37, -100)], WHITE, 1.5, smooth=False))
        # a gold circlet with a violet gem
        parts.append(limb([(-40, -158), (-6, -166), (30, -156)], 6, GOLD, 2.2, shadow=False))
        parts.append(gem(-12, -164, 5, SASH, 2))
        return "".join(parts)

    def arm(self, side, s):
        hx, hy = self.hands[side]
        c = ROBE if side == 0 else ROBE_DARK
        parts = [self.arm_limb(side, 17, c)]
        parts.append(egg(hx - 1, hy + 3, 8, 8, FUR if side == 0 else FUR_DARK, SW_IN, sheen=0))
        return "".join(parts)

    def weapon(self, s):
        return ""

    def front_layers(self, r):
        r.layer(62, "weapon", self.orb)
        r.layer(70, "root", self.fx)

    def orb(self, s):
        """The flame held over the front paw."""
        hx, hy = self.hands[0]
        k = s.get("orb", 1.0)
        if k <= 0:
            return ""
        r = 10 * k
        return (path(ellipse_d(hx - 4, hy - 8 - r, r * 1.9, r * 1.9), FIRE_IN, fill_opacity=0.35) +
                fireball(hx - 4, hy - 8 - r, r))

    # ---- animations
    def walk_extra(self, i):
        ph = walk_phase(i, self.walk_frames)
        return Pose(tail=(math.sin(ph) * 5,), book=(0, 0, math.sin(ph) * 4))

    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (2, k(torso=(6,), head=(4,), arm_f=(-40,), arm_b=(40,), hips=(0, 4, 0), book=(-10, 0, -6), tail=(4,))),
            (3, k(torso=(10,), head=(6,), arm_f=(-60,), arm_b=(50,), hips=(0, 6, 0), book=(-14, 0, -8), tail=(6,))),
            (4, k(torso=(-14,), head=(-8,), arm_f=(100,), arm_b=(-20,), hips=(0, -10, 0), book=(6, 0, 0), tail=(-6,),
                  leg_f=(14,), leg_b=(-12,))),
            (6, k(torso=(-12,), head=(-6,), arm_f=(92,), arm_b=(-16,), hips=(0, -8, 0), tail=(-5,), leg_f=(12,),
                  leg_b=(-10,))),
            (9, k(torso=(-3,), arm_f=(50,), hips=(0, -2, 0))),
            (13, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["orb"] = {1: 1.3, 2: 1.6, 3: 1.9, 4: 0, 5: 0, 6: 0, 7: 0.3, 8: 0.6, 9: 0.8}.get(i, 1.0)
        return st

    def hurt_pose(self):
        return self.key(torso=(12,), head=(12,), arm_f=(-16,), arm_b=(-30,), hips=(0, 5, 0), tail=(8,),
                        book=(20, 6, -4))

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i == self.hit_frame:
            return fireball(-142, -86, 24, trail=1.0) + twinkle(-120, -124, 6)
        if look == "a" and i == self.hit_frame + 1:
            return burst(-146, -82, 30, fill=FIRE_MID, core=FIRE_IN, rot=12) + twinkle(-126, -122, 6)
        if look == "a" and i in (self.hit_frame + 2, self.hit_frame + 3):
            t = i - self.hit_frame - 2
            return puff(-150, -92 - t * 12, 14 - t * 3, fill=mix(CREAM, "#B8B0A8", 0.45))
        if look == "h":
            return sweat(34, -186, 7) + twinkle(-50, -206, 6) + twinkle(44, -210, 5)
        return ""


BOSS = Mage
