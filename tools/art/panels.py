"""Pieces shared by the pictures laid over a whole room (the tutorial's pages and the
stand-in service screens): the dim veil, the speech panel with its title, tail, picture
well and lines, the rings round a button the player should touch, small copies of real
buttons, and the close cross.

Every helper returns SVG elements as a string, in room pixels of a 960 x 540 canvas."""

from button import button_frames
from icons import frog_face
from palette import INK, CREAM, WHITE, GOLD, mix, shade, tint
from svg import (circle_d, fmt, g, outline, path, poly_d, rrect_d, slab, stroke_attrs,
                 translate)
from text import lettering, text_bounds, white_lettering

W, H = 960, 540
NIGHT = "#23304F"           # the veil under a service screen, as the rest overlay's night
BODY_FONT, BODY_SIZE, LINE_STEP = "round_b", 18, 26
SMALL_INK = mix(INK, CREAM, 0.35)
TITLE_H = 42                # the coloured title row of a panel
MARGIN = 7                  # the coloured frame round the cream inner panel
WELL_W = 84                 # the picture well at the left of the inner panel


def veil(opacity=0.62, colour=NIGHT):
    """One translucent shape over the whole screen (one shape, so it dims evenly)."""
    return path("M0 0H%dV%dH0Z" % (W, H), colour, fill_opacity=opacity)


def embed(doc, x, y, scale=1.0):
    """Another picture's drawing placed with its top-left at (x, y), scaled; for small copies of
    real buttons. The picture must use no gradients (their ids would clash)."""
    if doc.defs:
        raise ValueError("embed() takes pictures without gradients")
    return g(doc.body, translate(x, y) + " scale(%s)" % fmt(scale))


def mini_button(label, w, h, face, icon, x, y, scale=0.6, layout="row"):
    """A small copy of a real button (its normal face), top-left at (x, y)."""
    return embed(button_frames(label, w, h, face, icon=icon, layout=layout)[0], x, y, scale)


def ring(x, y, w, h, r=14, pad=4):
    """A gold ring round a button's box (x, y, w, h), `pad` pixels outside it, so it frames the
    button and covers none of it."""
    d = rrect_d(x - pad, y - pad, w + 2 * pad, h + 2 * pad, r + pad)
    return path(d, "none", **stroke_attrs(6.5, INK)) + path(d, "none", **stroke_attrs(3.5, GOLD))


def ring_circle(cx, cy, r):
    d = circle_d(cx, cy, r)
    return path(d, "none", **stroke_attrs(6.5, INK)) + path(d, "none", **stroke_attrs(3.5, GOLD))


def cross(cx, cy, size, sw=2.5):
    """The close cross: two white bars with an ink rim."""
    s = size * 0.32
    d = "M%s %sL%s %sM%s %sL%s %s" % (fmt(cx - s), fmt(cy - s), fmt(cx + s), fmt(cy + s),
                                    fmt(cx + s), fmt(cy - s), fmt(cx - s), fmt(cy + s))
    return (path(d, "none", **stroke_attrs(size * 0.2 + 2 * sw, INK)) +
            path(d, "none", **stroke_attrs(size * 0.2, WHITE)))


def triangle_right(cx, cy, s, colour):
    return path(poly_d([(cx - s * 0.45, cy - s * 0.55), (cx + s * 0.6, cy), (cx - s * 0.45, cy + s * 0.55)]), colour)


def _fits(text, font, size, max_width):
    l, _t, r, _b = text_bounds(text, font, size)
    if r - l > max_width + 0.5:
        raise ValueError("%r is %d px wide at %s px; its room is %d px" % (text, r - l, size, max_width))


def _tail(x, y, w, h, tail):
    """The tail polygon: (edge, at, tip) with edge one of left/right/top/bottom, `at` the
    position of the tail's middle along that edge, tip the point it reaches."""
    edge, at, tip = tail
    half = 16
    inset = 10
    if edge in ("left", "right"):
        ex = x + inset if edge == "left" else x + w - inset
        return poly_d([(ex, at - half), tip, (ex, at + half)])
    ey = y + inset if edge == "top" else y + h - inset
    return poly_d([(at - half, ey), tip, (at + half, ey)])


PAD, FOOTER_H, BAND_H = 10, 28, 58   # inner top padding, footer row, picture band on top


def _body_height(lines, picture_at):
    """The inner panel's height above its footer: the picture band and the lines."""
    return PAD + (BAND_H if picture_at == "top" else 0) + LINE_STEP * len(lines) + 6


def panel_height(lines, footer, picture_at="left"):
    return TITLE_H + _body_height(lines, picture_at) + (FOOTER_H - 6 if footer else 0) + MARGIN


def lesson(x, y, w, title, lines, face, picture=None, picture_at="left", tail=None, chip=None,
           footer=None, dots=None):
    """A speech panel of the tutorial: a coloured frame with its title in white lettering and a
    frog teacher, a cream inner panel with a picture (`picture(cx, cy)` draws it, in a round well
    at the left or a band on top) and the lines, a page chip top right, a footer hint with page
    dots, and a tail towards what the page talks about. Lines are strings, or (text, "strong")
    for a coloured bold line. Returns the elements and the panel's box."""
    h = panel_height(lines, footer, picture_at)
    parts = []
    shadow = rrect_d(x + 3, y + 5, w, h, 18)
    parts.append(path(shadow, shade(face, 0.45)) + outline(shadow, 3))
    if tail:
        t = _tail(x, y, w, h, tail)
        parts.append(path(t, face) + outline(t, 3))
    parts.append(slab(x, y, w, h, 18, face, 3, band=0.04, shine=False))
    if tail:
        # the tail's base covers the frame's outline, so tail and frame read as one shape
        parts.append(path(_tail(x, y, w, h, tail), face))
    # the teacher: a frog face at the left of the title row
    parts.append(frog_face(x + 30, y + TITLE_H / 2.0, 40, 2))
    _fits(title, "round_eb", 23, w - 14 - 58)
    parts.append(white_lettering(title, x + 58, y + TITLE_H / 2.0 + 1, 23, outline_w=2.8, anchor="left"))
    if chip:
        # a tab on the frame's top edge, so even a narrow panel keeps its whole title row
        cd = rrect_d(x + w - 58, y - 11, 46, 22, 11)
        parts.append(path(cd, CREAM) + outline(cd, 2) +
                     lettering(chip, x + w - 35, y, 13, font="round_eb", fill=shade(face, 0.35)))
    ix, iy, iw, ih = x + MARGIN, y + TITLE_H, w - 2 * MARGIN, h - TITLE_H - MARGIN
    inner = rrect_d(ix, iy, iw, ih, 12)
    parts.append(path(inner, CREAM) + outline(inner, 2, shade(face, 0.35)))
    tx = ix + 14
    ly = iy + PAD + LINE_STEP / 2.0
    if picture and picture_at == "top":
        band = rrect_d(ix + 8, iy + 8, iw - 16, BAND_H - 6, 10)
        parts.append(path(band, tint(face, 0.62)))
        parts.append(picture(ix + iw / 2.0, iy + 8 + (BAND_H - 6) / 2.0))
        ly += BAND_H
    elif picture:
        # the well is as large as the lines leave room for; a short panel shrinks its picture
        body = _body_height(lines, picture_at)
        r = min(36.0, body / 2.0 - 3)
        wx, wy = ix + WELL_W / 2.0 + 4, iy + body / 2.0
        parts.append(path(circle_d(wx, wy, r), tint(face, 0.62)))
        k = r / 36.0
        parts.append(g(picture(wx, wy), "translate(%s %s) scale(%s) translate(%s %s)" % (
            fmt(wx), fmt(wy), fmt(k), fmt(-wx), fmt(-wy))) if k < 1 else picture(wx, wy))
        tx = ix + WELL_W + 12
    for line in lines:
        text, style = (line, None) if isinstance(line, str) else line
        font = "round_eb" if style == "strong" else BODY_FONT
        fill = shade(face, 0.4) if style == "strong" else INK
        _fits(text, font, BODY_SIZE, ix + iw - 12 - tx)
        parts.append(lettering(text, tx, ly, BODY_SIZE, font=font, fill=fill, anchor="left"))
        ly += LINE_STEP
    if footer:
        fy = iy + ih - FOOTER_H / 2.0 - 2
        fx = ix + iw - 14
        if dots:
            page, count = dots
            for k in range(count):
                cx = ix + 20 + k * 16
                parts.append(path(circle_d(cx, fy, 5), shade(face, 0.2) if k == page else tint(face, 0.55)))
        parts.append(triangle_right(fx - 5, fy, 10, shade(face, 0.2)))
        parts.append(lettering(footer, fx - 16, fy, 14, font="round_b", fill=SMALL_INK, anchor="right"))
    return "".join(parts), (x, y, w, h)


def plate(x, y, w, h, fill=CREAM, rim=None):
    """A light plate under live text, with a faint inner shadow along its top."""
    d = rrect_d(x, y, w, h, min(10, h / 2.0))
    return (path(d, fill) + path(rrect_d(x + 3, y + 2, w - 6, 3, 1.5), INK, fill_opacity=0.08) +
            outline(d, 1.5, rim or mix(INK, CREAM, 0.55)))

