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


def manifest_text(sprites):
    """One sprite a line, so a change shows as a one-line diff."""
    lines = [f'    "{name}": {json.dumps(sprites[name], ensure_ascii=False)}' for name in ORDER if name in sprites]
    return '{\n  "sprites": {\n' + ",\n".join(lines) + "\n  }\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", help="comma-separated folders to redraw (mine, axe, ore, frogs, coins)")
    args = parser.parse_args()
    only = set(args.only.split(",")) if args.only else None
    sprites = {}
    for family in FAMILIES:
        folder, files, entries = family.build()
        sprites.update(entries)
        if only and folder not in only:
            continue
        for name, text in files.items():
            write(os.path.join(ASSETS, "sprites", folder, name), text)
        print(f"{folder}: {len(files)} pictures")
    assert set(sprites) == set(ORDER), "every creature sprite has exactly one manifest entry"
    write(os.path.join(ASSETS, "manifest", "creatures.json"), manifest_text(sprites))


if __name__ == "__main__":
    main()
