#!/usr/bin/env python3
"""Writes the monsters of the waves, the mineral coins they drop, their explosion and monsters.json.

The drawing lives with the other creatures in tools/art/creatures/ (monsters.py, monster_gear.py,
enemy_coins.py, explosion.py); this script only picks the families and their manifest.
Run: python3 tools/art/build_monsters.py [--only monsters,enemycoins,fx]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "creatures"))

import enemy_coins  # noqa: E402
import explosion  # noqa: E402
import monsters  # noqa: E402
from make_creatures import run  # noqa: E402

FAMILIES = [monsters, enemy_coins, explosion]

if __name__ == "__main__":
    run(__doc__, FAMILIES, None, "monsters.json", "monsters, enemycoins, fx")
