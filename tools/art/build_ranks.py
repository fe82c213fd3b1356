"""Draws the trade screen's pictures into assets/sprites/ranks/ and registers them in
assets/manifest/ranks.json: the ghost with its four moods and speech bubble, the rank
banner's eight pages, the two refusal notices, the level-up banner, the light ray of
the level-up show and the 24 falling figures of the new level's boss and monsters."""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "trade"))
# the figures of the show are the bosses and monsters as their own generators draw them
sys.path.insert(0, os.path.join(HERE, "combat"))
sys.path.insert(0, os.path.join(HERE, "creatures"))

from manifest import Writer, asset, write_manifest  # noqa: E402
import banner  # noqa: E402
import ghost  # noqa: E402
import levelup  # noqa: E402
import parade  # noqa: E402

MANIFEST = asset("manifest", "ranks.json")


def main():
    w = Writer()
    ghost.sprites(w)
    banner.sprites(w)
    levelup.sprites(w)
    parade.sprites(w)
    w.prune(["ranks"])
    write_manifest(MANIFEST, w.sprites)
    print("ranks: %d sprites, %d files" % (len(w.sprites), len(w.written)))


if __name__ == "__main__":
    main()
