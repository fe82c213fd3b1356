"""The ten bosses in the order of their hero levels, one module each."""

import importlib

import boss

LOOKS = boss.LOOKS
KINDS = ["mushroom", "warrior", "dragon", "reptile", "wizard", "mage", "bowman", "paladin", "mimic", "warrior2"]

ALL = [importlib.import_module("boss_" + k).BOSS() for k in KINDS]
