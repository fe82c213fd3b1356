"""The book room's own pictures: the big book that turns between the two pages
(spr_book: face 0 open at the bosses, face 1 at the achievements), the title that
zooms in (spr_bookname, about its middle like the store's) and the reward notice of
a claim (spr_achivegetalarm).

The book lies at the foot of the room, under the strip of cards: two index tabs
stick out of its top, the one of the open page raised, so a look tells the page
and a touch anywhere on the book turns to the other."""

import icons
import icons_hud as hud
import build_store as store
from button import is_light
from notice import below_banner, notice_svg
from palette import INK, WHITE, GOLD, CORAL, EARTH, CREAM, mix, shade
from svg import Svg, fmt, g, outline, path, poly_d, rrect_d, slab, sparkle_d
from text import lettering, white_lettering

BOOK = (300, 98)
TOP = 30              # the spread's top edge; the tabs stand above it
COVER = mix(CORAL, EARTH, 0.55)
PAGE = CREAM
TABS = [("보스", CORAL), ("업적", GOLD)]


def page_d(cx, top, w, h, side):
    """One page of the spread, its top edge sagging towards the spine."""
    outer = cx + side * w
    return ("M%s %sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
        fmt(cx), fmt(top + 6), fmt(cx + side * w * 0.5), fmt(top - 4), fmt(outer), fmt(top + 2),
        fmt(top + h), fmt(cx + side * w * 0.5), fmt(top + h - 6), fmt(cx), fmt(top + h + 4)))


def tab(x, y, w, h, label, colour, raised):
    d = rrect_d(x, y, w, h + 14, 8)
    face = colour if raised else mix(colour, CREAM, 0.45)
    parts = [path(d, face), outline(d, 2.5)]
    if raised and not is_light(face):
        parts.append(white_lettering(label, x + w / 2.0, y + h / 2.0 + 1, 15, outline_w=2.2))
    else:
        parts.append(lettering(label, x + w / 2.0, y + h / 2.0 + 1, 15, fill=INK if raised else shade(face, 0.45)))
    return "".join(parts)


def text_lines(x0, x1, y0, n, gap):
    return "".join(outline("M%s %sH%s" % (fmt(x0), fmt(y0 + k * gap), fmt(x1 - (18 if k == n - 1 else 0))), 2.5,
                           shade(PAGE, 0.22)) for k in range(n))


def book_face(open_at):
    w, h = BOOK
    doc = Svg(w, h)
    cx = w / 2.0
    # index tabs behind the pages, the open page's one raised
    for k, (label, colour) in enumerate(TABS):
        raised = k == open_at
        doc.add(tab(cx - 116 + k * 62, 1 if raised else 7, 56, 22, label, colour, raised))
    # the cover under the spread, and the stacked page edges
    doc.add(path(rrect_d(11, TOP + 4, w - 16, h - TOP - 4, 12), INK, fill_opacity=0.25))
    doc.add(slab(8, TOP, w - 16, h - TOP - 4, 12, COVER, 3, band=0.25))
    ph = 54
    for k in range(2):
        edge = page_d(cx, TOP + 4 - 2 * k, 130 - 2 * k, ph, -1), page_d(cx, TOP + 4 - 2 * k, 130 - 2 * k, ph, 1)
        for d in edge:
            doc.add(path(d, shade(PAGE, 0.12 * (2 - k))), outline(d, 1.5))
    top = TOP - 2
    for side in (-1, 1):
        d = page_d(cx, top, 124, ph, side)
        doc.add(path(d, PAGE if side < 0 else shade(PAGE, 0.04)), outline(d, 2.5))
    doc.add(outline("M%s %sV%s" % (fmt(cx), fmt(top + 6), fmt(top + ph + 4)), 2.5))
    # left page: the open page's emblem and name; right page: lines of writing and a turning corner
    if open_at == 0:
        doc.add(hud.crown(cx - 103, top + 27, 30, 2))
        doc.add(lettering("보스 도감", cx - 44, top + 28, 19, fill=INK))
    else:
        doc.add(hud.trophy(cx - 100, top + 27, 32, 2))
        doc.add(lettering("업적", cx - 46, top + 28, 21, fill=INK))
    doc.add(text_lines(cx + 18, cx + 104, top + 17, 3, 10))
    corner = poly_d([(cx + 124, top + ph - 20), (cx + 104, top + ph - 4), (cx + 124, top + ph)])
    doc.add(path(poly_d([(cx + 124, top + ph - 20), (cx + 104, top + ph - 4), (cx + 106, top + ph - 18)]),
                 shade(PAGE, 0.18)), outline(corner, 2))
    doc.add(g(icons.back_arrow(0, 0, 18, 2, colour=GOLD), "translate(%s %s) scale(-1 1)" % (fmt(cx + 90), fmt(top + 44))))
    # the ribbon bookmark hanging from the spine
    rib = poly_d([(cx - 5, top + ph), (cx + 5, top + ph), (cx + 5, h - 2), (cx, h - 7), (cx - 5, h - 2)])
    doc.add(path(rib, TABS[open_at][1]), outline(rib, 2))
    for sx, sy, r in ((20, 36, 4), (w - 22, 40, 5)):
        doc.add(path(sparkle_d(sx, sy, r), WHITE, fill_opacity=0.9))
    return doc


def bookname():
    return notice_svg("도감과 업적", store.TITLE_W, store.TITLE_H, mix(EARTH, CORAL, 0.25),
                      icon=lambda x, y, s: hud.book(x, y, s * 0.95, 2.5), font_size=34)


def achivegetalarm():
    note = notice_svg("업적 보상을 받았어요!", 386, 64, GOLD, icon=lambda x, y, s: hud.trophy(x, y, s * 0.9, 2))
    return below_banner(note, -25)  # made at (287, -25)


def sprites(writer, folder, prefix):
    writer.sprite("spr_book", folder, prefix + "cover", [book_face(0), book_face(1)], (0, 0), (0, 0) + BOOK)
    writer.sprite("spr_bookname", folder, prefix + "title", [bookname()], (store.TITLE_W / 2, store.TITLE_H / 2))
    writer.sprite("spr_achivegetalarm", folder, prefix + "achivegetalarm", [achivegetalarm()], (0, 0))
