"""The sixteen monsters of the waves: four flies, six scurrying mice and six marching rats.

All of them face left, towards the mine. Each row of the table is one monster; its body builder
draws the walk or flight cycle and its gear is laid on at fixed layers (behind, on the body, on
the head, in the hand). The grander the level, the bigger, darker and better armed the monster.

Feet are planted: a foot on the ground slides back under the body by exactly the distance the
monster walks while that frame shows, so at the game's walk and animation speeds the feet do
not skate.
"""

import math
import kind_list

from svgdraw import Doc, INK, WHITE, CORAL, CREAM, el, shade, tint, num
from beast import Beast, Place, bezier, tapered, extent
import monster_gear as gear

FLY_OUT, MOUSE_OUT = 2.5, 3.0
SEAM = 1.6
PINK = "#FF9DAE"
PAD = 3   # clear pixels round the furthest line of any frame


def stride(row):
    """How far a foot swings either way, in body units: a quarter of one cycle's walk."""
    cycle = row["speed"] * row["frames"] / row["anim"]
    return cycle / 4 / row["scale"]


def foot(phase, reach, lift):
    """Foot offset (dx, dy) over one cycle: half of it on the ground sliding back, half in the air."""
    phase %= 1.0
    if phase < 0.5:
        return -reach + 4 * reach * phase, 0.0
    t = (phase - 0.5) / 0.5
    return reach - 2 * reach * t, -lift * math.sin(math.pi * t)


# ---- faces -------------------------------------------------------------------------------

def eye(fig, doc, row, x, y):
    look = row.get("eye", "cute")
    r = 4.1
    if look == "glow":
        glow = row["eye_glow"]
        gear.glow_spot(fig, doc, x, y, 9, glow)
        fig.spot(x, y, r * 1.1, r * 1.1, tint(glow, 0.35), seam=INK)
        fig.spot(x - 0.6, y, r * 0.32, r * 0.95, INK)
        fig.glint(x - 1.6, y - 1.6, 0.9)
    else:
        fig.spot(x, y, r * 0.95, r * 1.12, row.get("iris", INK), seam=INK if "iris" in row else None)
        fig.glint(x - 1.1, y - 1.5, 1.25)
        fig.glint(x + 1.1, y + 1.5, 0.55)
    if look != "cute":
        fig.line([(x + 5.5, y - 8.5), (x - 5, y - 4.6)], INK, 2.6, smooth=False)


def mouse_head(fig, doc, row, pose):
    """Round head with a pointed snout; the pose's head point is the middle of the back of the head."""
    hx, hy = pose["head"]
    phase = pose["phase"]
    fur = row["fur"]
    ear_fur = shade(fur, 0.78)
    fig.ball(hx + 13, hy - 14, 8.5, 9, ear_fur, lit=1.0, sheen=0)
    rel = [(-25, 6), (-19, -2), (-11, -10), (1, -14), (11, -10), (14, 1), (10, 11), (1, 15),
           (-9, 14), (-18, 11)]
    fig.shape([(hx + x * 1.08, hy + y * 1.08) for x, y in rel], fur, lit=0.88, body=True)
    fig.spot(hx - 3, hy + 9, 9, 4.5, row.get("muzzle", tint(fur, 0.45)), rot=-8)
    eye(fig, doc, row, hx - 8.5, hy - 3.5)
    fig.ball(hx - 26.5, hy + 5, 4, 3.8, row.get("nose", "#FF7E96"), lit=0.8, sheen=1.0)
    fig.line([(hx - 21, hy + 9), (hx - 18, hy + 11.5), (hx - 14.5, hy + 10)], INK, 1.6)
    if row.get("fangs"):
        fang = [(hx - 19, hy + 10.2), (hx - 17.6, hy + 14.5), (hx - 16.2, hy + 10.6)]
        fig.flat(fang, WHITE, smooth=False, seam=INK)
    elif row.get("teeth"):
        fig.flat([(hx - 20.5, hy + 9.6), (hx - 20, hy + 13.5), (hx - 17.5, hy + 13.2), (hx - 17.6, hy + 10)],
                 CREAM, smooth=False, seam=INK)
    sway = math.sin(2 * math.pi * phase) * 0.8
    for y0, y1 in ((1, -3), (3.5, 4), (6, 11)):
        fig.line([(hx - 21, hy + y0), (hx - 29, hy + (y0 + y1) / 2 + sway * 0.5), (hx - 37, hy + y1 + sway)],
                 INK, 1.2, opacity=0.8)
    if row.get("eye", "cute") == "cute":
        fig.spot(hx - 12, hy + 5, 3.4, 2.2, CORAL, opacity=0.45)
    gear.layer(fig, doc, row, "head", pose)
    # the near ear comes after helmets and bands, so it always pokes out over them
    fig.ball(hx + 4, hy - 13, 10, 10.5, fur, lit=0.9, sheen=0.6)
    fig.spot(hx + 3.5, hy - 13, 6, 6.8, row.get("ear", PINK))
    gear.layer(fig, doc, row, "hat", pose)


def tail(fig, row, root, phase, length=1.0, lift=0.0):
    """A tapering tail that swings a little with the step."""
    sw = math.sin(2 * math.pi * phase) * 3
    x, y = root
    k = length
    spine = bezier((x, y), (x + 16 * k, y + 4 * k), (x + 26 * k, y - 2 * k + sw - lift),
                   (x + 28 * k, y - 16 * k + sw * 1.6 - lift))
    colour = row.get("tail", PINK)
    fig.shape(tapered(spine, 5.2, 1.6), colour, lit=1.0, sheen=0)
    return spine[-1]


def paw(fig, colour, x, y, flip=1):
    fig.ball(x - 2 * flip, y, 5.4, 3.2, colour, lit=0.9, sheen=0)


def legs4(row, phase, bob):
    """A trot: near front with far back, then near back with far front. Feet stay on the ground line."""
    reach = stride(row)
    fur = row["fur"]
    far = shade(fur, 0.72)

    def leg(hx, hy, off, colour):
        dx, dy = foot(phase + off, reach, 4.5)
        return (hx, hy - bob, hx + dx, 22.5 + dy, colour)

    return [leg(-4, 8, 0.5, far), leg(28, 8, 0.0, far)], [leg(-12, 9, 0.0, fur), leg(21, 9, 0.5, fur)]


def draw_legs(fig, legs, width=7.0):
    for hx, hy, fx, fy, colour in legs:
        fig.limb([(hx, hy), (fx + 1, fy - 3)], width, colour)
        paw(fig, colour, fx, fy)


# ---- bodies ------------------------------------------------------------------------------

def scurry(doc, fig, row, phase):
    """A mouse on all fours, low and quick."""
    bob = abs(math.sin(2 * math.pi * phase)) * 1.2
    pose = {"phase": phase, "bob": bob, "head": (-15, -6 - bob), "neck": (-6, -2 - bob), "centre": (-3, 0)}
    gear.layer(fig, doc, row, "back", pose)
    pose["tail"] = tail(fig, row, (29, 3 - bob), phase)
    gear.layer(fig, doc, row, "tail", pose)
    far, near = legs4(row, phase, bob)
    draw_legs(fig, far)
    fig.ball(8, 1 - bob, 24, 17, row["fur"], rot=-3, body=True)
    fig.spot(3, 9 - bob, 16, 6.5, row.get("belly", tint(row["fur"], 0.5)), rot=-3)
    gear.layer(fig, doc, row, "body", pose)
    draw_legs(fig, near)
    mouse_head(fig, doc, row, pose)
    gear.layer(fig, doc, row, "hand", pose)


def march(doc, fig, row, phase):
    """A rat on its hind legs, armed, leaning into its stride."""
    reach = stride(row)
    bob = abs(math.sin(2 * math.pi * phase)) * 1.6
    fur = row["fur"]
    far = shade(fur, 0.72)
    swing = math.cos(2 * math.pi * phase)   # the near arm swings against the near leg
    pose = {"phase": phase, "bob": bob, "head": (-4, -23 - bob), "neck": (-1, -9 - bob),
            "hand": (-15 + swing * 1.5, 4 - bob), "far_hand": (-3 - swing * 1.5, 5 - bob),
            "shoulder": (-4, -7 - bob), "chest": (1, 2 - bob), "centre": (-2, -5)}
    gear.layer(fig, doc, row, "back", pose)
    pose["tail"] = tail(fig, row, (12, 12 - bob), phase, length=1.15, lift=4)
    gear.layer(fig, doc, row, "tail", pose)
    fig.limb([(5, -6 - bob), pose["far_hand"]], 6.5, far)
    fig.ball(pose["far_hand"][0], pose["far_hand"][1], 3.6, 3.6, far, lit=1.0, sheen=0)
    legs = []
    for hx, off in ((6, 0.5), (-4, 0.0)):
        dx, dy = foot(phase + off, reach, 5)
        legs.append((hx, 12 - bob, hx + dx, 25 + dy, far if off else fur))
    draw_legs(fig, legs[:1], 7.5)
    fig.ball(2, 2 - bob, 15, 17.5, fur, rot=-8, body=True)
    fig.spot(-1.5, 6 - bob, 9.5, 12, row.get("belly", tint(fur, 0.5)), rot=-8)
    gear.layer(fig, doc, row, "body", pose)
    draw_legs(fig, legs[1:], 7.5)
    mouse_head(fig, doc, row, pose)
    sx, sy = pose["shoulder"]
    hx, hy = pose["hand"]
    fig.limb([(sx, sy), ((sx + hx) / 2 + 1, (sy + hy) / 2 + 2), (hx, hy)], 6.5, fur)
    gear.layer(fig, doc, row, "hand", pose)
    if not pose.get("hide_hand"):
        fig.ball(hx, hy, 3.8, 3.8, fur, lit=0.9, sheen=0)
    gear.layer(fig, doc, row, "paw", pose)


WING_BEAT = [-80, -48, -4, -38]   # wing angle per frame, degrees below the backward horizontal


def wing(fig, root, angle, length, width, colour, opacity, veins):
    """A long rounded wing from its root, pointing backwards and up by the angle."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    pts = []
    for i in range(14):
        t = i / 13 * math.pi
        along = (1 - math.cos(t)) / 2 * length
        across = math.sin(t) * width / 2 * (0.7 + 0.3 * along / length)
        pts.append((root[0] + ux * along + nx * across, root[1] + uy * along + ny * across))
    for i in range(1, 6):
        t = math.pi + i / 6 * math.pi
        along = (1 - math.cos(t)) / 2 * length
        across = math.sin(t) * width / 2 * 0.55
        pts.append((root[0] + ux * along + nx * across, root[1] + uy * along + ny * across))
    out = [fig.loose(pts, colour, opacity, width=2.0)]
    for k in (0.35, -0.1):
        vein = [(root[0] + ux * length * f + nx * width * k * math.sin(f * math.pi),
                 root[1] + uy * length * f + ny * width * k * math.sin(f * math.pi)) for f in (0.1, 0.5, 0.85)]
        out.append(el("path", d="M" + " L".join(f"{num(x)} {num(y)}" for x, y in fig.at.pts(vein)),
                      fill="none", stroke=veins, stroke_width=1.2, stroke_linecap="round",
                      stroke_linejoin="round"))
    return out


def fly(doc, fig, row, phase, frame):
    """A fly hovering forward: two wing beats and one bob up and down per cycle."""
    bob = math.sin(2 * math.pi * phase) * 2.6
    beat = WING_BEAT[frame % len(WING_BEAT)]
    before = WING_BEAT[(frame - 1) % len(WING_BEAT)]
    root = (1, -8 + bob)
    wings = row.get("wing", "#EAF8FF")
    veins = row.get("veins", "#7FB9D6")
    length, width = 31 * row.get("wing_len", 1.0), 15
    body = row["fur"]
    pose = {"phase": phase, "bob": bob, "head": (-14, bob), "root": root, "centre": (0, 0)}
    gear.layer(fig, doc, row, "back", pose)
    doc.add(wing(fig, (root[0] + 3, root[1] + 1), beat - 16, length * 0.92, width, shade(wings, 0.9), 0.75, veins))
    legs = [((-7, 7), (-12, 13), (-11, 19)), ((-2, 8), (-4, 15), (-6, 21)), ((3, 8), (7, 14), (9, 20))]
    for i, (hip, knee, toe) in enumerate(legs):
        sw = math.sin(2 * math.pi * phase + i * 1.3) * 1.6
        fig.line([(hip[0], hip[1] + bob), (knee[0] + sw * 0.5, knee[1] + bob), (toe[0] + sw, toe[1] + bob)],
                 INK, 2.6, smooth=False)
    fig.ball(15, 3 + bob, 15, 10.5, row.get("abdomen", body), rot=16, body=True)
    gear.layer(fig, doc, row, "body", pose)
    fig.ball(-1, -1 + bob, 11.5, 11, body, body=True)
    gear.layer(fig, doc, row, "chest", pose)
    fig.limb([(-19, 5 + bob), (-22, 10 + bob), (-22, 13.5 + bob)], 2.6, row.get("legs", shade(body, 0.7)))
    fig.ball(-14, 1 + bob, 9.5, 9.5, body, body=True)
    look = row.get("eye", "cute")
    eye_c = row["eye_colour"]
    fig.ball(-16, -2 + bob, 8.2, 8.6, eye_c, lit=0.8, sheen=0)
    for gx, gy in ((-18, -6), (-13.5, -4.5), (-18.5, -1.5), (-14, 0.5), (-16.5, 3)):
        fig.spot(gx, gy + bob, 1.3, 1.3, shade(eye_c, 0.82))
    if look == "glow":
        glow = row["eye_glow"]
        gear.glow_spot(fig, doc, -16.5, -2.5 + bob, 8, glow)
        fig.spot(-17.5, -3 + bob, 2.4, 3.2, tint(glow, 0.5), seam=INK)
    fig.glint(-19, -5.2 + bob, 2.0)
    fig.glint(-14.5, 1.5 + bob, 0.9)
    if look != "cute":
        fig.line([(-8.5, -11 + bob), (-19, -9 + bob)], INK, 2.4, smooth=False)
    else:
        fig.line([(-9.5, 5.5 + bob), (-8, 7 + bob), (-6, 6.8 + bob)], INK, 1.4)
    gear.layer(fig, doc, row, "head", pose)
    if beat == WING_BEAT[2]:
        # the fast downstroke leaves a ghost of where the wing just was
        fig.detail(*wing(fig, root, before, length, width, wings, 0.35, tint(veins, 0.5)))
    fig.detail(*wing(fig, root, beat, length, width, wings, 0.82, veins))
    gear.layer(fig, doc, row, "hand", pose)


BODIES = {"fly": FLY_OUT, "scurry": MOUSE_OUT, "march": MOUSE_OUT}


def draw_frame(row, place, frame):
    doc = Doc(1, 1)
    fig = Beast(place, BODIES[row["body"]], SEAM)
    phase = frame / row["frames"]
    if row["body"] == "fly":
        fly(doc, fig, row, phase, frame)
    else:
        (scurry if row["body"] == "scurry" else march)(doc, fig, row, phase)
    return doc, fig


def layout(row):
    """Picture size, origin (the body's centre) and box (tight round head and body), same for all frames."""
    probe = Place(row["scale"])
    reach, body = [], None
    for f in range(row["frames"]):
        doc, fig = draw_frame(row, probe, f)
        reach += fig.reach
        if f == 0:
            body = extent(fig.body)
    x0 = min(x - h for x, y, h in reach) - PAD
    y0 = min(y - h for x, y, h in reach) - PAD
    x1 = max(x + h for x, y, h in reach) + PAD
    y1 = max(y + h for x, y, h in reach) + PAD
    cx, cy = (body[0] + body[2]) / 2, (body[1] + body[3]) / 2
    # the body centre lands on a whole pixel, so the origin is exact
    ox, oy = math.ceil(cx - x0), math.ceil(cy - y0)
    w, h = math.ceil(ox + x1 - cx), math.ceil(oy + y1 - cy)
    place = Place(row["scale"], ox - cx, oy - cy)
    bx0, by0, bx1, by1 = (body[0] - cx + ox, body[1] - cy + oy, body[2] - cx + ox, body[3] - cy + oy)
    box = [round(bx0), round(by0), round(bx1), round(by1)]
    return w, h, place, (ox, oy), box


def draw(row):
    w, h, place, origin, box = layout(row)
    frames = []
    for f in range(row["frames"]):
        doc, fig = draw_frame(row, place, f)
        doc.w, doc.h = w, h
        doc.add(fig.render())
        frames.append(doc.text())
    return frames, (w, h), origin, box


GREY = "#A7A2B8"

# speed and anim are the walk speed (px a frame) and animation speed (frames a frame) of the game
MONSTERS = [
    {"kind": "flyz", "body": "fly", "scale": 1.08, "frames": 8, "speed": 2.5, "anim": 0.5,
     "fur": "#5D6170", "abdomen": "#6E7383", "eye_colour": "#D8463C", "gear": [gear.fly_stripes]},
    {"kind": "fly2", "body": "fly", "scale": 1.14, "frames": 8, "speed": 2.5, "anim": 0.5,
     "fur": "#3F6FD0", "abdomen": "#3A86E0", "eye_colour": "#B8283A", "eye": "cross",
     "gear": [gear.fly_stripes, gear.fly_sheen]},
    {"kind": "fly5", "body": "fly", "scale": 1.22, "frames": 8, "speed": 2.5, "anim": 0.5,
     "fur": "#3B3340", "abdomen": "#FFC22E", "eye_colour": "#E0452F", "eye": "cross", "wing": "#FFF4D6",
     "veins": "#D9A441", "gear": [gear.wasp_bands, gear.stinger]},
    {"kind": "fly6", "body": "fly", "scale": 1.32, "frames": 8, "speed": 2.5, "anim": 0.5,
     "fur": "#6A3FB0", "abdomen": "#C2304C", "eye_colour": "#3B1E52", "eye": "glow", "eye_glow": "#FFE14D",
     "wing": "#FFE0EA", "veins": "#C2304C", "wing_len": 1.12, "aura": "#B36BFF",
     "gear": [gear.aura, gear.armour_bands, gear.stinger, gear.back_spikes, gear.fly_horns]},

    {"kind": "mousez", "body": "scurry", "scale": 0.9, "frames": 8, "speed": 2.7, "anim": 0.8,
     "fur": GREY, "belly": "#EDE7F5", "gear": []},
    {"kind": "mouse2", "body": "scurry", "scale": 0.94, "frames": 8, "speed": 2.7, "anim": 0.8,
     "fur": "#B5794E", "belly": "#F4DDBF", "eye": "cross", "gear": [gear.bandana]},
    {"kind": "mouse5", "body": "scurry", "scale": 0.98, "frames": 8, "speed": 2.7, "anim": 0.8,
     "fur": "#6F7889", "belly": "#D9DEE6", "eye": "cross", "teeth": True, "tail": "#D98B98",
     "gear": [gear.eyepatch, gear.mouth_dagger]},
    {"kind": "mouse6", "body": "scurry", "scale": 1.02, "frames": 8, "speed": 2.7, "anim": 0.8,
     "fur": "#E9E2D6", "belly": "#FFFFFF", "eye": "cross", "iris": "#D23A4E", "teeth": True,
     "gear": [gear.pot_helmet, gear.spiked_collar_small]},

    {"kind": "mouse7z", "body": "march", "scale": 1.0, "frames": 6, "speed": 2.0, "anim": 0.35,
     "fur": "#C29A6E", "belly": "#F5E2C6", "eye": "cross", "teeth": True,
     "gear": [gear.iron_helmet, gear.round_shield]},
    {"kind": "mouse8", "body": "march", "scale": 1.05, "frames": 6, "speed": 2.0, "anim": 0.35,
     "fur": "#857265", "belly": "#E6D6CA", "eye": "cross", "teeth": True,
     "gear": [gear.breastplate, gear.plumed_helmet, gear.spear]},
    {"kind": "mouse11", "body": "march", "scale": 1.1, "frames": 6, "speed": 2.0, "anim": 0.35,
     "fur": "#635A78", "belly": "#C9C2DA", "eye": "cross", "fangs": True, "tail": "#C98A9E",
     "gear": [gear.fur_cape, gear.iron_plate, gear.horned_helmet, gear.battle_axe]},
    {"kind": "mouse12", "body": "march", "scale": 1.15, "frames": 6, "speed": 2.0, "anim": 0.35,
     "fur": "#45404F", "belly": "#8E8799", "eye": "glow", "eye_glow": "#FF4A3A", "fangs": True,
     "tail": "#8E6F7E", "nose": "#C75B74",
     "gear": [gear.red_cape, gear.dark_plate, gear.knight_helm, gear.sword, gear.pauldron]},

    {"kind": "mouse19z", "body": "march", "scale": 1.2, "frames": 6, "speed": 2.5, "anim": 0.5,
     "fur": "#C73A3A", "belly": "#F2A58C", "eye": "glow", "eye_glow": "#FFE14D", "fangs": True,
     "ear": "#6E1E2A", "tail": "#8E2430", "nose": "#4A1A22",
     "gear": [gear.spiked_collar, gear.demon_horns, gear.claws]},
    {"kind": "mouse20", "body": "march", "scale": 1.24, "frames": 6, "speed": 2.5, "anim": 0.5,
     "fur": "#E8662A", "belly": "#FFD08A", "eye": "glow", "eye_glow": "#FFF27A", "fangs": True,
     "ear": "#8E2A14", "tail": "#B83A1A", "nose": "#5A1A10", "aura": "#FF8A3C",
     "gear": [gear.aura, gear.flame_tail, gear.flame_mane, gear.demon_horns, gear.trident]},
    {"kind": "mouse23", "body": "march", "scale": 1.28, "frames": 6, "speed": 2.5, "anim": 0.5,
     "fur": "#4D3C7E", "belly": "#A99AD6", "eye": "glow", "eye_glow": "#7CF0FF", "fangs": True,
     "ear": "#2A1F4A", "tail": "#6B5A9E", "nose": "#2A1F4A", "aura": "#9D7BFF",
     "gear": [gear.aura, gear.royal_cape, gear.runes, gear.crown, gear.orb_staff]},
    {"kind": "mouse24", "body": "march", "scale": 1.33, "frames": 6, "speed": 2.5, "anim": 0.5,
     "fur": "#2F2A36", "belly": "#7A6F86", "eye": "glow", "eye_glow": "#FF5A2A", "fangs": True,
     "ear": "#7A1E1E", "tail": "#5A3A44", "nose": "#7A1E1E", "aura": "#FF5A3A", "plate": "#FFC93C",
     "gear": [gear.aura, gear.red_cape, gear.flame_tail, gear.gold_plate, gear.demon_horns,
              gear.great_sword, gear.pauldron]},
]
assert ["ob_" + row["kind"] for row in MONSTERS] == kind_list.members("ob_anymonster"), \
    "one row per monster kind, in the order of the kind list"


def build():
    files, entries = {}, {}
    for row in MONSTERS:
        frames, size, origin, box = draw(row)
        for i, text in enumerate(frames):
            files[f"{row['kind']}_{i}.svg"] = text
        entries[f"spr_{row['kind']}"] = {"frames": f"sprites/monsters/{row['kind']}_{{}}.svg",
                                         "count": len(frames), "size": list(size),
                                         "origin": list(origin), "box": box}
    return "monsters", files, entries
