"""frogmine's picture toolkit: pictures are Python that writes SVG the game can draw."""
from . import build, font, icons, kit, palette, svg  # noqa: F401
from .build import Sprite  # noqa: F401
