"""Draws the application icon, the pond badge of the team card with the frog miner in it, into
packaging/icons/: frogmine.svg, a simpler badge for the smallest sizes, and PNGs at the sizes a desktop's menu asks for, rasterised with
rsvg-convert (Debian's librsvg2-bin, installed here when missing). Run it after changing the badge
and commit what it writes; the build only installs the files."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figures as fig  # noqa: E402
import icons  # noqa: E402
from manifest import ROOT  # noqa: E402
from palette import FROG, FROG_DARK, GOLD, SKY, SKY_LIGHT, mix, shade  # noqa: E402
from svg import Svg, ball, circle_d, outline, path, slab  # noqa: E402

OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = (16, 32, 48, 64, 128, 256)
SMALL = 32  # this size and below show the small badge: the whole miner would be a smudge there


def icon():
    """The badge fills the square: a frog-green ring, the pond inside, the miner on his lily pad."""
    doc = Svg(256, 256)
    cx, cy, r = 126, 124, 118
    doc.add(path(circle_d(cx + 4, cy + 6, r), shade(FROG_DARK, 0.2)))
    doc.add(ball(cx, cy, r, r, FROG, 6, depth=0.16))
    inner_r = 94
    water = mix(SKY, "#3E9CCB", 0.3)
    inner = doc.linear([(0, SKY_LIGHT), (0.62, SKY), (0.63, water), (1, mix(SKY, "#3E9CCB", 0.5))],
                       0, cy - inner_r, 0, cy + inner_r)
    doc.add(path(circle_d(cx, cy, inner_r), inner), outline(circle_d(cx, cy, inner_r), 5))
    doc.add(fig.lily_pad(cx - 4, cy + 70, 58, 4, FROG, angle=200))
    doc.add(fig.frog_miner(cx - 6, cy + 74, 156, 5, mood="wink"))
    return doc


def small_icon():
    """The same badge for a few pixels: the frog's face under a miner's helmet, outlines kept thick."""
    doc = Svg(SMALL, SMALL)
    cx, cy, r = 15.6, 15.6, 15
    doc.add(path(circle_d(cx + 0.5, cy + 0.8, r), shade(FROG_DARK, 0.2)))
    doc.add(ball(cx, cy, r, r, FROG, 1.5, depth=0.16))
    inner_r = 11.5
    inner = doc.linear([(0, SKY_LIGHT), (1, SKY)], 0, cy - inner_r, 0, cy + inner_r)
    doc.add(path(circle_d(cx, cy, inner_r), inner), outline(circle_d(cx, cy, inner_r), 1.4))
    # the helmet behind the eye bumps, so they sit in front of its brim
    doc.add(slab(cx - 4.5, cy - 9.6, 9, 6, 3, GOLD, 1.2, band=0.3))
    doc.add(icons.frog_face(cx, cy + 2, 17.5, 1.3))
    return doc


def rasteriser():
    tool = shutil.which("rsvg-convert")
    if tool:
        return tool
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", "librsvg2-bin"], check=True)
    return shutil.which("rsvg-convert")


def main():
    os.makedirs(OUT, exist_ok=True)
    svg = icon().save(os.path.join(OUT, "frogmine.svg"))
    small = small_icon().save(os.path.join(OUT, "frogmine-small.svg"))
    tool = rasteriser()
    for size in SIZES:
        png = os.path.join(OUT, "frogmine-%d.png" % size)
        subprocess.run([tool, "-w", str(size), "-h", str(size), "-o", png, small if size <= SMALL else svg],
                       check=True)
    print("icon: frogmine.svg and %d PNGs in %s" % (len(SIZES), os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
