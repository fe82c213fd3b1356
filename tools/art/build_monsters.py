#!/usr/bin/env python3
"""Writes the monsters of the waves and monsters.json.

The drawing lives with the other creatures in tools/art/creatures/ (monsters.py, monster_gear.py);
this script only picks the families and their manifest.
Run: python3 tools/art/build_monsters.py [--only monsters]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "creatures"))

import monsters  # noqa: E402
from make_creatures import run  # noqa: E402

FAMILIES = [monsters]

if __name__ == "__main__":
    run(__doc__, FAMILIES, None, "monsters.json", "monsters")
