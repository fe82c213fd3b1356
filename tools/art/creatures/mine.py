"""The mine at its five levels: a rocky cliff with a tunnel high on its right, from timber to gold.

Ore is thrown out of the tunnel's mouth, so the mouth and the heaped cart sit at the upper right;
the frogs walk up to the rock's left foot, so the collision box starts at the rock's left edge.
"""

from svgdraw import Doc, GOLD, EARTH_LIGHT, STONE, FROG_GREEN, LIME
import mine_parts as parts

W, H = 300, 340

COAL, COPPER, IRON, SILVER = "#3F3C46", "#E07A3C", "#7D8FA3", "#DCE5EE"
RUBY, SAPPHIRE, EMERALD, AMETHYST = "#E8324A", "#2F6BE0", "#22B35E", "#9F6CE0"

MINES = [
    {"rock": "#A07A5A", "grass": FROG_GREEN, "frame": ("timber", EARTH_LIGHT, None, None),
     "deck": EARTH_LIGHT, "cart": ("#B07A4A", "#6E7480"), "glow": "#FFB347", "lamp": ("#6E7480", "#FFE9A8"),
     "load": [(214, 108, 9, COAL), (232, 104, 10, COAL), (250, 108, 9, COAL), (224, 98, 7, STONE)],
     "flowers": [(62, 164, "#FFFFFF")],
     "veins": [(96, 290, 8, COAL), (170, 250, 7, COAL), (40, 236, 6, COAL), (236, 282, 8, COAL)]},
    {"rock": STONE, "grass": FROG_GREEN, "frame": ("arch", "#B7C0C9", None, {"colour": "#CBD3DA"}),
     "deck": EARTH_LIGHT, "cart": ("#8A96A3", "#5E6B7A"), "glow": "#FFB347", "lamp": ("#5E6B7A", "#FFE9A8"),
     "load": [(214, 108, 9, COPPER), (232, 103, 10, STONE), (250, 108, 9, COPPER), (226, 96, 7, COPPER)],
     "flowers": [(62, 164, "#FFFFFF"), (150, 70, "#F0604D")],
     "veins": [(96, 290, 9, COPPER), (170, 250, 8, COPPER), (40, 236, 7, COPPER), (236, 282, 9, COPPER),
               (114, 196, 6, COAL)]},
    {"rock": "#7E8896", "grass": "#4FAE36", "frame": ("timber", "#8F5F3D", "#6B7C8E", "#C9D3DC"),
     "deck": "#9A6A45", "cart": ("#6B7C8E", "#48525E"), "glow": "#FFA347", "lamp": ("#48525E", "#FFE9A8"),
     "load": [(214, 108, 9, IRON), (232, 103, 10, IRON), (250, 108, 9, COPPER), (226, 95, 7, IRON)],
     "flowers": [(62, 164, "#FFFFFF"), (150, 70, "#FFC93C")],
     "veins": [(96, 290, 10, IRON), (170, 250, 9, IRON), (40, 236, 7, IRON), (236, 282, 10, IRON),
               (114, 196, 7, COPPER), (160, 320, 7, COPPER)]},
    {"rock": "#8C9BB0", "grass": "#55B83C", "frame": ("arch", "#9FB0C2", "#F4F8FB", {"colour": SILVER, "gem": SAPPHIRE}),
     "deck_trim": SILVER,
     "deck": "#A9774F", "cart": ("#C9D3DC", "#8C99A6"), "glow": "#FFD27A", "lamp": ("#A9B6C3", "#FFF1C2"),
     "load": [(214, 108, 9, SILVER), (232, 103, 10, SILVER), (250, 108, 9, SILVER), (228, 94, 7, "gem:" + SAPPHIRE)],
     "veins": [(96, 290, 10, SILVER), (170, 250, 9, "gem:" + SAPPHIRE), (40, 236, 7, SILVER), (236, 282, 10, SILVER),
               (114, 196, 7, SILVER), (160, 320, 8, "gem:" + EMERALD)],
     "sparkles": [(178, 236, 8), (52, 222, 7), (244, 88, 7)],
     "flowers": [(62, 164, "#FFFFFF"), (150, 70, "#8FD3F4")], "flags": [(120, 100, 44, "#8FD3F4")]},
    {"rock": "#9A8CAA", "grass": LIME, "frame": ("arch", GOLD, "#FFF1A8", {"colour": GOLD, "gem": RUBY}),
     "deck_trim": GOLD,
     "deck": "#B8834F", "cart": (GOLD, "#E39B1B"), "glow": "#FFE27A", "lamp": ("#E39B1B", "#FFF6D0"),
     "load": [(212, 108, 9, GOLD), (232, 103, 10, GOLD), (252, 108, 9, GOLD), (222, 94, 6.5, "gem:" + RUBY),
              (242, 94, 6.5, "gem:" + SAPPHIRE)],
     "veins": [(96, 290, 10, GOLD), (170, 250, 9, "gem:" + RUBY), (40, 236, 8, "gem:" + EMERALD),
               (236, 282, 10, GOLD), (160, 320, 8, "gem:" + SAPPHIRE), (114, 196, 7, GOLD)],
     "crystals": [(64, 206, 1.0), (200, 334, 0.8)],
     "sparkles": [(180, 236, 9), (56, 250, 7), (150, 30, 8), (100, 272, 6), (244, 88, 7)],
     "flowers": [(62, 164, "#F0604D"), (150, 70, "#FFFFFF"), (196, 42, "#8E6CD8")],
     "flags": [(120, 100, 44, "#F0604D"), (74, 150, 36, "#8E6CD8")]},
]
assert len(MINES) == 5, "one mine picture per mine level 0..4"


def picture(row):
    doc = Doc(W, H)
    doc.add(parts.hill(row["rock"]))
    doc.add(parts.veins(row["veins"]))
    if row.get("crystals"):
        doc.add(parts.crystals(AMETHYST, row["crystals"]))
    doc.add(parts.boulders(row["rock"]))
    doc.add(parts.grass(row["grass"]))
    doc.add(parts.flowers(row.get("flowers", [])))
    for flag in row.get("flags", []):
        doc.add(parts.pennant(*flag))
    doc.add(parts.ladder(row["deck"]))
    kind, material, trim, extra = row["frame"]
    doc.add(parts.tunnel(doc, kind == "arch", row["glow"]))
    if kind == "timber":
        doc.add(parts.timber_frame(material, trim, extra))
    else:
        doc.add(parts.arch_frame(material, trim, extra))
    doc.add(parts.deck(row["deck"], row.get("deck_trim")))
    doc.add(parts.cart(*row["cart"], row["load"]))
    doc.add(parts.lantern(doc, *row["lamp"]))
    doc.add(parts.sparkles(row.get("sparkles", [])))
    return doc.text()


def build():
    files = {f"mine_{i}.svg": picture(row) for i, row in enumerate(MINES)}
    entry = {"spr_mine": {"frames": "sprites/mine/mine_{}.svg", "count": len(MINES), "size": [W, H],
                          "origin": [0, 0], "box": [8, 26, 292, 340]}}
    return "mine", files, entry
