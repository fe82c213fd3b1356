"""Checks that every sprite in the given manifests (default: all of
assets/manifest/*.json) exists and can be drawn sharply by the game: viewBox
0 0 W H matching the manifest size, width/height equal, origin and box inside,
none of the SVG features the game's rasteriser ignores, and no sprite name
defined in two manifests."""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from manifest import ASSETS  # noqa: E402

UNSUPPORTED = ["<text", "<tspan", "<filter", "<mask", "<clipPath", "<pattern", "<image",
               "<use", "<style", "<foreignObject", " class=", " style=", "clip-path=", "filter=", "mask="]


def frames_of(row):
    if isinstance(row["frames"], list):
        return row["frames"]
    return [row["frames"].replace("{}", str(i)) for i in range(row["count"])]


def check_file(filename, w, h):
    problems = []
    if not os.path.exists(filename):
        return ["missing"]
    with open(filename, encoding="utf-8") as f:
        src = f.read()
    head = re.search(r"<svg\b[^>]*>", src)
    if not head:
        return ["no <svg> element"]
    tag = head.group(0)
    want = {"width": str(w), "height": str(h), "viewBox": "0 0 %d %d" % (w, h)}
    for k, v in want.items():
        m = re.search(r'\b%s="([^"]*)"' % k, tag)
        if not m or m.group(1).strip() != v:
            problems.append('%s should be "%s"' % (k, v))
    for bad in UNSUPPORTED:
        if bad in src:
            problems.append("uses %s" % bad.strip())
    return problems


def check_row(name, row):
    problems = []
    w, h = row["size"]
    ox, oy = row.get("origin", [0, 0])
    if not (-w <= ox <= 2 * w and -h <= oy <= 2 * h):
        problems.append("origin far outside the picture")
    if "box" in row:
        l, t, r, b = row["box"]
        if not (0 <= l < r <= w and 0 <= t < b <= h):
            problems.append("box outside the picture or empty")
    if not isinstance(row["frames"], list) and "{}" not in row["frames"]:
        problems.append("frame pattern without {}")
    for fr in frames_of(row):
        for p in check_file(os.path.join(ASSETS, fr), w, h):
            problems.append("%s: %s" % (fr, p))
    return problems


def main(argv):
    manifests = argv or sorted(glob.glob(os.path.join(ASSETS, "manifest", "*.json")))
    passed = failed = 0
    seen = {}
    for mf in manifests:
        with open(mf, encoding="utf-8") as f:
            sprites = json.load(f).get("sprites", {})
        for name, row in sorted(sprites.items()):
            problems = check_row(name, row)
            if name in seen:
                problems.append("also defined in %s (the game keeps only one)" % seen[name])
            seen[name] = os.path.basename(mf)
            if problems:
                failed += 1
                for p in problems:
                    print("FAIL %s (%s): %s" % (name, os.path.basename(mf), p))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
