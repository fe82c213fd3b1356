"""The two-legged bosses' skeleton and walk: hips, torso, head, two arms with
what their hands hold, two legs; a boss subclass draws the pieces and keys its
attack. The front arm (the one nearer the mine) holds the weapon."""

import math

from boss import Boss
from kit import limb
from rig import Pose, Rig, keyed, merged, walk_phase


class Biped(Boss):
    hips = (0, -40)
    leg_tops = ((-13, -40), (13, -40))         # front, back
    shoulders = ((-28, -92), (24, -94))
    hands = ((-34, -54), (32, -56))
    neck = (-2, -100)
    stride = 24           # leg swing in degrees
    arm_swing = 14
    bob = 3.5
    arm_rest = (8, -6)    # front, back arm angles while walking
    weapon_rest = 0       # the weapon's angle in the hand while walking
    offhand_rest = 0

    def build(self):
        r = Rig()
        r.joint("hips", "root", self.hips)
        r.joint("torso", "hips", self.hips)
        r.joint("head", "torso", self.neck)
        r.joint("arm_f", "torso", self.shoulders[0])
        r.joint("weapon", "arm_f", self.hands[0])
        r.joint("arm_b", "torso", self.shoulders[1])
        r.joint("offhand", "arm_b", self.hands[1])
        r.joint("leg_f", "hips", self.leg_tops[0])
        r.joint("leg_b", "hips", self.leg_tops[1])
        self.back_layers(r)
        r.layer(10, "offhand", lambda s: self.offhand(s) if s.get("offhand_back", True) else "")
        r.layer(11, "arm_b", lambda s: self.arm(1, s))
        r.layer(12, "offhand", lambda s: "" if s.get("offhand_back", True) else self.offhand(s))
        r.layer(20, "leg_b", lambda s: self.leg(1, s))
        r.layer(30, "torso", self.torso)
        r.layer(40, "leg_f", lambda s: self.leg(0, s))
        r.layer(45, "weapon", lambda s: self.weapon(s) if s.get("weapon_back") else "")
        r.layer(46, "arm_f", lambda s: self.arm(0, s) if s.get("weapon_back") else "")
        r.layer(50, "head", self.head)
        r.layer(59, "weapon", lambda s: "" if s.get("weapon_back") else self.weapon(s))
        r.layer(60, "arm_f", lambda s: "" if s.get("weapon_back") else self.arm(0, s))
        self.front_layers(r)
        return r

    # ---- pieces a boss draws (design coordinates of the rest pose)
    def back_layers(self, r):
        pass

    def front_layers(self, r):
        pass

    def leg(self, side, s):
        return ""

    def torso(self, s):
        return ""

    def head(self, s):
        return ""

    def arm(self, side, s):
        return ""

    def weapon(self, s):
        return ""

    def offhand(self, s):
        return ""

    def arm_limb(self, side, width, colour, bend=(0, 0), sw=3):
        """The arm from its shoulder to its hand, the elbow pushed by `bend` from the middle."""
        (sx, sy), (hx, hy) = self.shoulders[side], self.hands[side]
        return limb([(sx, sy), ((sx + hx) / 2 + bend[0], (sy + hy) / 2 + bend[1]), (hx, hy)], width, colour, sw)

    # ---- animations
    def walk_pose(self, i):
        ph = walk_phase(i, self.walk_frames)
        sn, cs = math.sin(ph), math.cos(ph)
        return Pose(hips=(0, 0, -self.bob * (1 - abs(sn))),
                    torso=(-2 + cs * 1.5,),
                    head=(sn * 2.5,),
                    leg_f=(self.stride * sn, 0, -5 * max(0.0, cs)),
                    leg_b=(-self.stride * sn, 0, -5 * max(0.0, -cs)),
                    arm_f=(self.arm_rest[0] - self.arm_swing * sn,),
                    arm_b=(self.arm_rest[1] + self.arm_swing * sn,),
                    weapon=(self.weapon_rest,), offhand=(self.offhand_rest,))

    def walk_extra(self, i):
        return Pose()

    def walk(self, i):
        return merged(self.walk_pose(i), self.walk_extra(i)), self.walk_state(i)

    def walk_state(self, i):
        return {"eyes": "angry", "mouth": "grin"}

    def rest_pose(self):
        return Pose(arm_f=(self.arm_rest[0],), arm_b=(self.arm_rest[1],), weapon=(self.weapon_rest,),
                    offhand=(self.offhand_rest,))

    def key(self, **joints):
        """A pose with the arms and what they hold at rest unless given."""
        p = self.rest_pose()
        p.update(joints)
        return p

    def attack_keys(self):
        """[(frame, Pose)] of the attack, from rest back to rest."""
        return [(0, self.rest_pose())]

    def hurt_pose(self):
        return self.rest_pose()

    def attack(self, i):
        if not hasattr(self, "_keys"):
            self._keys = self.attack_keys()
        return keyed(self._keys, i), self.attack_state(i)

    def attack_state(self, i):
        return {"eyes": "angry", "mouth": "open" if self.hit_frame - 1 <= i <= self.hit_frame + 1 else "grin"}

    def hurt(self, i):
        shake = Pose(hips=((-2, 2)[i % 2], (-3, 3)[i % 2]))
        return merged(self.hurt_pose(), shake), {"eyes": "hurt", "mouth": "ow"}
