"""A paper-puppet rig for the bosses: named joints with pivots, layers of
drawing hung on the joints, and poses that turn and move the joints.

A boss is drawn once in its rest pose, in design coordinates with the middle of
its feet at (0, 0) and up towards -y, facing left. A pose gives each joint an
angle (degrees, clockwise on screen), a shift and a squash; a joint moves with
all its parents. Frames are poses; keyframed poses are eased between."""

import math

from svg import fmt, g


class Pose(dict):
    """joint -> (angle, dx, dy, sx, sy); missing joints stand at rest."""

    def of(self, name):
        v = tuple(self.get(name, ()))
        return v + (0, 0, 0, 1, 1)[len(v):]


def _joint_transform(pivot, a, dx, dy, sx, sy):
    px, py = pivot
    t = []
    if dx or dy:
        t.append("translate(%s %s)" % (fmt(dx), fmt(dy)))
    if a:
        t.append("rotate(%s %s %s)" % (fmt(a), fmt(px), fmt(py)))
    if sx != 1 or sy != 1:
        t.append("translate(%s %s) scale(%s %s) translate(%s %s)" % (fmt(px), fmt(py), fmt(sx), fmt(sy),
                                                                     fmt(-px), fmt(-py)))
    return " ".join(t)


class Rig:
    def __init__(self):
        self.joints = {"root": (None, (0.0, 0.0))}
        self.layers = []

    def joint(self, name, parent, pivot):
        assert parent in self.joints, "joint %s hangs on unknown %s" % (name, parent)
        self.joints[name] = (parent, pivot)

    def layer(self, z, joint, draw):
        """draw(state) -> SVG in design coordinates, moved with `joint`."""
        assert joint in self.joints, "layer on unknown joint %s" % joint
        self.layers.append((z, len(self.layers), joint, draw))

    def chain(self, name, pose):
        items = []
        while name is not None:
            parent, pivot = self.joints[name]
            items.append(_joint_transform(pivot, *pose.of(name)))
            name = parent
        return " ".join(t for t in reversed(items) if t)

    def point(self, name, x, y, pose):
        """Where the design point (x, y), hung on joint `name`, lands in this pose."""
        while name is not None:
            parent, (px, py) = self.joints[name]
            a, dx, dy, sx, sy = pose.of(name)
            x, y = px + (x - px) * sx, py + (y - py) * sy
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            x, y = px + (x - px) * c - (y - py) * s, py + (x - px) * s + (y - py) * c
            x, y = x + dx, y + dy
            name = parent
        return x, y

    def render(self, pose, state):
        out = []
        for _z, _n, joint, draw in sorted(self.layers):
            body = draw(state)
            if not body:
                continue
            tr = self.chain(joint, pose)
            out.append(g(body, tr) if tr else body)
        return "".join(out)


def ease(t):
    return t * t * (3 - 2 * t)


def keyed(keys, frame):
    """The pose at `frame` from keyframes [(frame, Pose), ...] (sorted), eased between keys and
    held after the last one."""
    if frame <= keys[0][0]:
        return keys[0][1]
    for (f0, p0), (f1, p1) in zip(keys, keys[1:]):
        if f0 <= frame <= f1:
            t = ease((frame - f0) / float(f1 - f0)) if f1 > f0 else 1.0
            return blend(p0, p1, t)
    return keys[-1][1]


def blend(p0, p1, t):
    out = Pose()
    for name in set(p0) | set(p1):
        a, b = p0.of(name), p1.of(name)
        out[name] = tuple(x + (y - x) * t for x, y in zip(a, b))
    return out


def merged(*poses):
    """Poses added together: angles and shifts sum, squashes multiply."""
    out = Pose()
    for p in poses:
        for name in p:
            a = out.of(name)
            b = p.of(name)
            out[name] = (a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] * b[3], a[4] * b[4])
    return out


def walk_phase(i, n):
    return 2 * math.pi * i / float(n)
