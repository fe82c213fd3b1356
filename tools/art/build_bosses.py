"""Draws the pictures of combat's second half and registers them in
assets/manifest/bosses.json: the ten bosses with their walking, attack and
hurt looks, the arrows of four tiers with their hit flashes, the stone and its
impact, the flame, the boss reward tokens, the mine's explosion and its penalty
items, and the book's ten boss cards.

Frames whose drawing repeats an earlier one (the pauses of an attack) point at
the earlier file, so a long attack costs no extra pictures."""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "combat"))

from manifest import Writer, asset, write_manifest  # noqa: E402
import bosses  # noqa: E402
import cards  # noqa: E402
import projectiles  # noqa: E402
import tokens  # noqa: E402

MANIFEST = asset("manifest", "bosses.json")


def main():
    w = Writer()
    for boss in bosses.ALL:
        # the game hits the mine when the attack stands at its attack frame, so that frame must exist
        assert boss.attack_frames > boss.hit_frame, "%s: attack needs more frames than its attack frame" % boss.kind
        origin, box = boss.manifest_geometry()
        for look in bosses.LOOKS:
            docs = [boss.frame(look, i) for i in range(boss.frame_count(look))]
            w.sprite("spr_%s%s" % (boss.kind, look), "bosses", "%s_%s" % (boss.kind, look), docs, origin, box)
    projectiles.sprites(w)
    tokens.sprites(w)
    cards.sprites(w, bosses.ALL)
    # the book folder is shared with the book room's own pictures, which start with "book_"
    w.prune(["bosses", "skills", "tokens"])
    w.prune(["book"], prefix="boss")
    write_manifest(MANIFEST, w.sprites)
    print("bosses: %d sprites, %d files" % (len(w.sprites), len(w.written)))


if __name__ == "__main__":
    main()
