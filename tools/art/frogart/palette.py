"""The house palette. Every picture takes its colours from here, by name, so the game stays
one family and a retint is one edit. Each hue comes as light / base / dark."""

INK = "#3b2a1e"          # every outline: a warm dark brown, never pure black
INK_SOFT = "#6b5240"     # inner detail lines
SHADOW = "#2b1d12"       # drop shadows, drawn at SHADOW_OPACITY
SHADOW_OPACITY = 0.28
WHITE = "#ffffff"
CREAM = "#fff6df"        # panels and text wells
CREAM_DARK = "#efdcb4"
PAPER_EDGE = "#d9bd8a"

# Pond: frogs, grass, good news.
FROG_LIGHT = "#b4ea7e"
FROG = "#6cc04a"
FROG_DARK = "#3d8a2c"
GRASS_LIGHT = "#9ad95e"
GRASS = "#6fbf45"
GRASS_DARK = "#4a9634"
POND_LIGHT = "#8fe0e6"
POND = "#47b7c9"
POND_DARK = "#2a7f96"

# Mine: earth, rock, wood.
SOIL_LIGHT = "#d39a68"
SOIL = "#a9744f"
SOIL_DARK = "#7a4e32"
ROCK_LIGHT = "#c4bdb3"
ROCK = "#948b80"
ROCK_DARK = "#635b52"
WOOD_LIGHT = "#e8b57a"
WOOD = "#c98b4f"
WOOD_DARK = "#8e5a2e"

# Money and reward: frog money is gold, mineral money is orange-copper ore.
GOLD_LIGHT = "#fff08a"
GOLD = "#ffcc33"
GOLD_DARK = "#d9961e"
ORE_LIGHT = "#ffc48a"
ORE = "#f08a3c"
ORE_DARK = "#b85a1f"

# Sky and info.
SKY_TOP = "#5fb4ea"
SKY_BOTTOM = "#c8ecfa"
BLUE_LIGHT = "#8fd0ff"
BLUE = "#4a9ff0"
BLUE_DARK = "#2a62b8"

# Jewels and magic.
JEWEL_LIGHT = "#b8f4ff"
JEWEL = "#3fd0f0"
JEWEL_DARK = "#1b84b8"
PURPLE_LIGHT = "#d3b2f5"
PURPLE = "#9b6ad6"
PURPLE_DARK = "#5e3a96"

# Danger and combat.
RED_LIGHT = "#ff9a8a"
RED = "#e8493f"
RED_DARK = "#a82a24"
FIRE_LIGHT = "#ffe26a"
FIRE = "#ff8a1f"
FIRE_DARK = "#d0401a"
NIGHT = "#23304f"        # overlays that dim the field

# Button bodies by role: (light, base, dark).
TONES = {
    "green": (FROG_LIGHT, FROG, FROG_DARK),        # frog and economy actions
    "gold": (GOLD_LIGHT, GOLD, GOLD_DARK),          # money, rewards, the store
    "ore": (ORE_LIGHT, ORE, ORE_DARK),              # mineral money
    "blue": (BLUE_LIGHT, BLUE, BLUE_DARK),          # navigation and information
    "purple": (PURPLE_LIGHT, PURPLE, PURPLE_DARK),  # dance party, magic, rest
    "red": (RED_LIGHT, RED, RED_DARK),              # combat, danger, warnings
    "wood": (WOOD_LIGHT, WOOD, WOOD_DARK),          # furniture and settings
    "rock": (ROCK_LIGHT, ROCK, ROCK_DARK),          # the mine, disabled looks
    "jewel": (JEWEL_LIGHT, JEWEL, JEWEL_DARK),      # jewel purchases
}


def mix(a, b, t):
    """Blend two #rrggbb colours; t=0 gives a, t=1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))
