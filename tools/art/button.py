"""Button pictures in the house look: a rounded face with an ink outline on a
5 px darker lip. Frame 0 normal, frame 1 pressed (lip gone, face 4 px lower and
10% darker), optional frame 2 sold out (stone tones, red 매진 stamp).

Command line (writes DIR/STEM_0.svg, STEM_1.svg[, STEM_2.svg]):
  python3 tools/art/button.py spr_store 상점 --size 96x56 --colour gold \
      --out assets/sprites/store --stem store_buy --manifest assets/manifest/store.json
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons  # noqa: E402
from manifest import entry, update_manifest  # noqa: E402
from palette import (INK, WHITE, CREAM, STONE, STAMP_RED, LIP, PRESSED, colour, shade,  # noqa: E402
                     grey, tint, _rgb)
from svg import Svg, g, outline, path, rrect_d, slab, translate, rotate, fmt  # noqa: E402
from text import lettering, white_lettering  # noqa: E402

LIP_PX = 5
PRESS_PX = 4


def is_light(c):
    r, gg, b = _rgb(c)
    return 0.3 * r + 0.59 * gg + 0.11 * b > 200


def _label(text, x, y, size, face, max_width, sold=False):
    if sold:
        return lettering(text, x, y, size, fill=shade(STONE, 0.25), max_width=max_width)
    if is_light(face):
        return lettering(text, x, y, size, fill=INK, max_width=max_width)
    return white_lettering(text, x, y, size, outline_w=max(2.0, size * 0.11), max_width=max_width)


def sold_out_stamp(cx, cy, h, text="매진", ink=STAMP_RED):
    """A tilted rubber stamp, red unless another ink is given."""
    size = h * 0.52
    from text import text_bounds
    l, t, r, b = text_bounds(text, "round_eb", size)
    w = (r - l) + h * 0.5
    sh = h * 0.82
    parts = [path(rrect_d(cx - w / 2, cy - sh / 2, w, sh, sh * 0.22), WHITE, fill_opacity=0.55),
             outline(rrect_d(cx - w / 2, cy - sh / 2, w, sh, sh * 0.22), max(2.0, h * 0.07), ink),
             outline(rrect_d(cx - w / 2 + 3.5, cy - sh / 2 + 3.5, w - 7, sh - 7, sh * 0.16), 1.2, ink),
             lettering(text, cx, cy, size, fill=ink)]
    return g(parts, rotate(-14, cx, cy))


def button_frames(label, w, h, face="cream", icon=None, font_size=None, radius=12, sw=3,
                  layout="row", sold_out=False, stamp="매진"):
    """The frames of one button as Svg documents: [normal, pressed(, sold out)].

    icon: a function (cx, cy, size) -> SVG, e.g. icons.frog_face.
    layout: "row" puts the icon left of the label, "stack" puts it above."""
    face = colour(face)
    m = sw / 2.0 + 0.5
    fw, fh = w - 2 * m, h - 2 * m - LIP_PX
    frames = []
    looks = [("normal", face), ("pressed", shade(face, PRESSED))]
    if sold_out:
        looks.append(("sold", grey(face)))
    for kind, fc in looks:
        doc = Svg(w, h)
        dy = PRESS_PX if kind == "pressed" else 0
        if kind != "pressed":
            lip = rrect_d(m, m + LIP_PX, fw, fh, radius)
            doc.add(path(lip, shade(fc, LIP)), outline(lip, sw))
        doc.add(slab(m, m + dy, fw, fh, radius, fc, sw, band=0.22))
        doc.add(g(_contents(label, icon, m, m, fw, fh, face, font_size, layout, kind == "sold"),
                  translate(0, dy)))
        if kind == "sold":
            doc.add(sold_out_stamp(m + fw * 0.62, m + fh * 0.55, fh, stamp))
        frames.append(doc)
    return frames


def _contents(label, icon, x, y, fw, fh, face, font_size, layout, sold):
    """Icon and label on a face of colour `face` (the normal face colour, so a
    pressed frame keeps the same letter colour)."""
    parts = []
    pad = 7
    if icon and layout == "stack":
        isz = fh * (0.56 if label else 0.8)
        icy = y + (isz / 2 + fh * 0.06 if label else fh / 2)
        parts.append(icon(x + fw / 2, icy, isz))
        if sold:
            parts.append(_veil(x + fw / 2, icy, isz, face))
        if label:
            size = font_size or fh * 0.3
            parts.append(_label(label, x + fw / 2, y + fh * 0.8, size, face, fw - 6, sold))
        return parts
    left = x + pad
    if icon:
        isz = fh * 0.78
        parts.append(icon(left + isz / 2, y + fh / 2, isz))
        if sold:
            parts.append(_veil(left + isz / 2, y + fh / 2, isz, face))
        left += isz + 5
    if label:
        size = font_size or fh * 0.5
        right = x + fw - pad
        parts.append(_label(label, (left + right) / 2, y + fh / 2, size, face, right - left, sold))
    return parts


def _veil(cx, cy, size, face):
    """Greys an icon by laying the sold-out face colour over it, half opaque
    (one shape, so it fades evenly; a translucent group would not)."""
    s = size * 0.56
    return path(rrect_d(cx - s, cy - s, 2 * s, 2 * s, s * 0.4), grey(face), fill_opacity=0.6)


def make_button(sprite, out_dir, stem, label, w, h, face="cream", origin=(0, 0), **kw):
    """Writes the button's frames as OUT/STEM_0.svg ... and returns its manifest row."""
    frames = button_frames(label, w, h, face, **kw)
    for i, doc in enumerate(frames):
        doc.save(os.path.join(out_dir, "%s_%d.svg" % (stem, i)))
    return {sprite: entry(os.path.join(out_dir, stem + "_{}.svg"), (w, h), origin,
                          (0, 0, w, h), count=len(frames))}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sprite", help="sprite name, e.g. spr_store")
    ap.add_argument("label", help="Korean label ('' for none)")
    ap.add_argument("--size", default="96x56", help="WxH in room pixels")
    ap.add_argument("--colour", default="cream", help="palette name or #RRGGBB")
    ap.add_argument("--icon", choices=[n for n in icons.__all__] if hasattr(icons, "__all__") else None)
    ap.add_argument("--layout", choices=["row", "stack"], default="row")
    ap.add_argument("--font-size", type=float)
    ap.add_argument("--sold-out", action="store_true", help="add frame 2 (sold out)")
    ap.add_argument("--out", required=True, help="folder under assets/")
    ap.add_argument("--stem", help="file name stem (default: sprite name without spr_)")
    ap.add_argument("--manifest", help="manifest file to add the row to")
    a = ap.parse_args()
    w, h = (int(v) for v in a.size.lower().split("x"))
    icon = getattr(icons, a.icon) if a.icon else None
    stem = a.stem or a.sprite.replace("spr_", "", 1)
    row = make_button(a.sprite, a.out, stem, a.label, w, h, a.colour, icon=icon,
                      layout=a.layout, font_size=a.font_size, sold_out=a.sold_out)
    if a.manifest:
        update_manifest(a.manifest, row)
    print(row)


if __name__ == "__main__":
    main()
