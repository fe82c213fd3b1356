"""Draws the pictures of combat's second half and registers them in
assets/manifest/bosses.json: the ten bosses with their walking, attack and
hurt looks, the arrows of four tiers with their hit flashes, the stone and its
impact, the flame, the boss reward tokens, the mine's explosion and its penalty
items, and the book's ten boss cards.

Frames whose drawing repeats an earlier one (the pauses of an attack) point at
the earlier file, so a long attack costs no extra pictures."""

import os
import re
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "combat"))

from manifest import asset, entry, rel, write_manifest  # noqa: E402
import bosses  # noqa: E402
import cards  # noqa: E402
import projectiles  # noqa: E402
import tokens  # noqa: E402

MANIFEST = asset("manifest", "bosses.json")


NUMBER = re.compile(r"-?\d+\.\d{2,}")


def compact(text):
    """Coordinates to a tenth of a pixel: plenty at the game's scale, and a third smaller files."""
    def tenth(m):
        s = "%.1f" % float(m.group(0))
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return NUMBER.sub(tenth, text)


class Writer:
    """Saves frames under assets/sprites/<folder>/, reusing the file of an identical earlier frame."""

    def __init__(self):
        self.sprites = {}
        self.written = set()

    def sprite(self, name, folder, stem, docs, origin, box=None):
        files, seen = [], {}
        for i, doc in enumerate(docs):
            text = compact(doc.text())
            if text in seen:
                files.append(seen[text])
                continue
            filename = asset("sprites", folder, "%s_%d.svg" % (stem, i) if len(docs) > 1 else "%s.svg" % stem)
            os.makedirs(os.path.dirname(filename), exist_ok=True)
            with open(filename, "w", encoding="utf-8") as f:
                f.write(text)
            self.written.add(filename)
            seen[text] = rel(filename)
            files.append(seen[text])
        assert name not in self.sprites, "sprite %s drawn twice" % name
        self.sprites[name] = entry(files, (docs[0].w, docs[0].h), origin, box)

    def prune(self, folders):
        """Removes pictures left over from an earlier drawing in the folders this script owns."""
        for folder in folders:
            d = asset("sprites", folder)
            for fn in os.listdir(d) if os.path.isdir(d) else ():
                full = os.path.join(d, fn)
                if fn.endswith(".svg") and full not in self.written:
                    os.remove(full)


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
    w.prune(["bosses", "skills", "tokens", "book"])
    write_manifest(MANIFEST, w.sprites)
    print("bosses: %d sprites, %d files" % (len(w.sprites), len(w.written)))


if __name__ == "__main__":
    main()
