#!/usr/bin/env python3
"""Writes the mine, axe, ore, frog and coin pictures and their manifest, creatures.json.

Run from anywhere: python3 tools/art/creatures/make_creatures.py [--only ore,frogs]
The pictures are committed, so the game build never needs Python.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import axe  # noqa: E402
import coins  # noqa: E402
import frogs  # noqa: E402
import mine  # noqa: E402
import ore  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets"))
FAMILIES = [mine, axe, ore, frogs, coins]
ORDER = ["spr_mine", "spr_axe", "spr_money"] + ["spr_frog"] + [f"spr_frog{i}" for i in range(2, 8)] + [
    f"spr_frogmoney{i}" for i in range(1, 8)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def manifest_text(sprites, order=ORDER):
    """One sprite a line, so a change shows as a one-line diff."""
    lines = [f'    "{name}": {json.dumps(sprites[name], ensure_ascii=False)}' for name in order if name in sprites]
    return '{\n  "sprites": {\n' + ",\n".join(lines) + "\n  }\n}\n"


def generate(families, order, manifest, only=None):
    """Writes every family's pictures (or only the named folders) and the whole manifest.

    With no order the manifest lists the sprites as the families made them."""
    sprites = {}
    for family in families:
        folder, files, entries = family.build()
        sprites.update(entries)
        if only and folder not in only:
            continue
        for name, text in files.items():
            write(os.path.join(ASSETS, "sprites", folder, name), text)
        print(f"{folder}: {len(files)} pictures")
    order = order or list(sprites)
    assert set(sprites) == set(order), "every sprite has exactly one manifest entry"
    write(os.path.join(ASSETS, "manifest", manifest), manifest_text(sprites, order))


def run(doc, families, order, manifest, folders):
    """The command line of a generator: --only picks folders to redraw, the manifest is always whole."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--only", help=f"comma-separated folders to redraw ({folders})")
    args = parser.parse_args()
    generate(families, order, manifest, set(args.only.split(",")) if args.only else None)


if __name__ == "__main__":
    run(__doc__, FAMILIES, ORDER, "creatures.json", "mine, axe, ore, frogs, coins")
