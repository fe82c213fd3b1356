"""Draws the book room's pictures into assets/sprites/book/ (next to the boss cards,
which build_bosses.py draws) and registers them in assets/manifest/book.json: the
book with its two page faces, the title, the seven achievement cards, the three
placeholders and the reward notice. Their files start with "book_"."""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "book"))

from manifest import Writer, asset, write_manifest  # noqa: E402
import achievements  # noqa: E402
import tome  # noqa: E402

MANIFEST = asset("manifest", "book.json")
FOLDER, PREFIX = "book", "book_"


def main():
    w = Writer()
    tome.sprites(w, FOLDER, PREFIX)
    achievements.sprites(w, FOLDER, PREFIX)
    w.prune([FOLDER], prefix=PREFIX)
    write_manifest(MANIFEST, w.sprites)
    print("book: %d sprites, %d files" % (len(w.sprites), len(w.written)))


if __name__ == "__main__":
    main()
