"""Reusable parts in the house style: plates, buttons, panels, ribbons, labels, dials.

Each part takes the picture (`doc`, for its gradients) and returns SVG elements to add.
Rules every part follows: warm ink outline, light from the top left, a hard drop shadow
below (no blur), a darker lip under raised things that vanishes when pressed."""
import math

from . import palette as P
from . import svg as S

LIP = 4            # height of a raised plate's lip, in pixels at scale 1
OUTLINE = 3        # outline width of a plate at scale 1


def tone(name_or_tuple):
    return P.TONES[name_or_tuple] if isinstance(name_or_tuple, str) else name_or_tuple


def shadow(shape_fn, dx=0, dy=3):
    """A hard drop shadow from any shape function f(**style) -> element."""
    return S.group(shape_fn(fill=P.SHADOW), transform=S.translate(dx, dy), opacity=P.SHADOW_OPACITY)


def plate(doc, x, y, w, h, r, body="blue", pressed=False, outline=P.INK, ow=OUTLINE, lip=LIP):
    """A raised rounded plate: the body of every button and card. Pressed plates sit `lip`
    lower, lose their lip and shadow, and darken a little, so the press reads at a glance."""
    light, base, dark = tone(body)
    out = []
    if pressed:
        y += lip
        light, base = P.mix(light, dark, 0.25), P.mix(base, dark, 0.25)
    else:
        out.append(shadow(lambda **s: S.rect(x, y + lip, w, h, r, **s), dy=3))
        out.append(S.rect(x, y + lip, w, h, r, fill=dark, stroke=outline, stroke_width=ow))
    out.append(S.rect(x, y, w, h, r, fill=doc.vertical(y, y + h, light, base, base),
                      stroke=outline, stroke_width=ow))
    # The shine: a soft band across the top third.
    inset = max(ow + 1, r * 0.35)
    out.append(S.rect(x + inset, y + ow + 1, w - 2 * inset, h * 0.32, min(r, h * 0.16),
                      fill=P.WHITE, fill_opacity=0.35))
    return out


def disc(doc, cx, cy, r, body="blue", pressed=False, outline=P.INK, ow=OUTLINE, lip=LIP):
    """A raised round plate, for round buttons and icons that spin or scale about their middle."""
    light, base, dark = tone(body)
    out = []
    if pressed:
        cy += lip
        light, base = P.mix(light, dark, 0.25), P.mix(base, dark, 0.25)
    else:
        out.append(shadow(lambda **s: S.circle(cx, cy + lip, r, **s), dy=3))
        out.append(S.circle(cx, cy + lip, r, fill=dark, stroke=outline, stroke_width=ow))
    out.append(S.circle(cx, cy, r, fill=doc.radial(cx - r * 0.3, cy - r * 0.4, r * 1.5,
                                                     [(0, light), (0.55, base), (1, dark)]),
                        stroke=outline, stroke_width=ow))
    out.append(S.ellipse(cx - r * 0.15, cy - r * 0.5, r * 0.6, r * 0.28, fill=P.WHITE, fill_opacity=0.35))
    return out


def panel(doc, x, y, w, h, r=14, fill=P.CREAM, edge=P.INK, ow=OUTLINE, rim=P.PAPER_EDGE):
    """A flat cream panel with a rim: text wells, notices and cards."""
    return [
        shadow(lambda **s: S.rect(x, y, w, h, r, **s), dy=4),
        S.rect(x, y, w, h, r, fill=rim, stroke=edge, stroke_width=ow),
        S.rect(x + 4, y + 4, w - 8, h - 8, max(2, r - 4), fill=doc.vertical(y, y + h, P.WHITE, fill, fill)),
    ]


def well(doc, x, y, w, h, r=10):
    """A recessed pocket, darker at the top, where the game draws a number."""
    return [
        S.rect(x, y, w, h, r, fill=doc.vertical(y, y + h, P.CREAM_DARK, P.CREAM, P.CREAM),
               stroke=P.INK, stroke_width=2),
        S.rect(x + 3, y + 2, w - 6, 3, 1.5, fill=P.SHADOW, fill_opacity=0.12),
    ]


def label(text, x, y, size, fill=P.WHITE, outline=P.INK, face="title", anchor="middle", shadow_color=None):
    """The house lettering: heavy round face, flat fill, round ink outline of ~1/7 the size."""
    return S.outlined_text(text, x, y, size, fill, outline, max(1.5, size / 7), face=face,
                           anchor=anchor, shadow=shadow_color)


def fit_size(text, max_width, size, face="title"):
    """The largest size not above `size` at which `text` fits into `max_width` pixels."""
    from . import font
    w, _a, _d = font.measure(text, size, face)
    return size if w <= max_width else size * max_width / w


def ribbon(doc, x, y, w, h, body="gold"):
    """A banner with folded tails, the frame of every notice."""
    light, base, dark = tone(body)
    tail = h * 0.45
    mid = y + h / 2
    out = []
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        ix = ex - side * tail * 1.4
        pts = [(ix, y + h * 0.25), (ex + side * tail * 0.3, y + h * 0.25), (ex - side * tail * 0.35, mid + h * 0.12),
               (ex + side * tail * 0.3, y + h + h * 0.05), (ix, y + h + h * 0.05)]
        out.append(S.polygon(pts, fill=dark, stroke=P.INK, stroke_width=OUTLINE, stroke_linejoin="round"))
    body_x, body_w = x + tail * 0.9, w - tail * 1.8
    out.append(shadow(lambda **s: S.rect(body_x, y, body_w, h, h * 0.3, **s), dy=4))
    out.append(S.rect(body_x, y, body_w, h, h * 0.3, fill=doc.vertical(y, y + h, light, base, dark),
                      stroke=P.INK, stroke_width=OUTLINE))
    out.append(S.rect(body_x + 8, y + 5, body_w - 16, h * 0.28, h * 0.14, fill=P.WHITE, fill_opacity=0.35))
    return out


def notice(width, height, text, body="gold", icon=None, text_fill=P.WHITE, size=None, sub=None):
    """A whole notice picture: ribbon, optional icon at the left, one or two lines of text.
    Sized to the place it is shown at; the text shrinks to fit."""
    from . import icons
    doc = S.Svg(width, height)
    pad = 4
    rh = height - 2 * pad - 4
    doc.add(ribbon(doc, pad, pad, width - 2 * pad, rh, body))
    left = pad + rh * 0.45 * 0.9 + 10
    right = width - left
    if icon:
        isz = rh * 0.95
        doc.add(icons.icon(doc, icon, left + isz * 0.45, pad + rh / 2, isz))
        left += isz * 0.9
    size = size or rh * (0.46 if sub else 0.6)
    size = fit_size(text, right - left - 14, size)
    cx = (left + right) / 2
    if sub:
        doc.add(label(text, cx, pad + rh * 0.47, size, fill=text_fill))
        ss = fit_size(sub, right - left - 14, rh * 0.26, "label")
        doc.add(label(sub, cx, pad + rh * 0.8, ss, fill=P.CREAM, face="label"))
    else:
        doc.add(label(text, cx, pad + rh / 2 + size * 0.36, size, fill=text_fill))
    return doc


def pie(cx, cy, r, start_frac, end_frac):
    """Path data of a pie slice; fractions of a turn, clockwise from twelve o'clock."""
    if end_frac - start_frac >= 0.9999:
        return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (cx - r, cy, r, r, 2 * r, r, r, -2 * r)
    a0 = 2 * math.pi * start_frac - math.pi / 2
    a1 = 2 * math.pi * end_frac - math.pi / 2
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if end_frac - start_frac > 0.5 else 0
    return "M%.2f,%.2f L%.2f,%.2f A%.2f,%.2f 0 %d,1 %.2f,%.2f Z" % (cx, cy, x0, y0, r, r, large, x1, y1)


def dial_frames(size, steps=10, color=P.NIGHT, opacity=0.62, ring=P.WHITE, inset=None):
    """Cooldown covers for a round button `size` wide: frame i (0..steps) hides the part still
    cooling, as a shrinking pie. Frame 0 is fully covered, frame `steps` is clear. The picture
    is as big as the button's, so both share one origin and one position."""
    frames = []
    c = size / 2
    r = c - (OUTLINE / 2 + 1 if inset is None else inset)
    for i in range(steps + 1):
        doc = S.Svg(size, size)
        left = 1 - i / steps
        if left > 0:
            doc.add(S.path(pie(c, c, r, 1 - left, 1), fill=color, fill_opacity=opacity))
            doc.add(S.circle(c, c, r - 2, fill="none", stroke=ring, stroke_width=3, stroke_opacity=0.5))
            end = 2 * math.pi * (1 - left) - math.pi / 2
            doc.add(S.line(c, c, c + (r - 2) * math.cos(end), c + (r - 2) * math.sin(end),
                           stroke=ring, stroke_width=3, stroke_linecap="round", stroke_opacity=0.8))
        frames.append(doc)
    return frames


def cover_frames(w, h, steps=10, color=P.NIGHT, opacity=0.55):
    """Cooldown covers for a rounded button face: frame i (0..steps) is a dim cover that has
    drained from the top by i/steps, with a tick mark for each step still to go."""
    frames = []
    r = min(w, h) * 0.22
    for i in range(steps + 1):
        doc = S.Svg(w, h)
        left = 1 - i / steps
        if left > 0:
            ch = (h - 4) * left
            doc.add(S.rect(2, h - 2 - ch, w - 4, ch, min(r, ch / 2), fill=color, fill_opacity=opacity))
            for k in range(steps - i):
                doc.add(S.circle(w / 2 - (steps - i - 1) * 2.6 + k * 5.2, h - 8, 1.6, fill=P.WHITE,
                                 fill_opacity=0.9))
        frames.append(doc)
    return frames


def face_origin(w, h=None):
    """The origin of a button picture: the middle of its face (the lip hangs below it), so a
    button scales, shrinks when pressed and carries its cooldown dial about its middle."""
    return (w / 2, (h or w) / 2)


def price_tag(doc, x, y, icon_name, text, size=16):
    """A small cream pill with an icon and a price, pinned to a button's lower right."""
    from . import font, icons
    tw, _a, _d = font.measure(text, size, "title")
    w = size * 1.1 + tw + 10
    h = size + 6
    return [S.rect(x - w, y - h, w, h, h / 2, fill=P.CREAM, stroke=P.INK, stroke_width=2),
            icons.icon(doc, icon_name, x - w + h / 2 + 1, y - h / 2, size * 1.05),
            label(text, x - 5, y - h / 2 + size * 0.36, size, fill=P.INK, outline=P.CREAM, anchor="end")]


def badge(cx, cy, r=10, text="!"):
    """The red alert dot of a button that has something waiting."""
    return [S.circle(cx, cy + 1.5, r, fill=P.SHADOW, fill_opacity=P.SHADOW_OPACITY),
            S.circle(cx, cy, r, fill=P.RED, stroke=P.WHITE, stroke_width=2.5),
            label(text, cx, cy + r * 0.5, r * 1.4, fill=P.WHITE, outline=P.RED_DARK)]


def button(w, h=None, body="blue", icon=None, text=None, round_shape=False, pressed=False,
           icon_scale=0.62, extra=None, glow=None):
    """One button picture: a plate (or disc), an icon, an optional label on its lower edge,
    and `extra(doc, dy)` for anything more (price tags, badges), moved down when pressed.
    The picture is w wide and h + LIP + 3 tall; its face is the top w x h."""
    from . import icons
    h = h or w
    doc = S.Svg(w, h + LIP + 3)
    m = OUTLINE / 2 + 1
    dy = LIP if pressed else 0
    if glow:
        doc.add(S.rect(0, 0, w, h + LIP, min(w, h) * 0.3, fill=glow, fill_opacity=0.45) if not round_shape
                else S.circle(w / 2, h / 2 + 2, w / 2, fill=glow, fill_opacity=0.45))
        m += 3
    if round_shape:
        doc.add(disc(doc, w / 2, h / 2, min(w, h) / 2 - m, body, pressed))
    else:
        doc.add(plate(doc, m, m, w - 2 * m, h - 2 * m, min(w, h) * 0.22, body, pressed))
    if icon:
        isz = min(w, h) * icon_scale
        iy = h * (0.42 if text else 0.5) + dy
        doc.add(icons.icon(doc, icon, w / 2, iy, isz))
    if text and icon:
        ts = fit_size(text, w * 0.84, min(w, h) * 0.25)
        doc.add(label(text, w / 2, h - m - min(w, h) * 0.09 + dy, ts))
    elif text:
        ts = fit_size(text, w * 0.8, h * 0.48)
        doc.add(label(text, w / 2, h / 2 + ts * 0.36 + dy, ts))
    if extra:
        doc.add(extra(doc, dy))
    return doc


def button_frames(w, h=None, **kw):
    """The usual two frames of a button: 0 normal, 1 pressed."""
    return [button(w, h, pressed=False, **kw), button(w, h, pressed=True, **kw)]


def stamp(doc, cx, cy, text="매진", size=30, angle=-14):
    """The sold-out stamp: red letters in a red frame, tilted, over a faded card."""
    from . import font
    tw, _a, _d = font.measure(text, size, "title")
    w, h = tw + size * 0.9, size * 1.5
    return S.group(S.rect(-w / 2, -h / 2, w, h, size * 0.2, fill=P.WHITE, fill_opacity=0.7, stroke=P.RED,
                          stroke_width=4),
                   S.rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, size * 0.14, fill="none", stroke=P.RED,
                          stroke_width=1.5),
                   S.text(text, 0, size * 0.36, size, fill=P.RED),
                   transform="translate(%.2f %.2f) rotate(%s)" % (cx, cy, angle))


def card(w, h, title, icon=None, body="gold", state="normal", title_size=None):
    """A card background for a strip (store, book, ranking): a cream panel with a coloured
    title band and a big icon. state is 'normal', 'pressed' or 'sold_out' (faded, stamped).
    The game draws the changing texts (prices, levels) on the lower half, so it stays plain."""
    from . import icons
    doc = S.Svg(w, h)
    pressed = state == "pressed"
    dy = LIP if pressed else 0
    band = tone("rock" if state == "sold_out" else body)
    if not pressed:
        doc.add(shadow(lambda **s: S.rect(3, 3 + LIP, w - 6, h - 6 - LIP, 18, **s), dy=3))
        doc.add(S.rect(3, 3 + LIP, w - 6, h - 6 - LIP, 18, fill=P.PAPER_EDGE, stroke=P.INK, stroke_width=OUTLINE))
    top, ch = 3 + dy, h - 6 - LIP
    doc.add(S.rect(3, top, w - 6, ch, 18, fill=doc.vertical(top, top + ch, P.WHITE, P.CREAM, P.CREAM_DARK),
                   stroke=P.INK, stroke_width=OUTLINE))
    doc.add(S.rect(10, top + 8, w - 20, 48, 12, fill=doc.vertical(top + 8, top + 56, band[0], band[1]),
                   stroke=P.INK, stroke_width=2))
    ts = fit_size(title, w - 40, title_size or 26)
    doc.add(label(title, w / 2, top + 32 + ts * 0.36, ts))
    if icon:
        doc.add(icons.icon(doc, icon, w / 2, top + 56 + (ch - 56) * 0.3, min(w * 0.5, ch * 0.36)))
    if state == "sold_out":
        doc.add(S.rect(3, top, w - 6, ch, 18, fill=P.ROCK_LIGHT, fill_opacity=0.45))
        doc.add(stamp(doc, w / 2, top + ch * 0.45, size=min(40, w * 0.16)))
    if pressed:
        doc.add(S.rect(3, top, w - 6, ch, 18, fill=P.SHADOW, fill_opacity=0.12))
    return doc


def card_frames(w, h, title, icon=None, body="gold", **kw):
    """The three frames of a card that can be used up: 0 normal, 1 pressed, 2 sold out."""
    return [card(w, h, title, icon, body, state, **kw) for state in ("normal", "pressed", "sold_out")]
