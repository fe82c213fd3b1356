"""ob_wizard: an old owl in a starry pointed hat and a violet robe, who raises
his star staff and strikes the mine with a bolt of lightning."""

from biped import Biped
from kit import EARTH_LIGHT, GOLD, WHITE, blob, brow, burst, eye, flat, limb, oval_pts, sweat, twinkle
from palette import shade, tint
from rig import Pose
from svg import ellipse_d, outline, path, star_d, stroke_attrs

FEATHER = "#E8C08C"
FEATHER_DARK = shade(FEATHER, 0.14)
FACE = "#FFF1DA"
BEAK = "#F5A53A"
ROBE = "#BBA6F0"
ROBE_DARK = shade(ROBE, 0.14)
HAT = "#79AEE3"
BOLT = "#FFE45C"
SW = 4
SW_IN = 3
STAFF = 120


def bolt(x0, y0, x1, y1, width, seed=0):
    """A zigzag bolt of lightning from (x0, y0) to (x1, y1)."""
    n = 5
    pts = []
    for k in range(n + 1):
        t = k / float(n)
        jig = 0 if k in (0, n) else (10 if (k + seed) % 2 else -10)
        pts.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + jig))
    d = "M" + "L".join("%.1f %.1f" % p for p in pts)
    return (path(d, "none", **stroke_attrs(width + 6, "#2B2118")) + path(d, "none", **stroke_attrs(width, BOLT)) +
            path(d, "none", **stroke_attrs(width * 0.35, WHITE)))


class Wizard(Biped):
    kind = "wizard"
    name = "부엉이 마법사"
    theme = "#5F93D6"
    size = (344, 290)
    feet = (200, 280)
    box = (-58, -196, 60, 0)
    shadow_rx = 62
    attack_frames = 16
    hit_frame = 4
    hips = (0, -30)
    leg_tops = ((-12, -30), (12, -30))
    shoulders = ((-30, -92), (28, -92))
    hands = ((-44, -58), (40, -60))
    neck = (0, -104)
    stride = 18
    arm_rest = (26, -14)
    weapon_rest = -24
    bob = 2.5

    def leg(self, side, s):
        x = self.leg_tops[side][0]
        c = BEAK if side == 0 else shade(BEAK, 0.12)
        parts = [limb([(x, -30), (x, -8)], 9, c, SW_IN, shadow=False)]
        for k in (-1, 0, 1):
            parts.append(limb([(x, -6), (x - 12 + k * 2, -2 + abs(k) * 2)], 6, c, 2.2, shadow=False))
        return "".join(parts)

    def torso(self, s):
        robe = [(-40, -100), (-50, -60), (-56, -24), (-40, -16), (0, -12), (42, -16), (54, -24), (46, -64), (36, -100),
                (0, -108)]
        parts = [blob(robe, ROBE, SW)]
        parts.append(flat([(-54, -28), (-40, -18), (0, -14), (42, -18), (52, -26), (50, -18), (40, -10), (0, -6),
                           (-42, -10), (-56, -20)], GOLD, 2.5))
        for x, y in ((-20, -60), (16, -44), (-30, -34), (26, -76)):
            parts.append(path(star_d(x, y, 5, 2.2), tint(GOLD, 0.3)))
        # the white beard down the front
        beard = [(-40, -110), (-46, -88), (-30, -70), (-20, -58), (-10, -72), (2, -66), (6, -86), (0, -108)]
        parts.append(blob(beard, WHITE, SW_IN, sheen=0))
        return "".join(parts)

    def head(self, s):
        parts = [blob(oval_pts(-4, -132, 44, 38, 22), FEATHER, SW)]
        # face disc: two round halves around the eyes
        for fx in (-24, 2):
            parts.append(path(ellipse_d(fx, -134, 19, 20), FACE))
        parts.append(outline("M%s %sQ%s %s %s %s" % (-44, -120, -12, -104, 22, -120), 2.5, shade(FACE, 0.3)))
        look = s.get("eyes", "angry")
        parts.append(eye(-24, -136, 13, look, gaze=-0.4, ry=13, lid=FACE, side=-1, iris=GOLD))
        parts.append(eye(2, -137, 12.5, look, gaze=-0.4, ry=12.5, lid=FACE, side=1, iris=GOLD))
        if look == "angry":
            parts.append(brow(-44, -156, -16, -146, 7, colour=WHITE))
            parts.append(outline("M%s %sQ%s %s %s %s" % (-44, -156, -30, -157, -16, -146), 1.5))
            parts.append(brow(-8, -147, 20, -157, 7, colour=WHITE))
            parts.append(outline("M%s %sQ%s %s %s %s" % (-8, -147, 6, -157, 20, -157), 1.5))
        beak = [(-14, -124), (-2, -124), (-9, -106)]
        parts.append(flat(beak, BEAK, 2.5))
        if s.get("mouth") == "open":
            parts.append(flat([(-13, -116), (-4, -116), (-9, -104)], "#7A2B2B", 2))
        # the hat, tip bent back
        brim = [(-62, -160), (-40, -172), (20, -174), (48, -162), (14, -152), (-30, -152)]
        cone = [(-36, -168), (-20, -208), (0, -236), (30, -248), (44, -238), (22, -226), (16, -196), (22, -168)]
        parts.append(blob(cone, HAT, SW, sheen=1.0))
        parts.append(flat(brim, shade(HAT, 0.1), SW))
        parts.append(limb([(-34, -170), (-6, -174), (20, -170)], 8, GOLD, 2.2, shadow=False))
        for x, y, r in ((-8, -196, 6), (14, -214, 4.5), (-20, -186, 3.5)):
            parts.append(path(star_d(x, y, r, r * 0.45), GOLD))
        parts.append(path(star_d(44, -240, 7, 3), GOLD) + outline(star_d(44, -240, 7, 3), 2))
        return "".join(parts)

    def arm(self, side, s):
        hx, hy = self.hands[side]
        c = ROBE if side == 0 else ROBE_DARK
        parts = [self.arm_limb(side, 20, c, (0, -2))]
        # feather fingers out of the sleeve
        for k in (-1, 0, 1):
            parts.append(limb([(hx, hy + 4), (hx - 4 + k * 6, hy + 14)], 6, FEATHER if side == 0 else FEATHER_DARK,
                              2, shadow=False))
        parts.append(limb([(hx - 8, hy - 2), (hx + 8, hy + 2)], 6, GOLD, 2, shadow=False))
        return "".join(parts)

    def weapon(self, s):
        hx, hy = self.hands[0]
        y0, y1 = hy + 34, hy - (STAFF - 34)
        parts = [limb([(hx, y0), (hx + 3, (y0 + y1) / 2), (hx - 2, y1)], 8, EARTH_LIGHT, SW_IN)]
        glow = s.get("glow", 0.0)
        if glow:
            parts.append(path(ellipse_d(hx - 2, y1 - 14, 20 + 14 * glow, 20 + 14 * glow), BOLT, fill_opacity=0.35))
        parts.append(limb([(hx - 10, y1 + 2), (hx - 2, y1 - 4), (hx + 8, y1 + 4)], 6, EARTH_LIGHT, 2.2, shadow=False))
        parts.append(path(star_d(hx - 2, y1 - 14, 15, 7), GOLD) + outline(star_d(hx - 2, y1 - 14, 15, 7), SW_IN))
        parts.append(path(star_d(hx - 4, y1 - 16, 5, 2.4), WHITE, fill_opacity=0.8))
        return "".join(parts)

    # ---- animations
    def attack_keys(self):
        k = self.key
        return [
            (0, k()),
            (2, k(torso=(6,), head=(4,), arm_f=(150,), weapon=(-150,), arm_b=(30,), hips=(0, 2, -4))),
            (3, k(torso=(10,), head=(8,), arm_f=(170,), weapon=(-160,), arm_b=(40,), hips=(0, 4, -6))),
            (4, k(torso=(-10,), head=(-6,), arm_f=(112,), weapon=(-164,), arm_b=(-10,), hips=(0, -6, 0))),
            (6, k(torso=(-8,), head=(-4,), arm_f=(104,), weapon=(-158,), arm_b=(-6,), hips=(0, -5, 0))),
            (9, k(torso=(-2,), arm_f=(50,), weapon=(-80,), hips=(0, 0, -3))),
            (12, k(hips=(0, 0, -2))),
            (15, k()),
        ]

    def attack_state(self, i):
        st = super().attack_state(i)
        st["glow"] = {1: 0.3, 2: 0.7, 3: 1.0, 4: 0.8, 5: 0.4}.get(i, 0.0)
        st["weapon_back"] = 2 <= i <= 3
        return st

    def hurt_pose(self):
        return self.key(torso=(12,), head=(12,), arm_f=(-10,), weapon=(-10,), arm_b=(-30,), hips=(0, 5, 0))

    def walk_extra(self, i):
        return Pose()

    def front_layers(self, r):
        r.layer(70, "root", self.fx)

    def fx(self, s):
        look, i = s["look"], s["frame"]
        if look == "a" and i in (self.hit_frame, self.hit_frame + 1):
            hx, hy = self.hands[0]
            tx, ty = self.attack_point(i, "weapon", hx - 2, hy - (STAFF - 34) - 14)
            ex, ey = -150, -64
            if i == self.hit_frame:
                return bolt(tx - 10, ty, ex, ey, 9) + burst(ex, ey, 26, fill=BOLT, rot=6) + twinkle(tx - 10, ty - 24, 7)
            return bolt(tx - 10, ty, ex, ey, 5, seed=1) + twinkle(ex + 10, ey - 24, 6) + twinkle(ex - 6, ey + 20, 4)
        if look == "a" and i in (self.hit_frame + 2, self.hit_frame + 3):
            t = i - self.hit_frame - 2
            return twinkle(-140 + t * 6, -96 - t * 10, 6 - t) + twinkle(-160, -50 - t * 8, 4)
        if look == "h":
            return sweat(40, -200, 7) + twinkle(-50, -220, 6) + twinkle(50, -190, 5)
        return ""


BOSS = Wizard
