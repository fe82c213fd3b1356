"""Notice pictures: a rounded banner on a darker offset shadow shape, bold
white lettering with an ink outline. Coral for refusals and warnings, frog
green for success, gold for rewards.

Command line (writes one file):
  python3 tools/art/notice.py spr_moneyneed "돈이 부족해요!" --size 360x60 --colour coral \
      --out assets/sprites/store/moneyneed.svg --manifest assets/manifest/store.json
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons  # noqa: E402
from manifest import entry, update_manifest  # noqa: E402
from palette import INK, WHITE, GOLD, CREAM, colour, shade, tint  # noqa: E402
from svg import Svg, g, outline, path, rrect_d, slab, sparkle_d, translate  # noqa: E402
from text import white_lettering, text_bounds  # noqa: E402

SHADOW_DX, SHADOW_DY = 3, 5

# The desktop's stand-in ad banner takes room x 320..640, y 0..50 in every room (as a phone's banner
# would); a notice near the top shows its plate from BELOW_BANNER down, so the banner hides no letters.
BANNER_BAY = (320, 0, 640, 50)
BELOW_BANNER = 54


def notice_svg(text, w, h, face="frog", icon=None, font_size=None, sparkles=True, sw=3, plate_only=False):
    """One notice as an Svg document. icon: a function (cx, cy, size) -> SVG
    drawn at the left end of the banner. plate_only: the banner alone, with no
    icon, twinkles or letters."""
    face = colour(face)
    m = sw / 2.0 + 0.5
    bw, bh = w - 2 * m - SHADOW_DX, h - 2 * m - SHADOW_DY
    r = min(bh / 2.0, 22)
    doc = Svg(w, h)
    back = rrect_d(m + SHADOW_DX, m + SHADOW_DY, bw, bh, r)
    doc.add(path(back, shade(face, 0.45)), outline(back, sw))
    doc.add(slab(m, m, bw, bh, r, face, sw, band=0.2))
    # a thin light inner border gives the banner a finished, badge-like rim
    doc.add(outline(rrect_d(m + 4, m + 4, bw - 8, bh - 8, max(2, r - 4)), 1.5, tint(face, 0.45)))
    if plate_only:
        return doc
    left, right = m + r * 0.6, m + bw - r * 0.6
    if icon:
        isz = bh * 0.8
        doc.add(icon(m + 8 + isz / 2, m + bh / 2, isz))
        left = m + 12 + isz
    if sparkles:
        for sx, sy, sr in ((m + bw - 9, m + 9, 6), (m + bw - 17, m + bh - 8, 3.5)):
            doc.add(path(sparkle_d(sx, sy, sr), WHITE, fill_opacity=0.9))
    size = font_size or bh * 0.5
    doc.add(white_lettering(text, (left + right) / 2, m + bh / 2 + 0.5, size,
                            outline_w=max(2.0, size * 0.12), max_width=right - left))
    return doc


def notice_frames(text, w, h, face="frog", **kw):
    """The notice and, as its second frame, its plain plate. The game lays the
    plate under a fading notice, so that what lies beneath (a banner, a title)
    is covered before the letters fade, and two sets of letters never mix."""
    return [notice_svg(text, w, h, face, **kw), notice_svg(text, w, h, face, plate_only=True, **kw)]


def save_notice_frames(docs, filename):
    """Writes frames as NAME_0.svg, NAME_1.svg... for filename NAME.svg; returns the pattern."""
    pattern = filename[:-len(".svg")] + "_{}.svg"
    for i, doc in enumerate(docs):
        doc.save(pattern.format(i))
    return pattern


def lowered(doc, dy, h=None):
    """The same picture in a taller canvas (h, or dy more), moved down by dy."""
    out_doc = Svg(doc.w, h if h is not None else doc.h + dy)
    out_doc.defs = list(doc.defs)
    out_doc.add(g(doc.body, translate(0, dy)))
    return out_doc


def below_banner(doc, y):
    """A notice created at room y, drawn low enough in its picture that it shows from room y
    BELOW_BANNER, under the banner's bay; one that already shows below it is returned as it is."""
    dy = max(0, BELOW_BANNER - y)
    return lowered(doc, dy) if dy else doc


def make_notice(sprite, filename, text, w, h, face="frog", origin=(0, 0), plate=True, made_at=None, **kw):
    """Writes the notice (with its plate, unless plate is False) and returns its manifest row.
    made_at: the room y where the game creates it, so it is drawn clear of the banner's bay."""
    frames = notice_frames(text, w, h, face, **kw) if plate else [notice_svg(text, w, h, face, **kw)]
    if made_at is not None:
        frames = [below_banner(doc, made_at) for doc in frames]
    size = (frames[0].w, frames[0].h)
    if not plate:
        frames[0].save(filename)
        return {sprite: entry([filename], size, origin)}
    pattern = save_notice_frames(frames, filename)
    return {sprite: entry(pattern, size, origin, count=2)}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sprite")
    ap.add_argument("text")
    ap.add_argument("--size", default="300x60")
    ap.add_argument("--colour", default="frog", help="coral (refusal), frog (success), gold (reward)")
    ap.add_argument("--icon", choices=icons.__all__)
    ap.add_argument("--font-size", type=float)
    ap.add_argument("--out", required=True, help="file name of the SVG")
    ap.add_argument("--manifest")
    a = ap.parse_args()
    w, h = (int(v) for v in a.size.lower().split("x"))
    row = make_notice(a.sprite, a.out, a.text, w, h, a.colour,
                      icon=getattr(icons, a.icon) if a.icon else None, font_size=a.font_size)
    if a.manifest:
        update_manifest(a.manifest, row)
    print(row)


if __name__ == "__main__":
    main()
