"""The boss family's common frame: each boss is a rig plus three animations
(walking `i`, attack `a`, hurt `h`) drawn on one canvas, so all three looks
share their size, origin and collision box and a boss never loses contact with
the mine when its look changes.

Design coordinates: the middle of the feet at (0, 0), up is -y, facing left,
towards the mine."""

from kit import shadow_under
from svg import Svg, g, translate

LOOKS = ("i", "a", "h")


class Boss:
    kind = ""                 # the kind's name without ob_
    name = ""                 # its name on the book's card
    theme = "#8E9AA6"         # its card's colour
    size = (240, 200)         # canvas in room pixels
    feet = (120, 192)         # canvas point of (0, 0)
    origin = (0, -30)         # the sprite's origin, in design coordinates
    box = (-70, -160, 70, 0)  # collision box, in design coordinates
    shadow_rx = 70
    walk_frames = 8
    attack_frames = 12
    hit_frame = 4             # the attack frame at which the mine takes damage (the game's table)
    hurt_frames = 2

    def __init__(self):
        self.rig = self.build()

    # ---- to be given by each boss
    def build(self):
        raise NotImplementedError

    def walk(self, i):
        """(Pose, state) of walking frame i."""
        raise NotImplementedError

    def attack(self, i):
        raise NotImplementedError

    def hurt(self, i):
        raise NotImplementedError

    def fx_back(self, look, i, state):
        return ""

    def fx_front(self, look, i, state):
        return ""

    # ---- shared
    def frame_count(self, look):
        return {"i": self.walk_frames, "a": self.attack_frames, "h": self.hurt_frames}[look]

    def pose(self, look, i):
        return {"i": self.walk, "a": self.attack, "h": self.hurt}[look](i)

    def design(self, look, i, pose=None, state=None, shadow=True):
        """The boss as SVG in design coordinates (for cards and mock-ups as well as frames)."""
        if pose is None:
            pose, state = self.pose(look, i)
        state = dict(state or {}, look=look, frame=i)
        parts = [shadow_under(0, 0, self.shadow_rx, 7)] if shadow else []
        parts.append(self.fx_back(look, i, state))
        parts.append(self.rig.render(pose, state))
        parts.append(self.fx_front(look, i, state))
        return "".join(p for p in parts if p)

    def frame(self, look, i):
        doc = Svg(*self.size)
        doc.add(g(self.design(look, i), translate(*self.feet)))
        return doc

    def attack_point(self, i, joint, x, y):
        """Where the design point (x, y), hung on `joint`, stands in attack frame i (for effects)."""
        return self.rig.point(joint, x, y, self.attack(i)[0])

    def canvas(self, x, y):
        return x + self.feet[0], y + self.feet[1]

    def manifest_geometry(self):
        ox, oy = self.canvas(*self.origin)
        x0, y0 = self.canvas(self.box[0], self.box[1])
        x1, y1 = self.canvas(self.box[2], self.box[3])
        return (ox, oy), (x0, y0, x1, y1)
