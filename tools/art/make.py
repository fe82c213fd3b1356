#!/usr/bin/env python3
"""Builds, checks and previews the game's pictures.

  python3 tools/art/make.py build [GROUP...]   write assets/sprites/GROUP/*.svg and assets/manifest/sprites_GROUP.json
  python3 tools/art/make.py check              fail if a committed picture differs from its source or breaks the subset
  python3 tools/art/make.py sheet [GROUP...]   contact sheets of every frame, as PNG, in build-art/
  python3 tools/art/make.py scene NAME [--zoom Z] [--crop X Y W H]   a mock-up of a screen, as PNG, in build-art/
  python3 tools/art/make.py icons              every icon of the set on one sheet

Pictures live in tools/art/pictures/GROUP.py: a module with GROUP and sprites(), and
optionally scenes(). Previews are drawn by the game's own SVG rasteriser (SDL_image)."""
import glob
import importlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(REPO, "assets")
OUT = os.path.join(REPO, "build-art")
sys.path.insert(0, HERE)

from frogart import build, font, icons, svg  # noqa: E402


def groups(names):
    found = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(HERE, "pictures", "*.py"))
                   if not os.path.basename(p).startswith("_"))
    for n in names:
        if n not in found:
            sys.exit("no picture group %r; there are: %s" % (n, ", ".join(found)))
    return [importlib.import_module("pictures." + n) for n in (names or found)]


def rendered(mod):
    files, problems = build.render_group(mod.GROUP, list(mod.sprites()))
    return files, problems


def raster_tool():
    exe = os.path.join(OUT, "raster")
    src = os.path.join(HERE, "preview", "raster.cpp")
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        os.makedirs(OUT, exist_ok=True)
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image", "SDL2_ttf"],
                               check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["g++", "-O2", "-std=c++20", src, "-o", exe] + flags, check=True)
    return exe


def run_plan(lines):
    subprocess.run([raster_tool()], input="\n".join(lines) + "\n", text=True, check=True)


def cmd_build(names):
    bad = False
    for mod in groups(names):
        files, problems = rendered(mod)
        for p in problems:
            print("problem:", p)
        bad |= bool(problems)
        build.write_group(ASSETS, mod.GROUP, files)
        print("%s: %d files" % (mod.GROUP, len(files)))
    return 1 if bad else 0


def cmd_check(names):
    bad = 0
    for mod in groups(names):
        files, problems = rendered(mod)
        for p in problems + ["%s: differs from tools/art/pictures/%s.py; run make.py build" % (f, mod.GROUP)
                             for f in build.stale(ASSETS, files)]:
            print("problem:", p)
            bad = 1
    for d in build.duplicates(ASSETS):
        print("warning: sprite defined twice:", d)
    print("pictures: %s" % ("problems found" if bad else "all match their sources"))
    return bad


def label_font():
    return font.find_font(font.FACES["label"])


def cmd_sheet(names, zoom=1.0):
    os.makedirs(OUT, exist_ok=True)
    for mod in groups(names):
        sprites = list(mod.sprites())
        files, _ = rendered(mod)
        width, pad, x, y, row_h = 1600, 12, 12, 12, 0
        items = []
        for sp in sprites:
            w, h = round(sp.width * zoom), round(sp.height * zoom)
            scale_down = min(1.0, (width - 2 * pad) / max(1, w * len(sp.frames) + pad * (len(sp.frames) - 1)))
            fw, fh = max(1, round(w * scale_down)), max(1, round(h * scale_down))
            block_w = fw * len(sp.frames) + pad * (len(sp.frames) - 1)
            if x + block_w > width - pad:
                x, y, row_h = pad, y + row_h + 28, 0
            items.append((sp, x, y, fw, fh))
            x += max(block_w, 120) + 2 * pad
            row_h = max(row_h, fh)
        height = y + row_h + 40
        lines = ["checker %d %d" % (width, height)]
        for sp, x0, y0, fw, fh in items:
            for i, rel in enumerate(sp.files(mod.GROUP)):
                path = os.path.join(OUT, "sheet_" + rel.replace("/", "_"))
                with open(path, "w", encoding="utf-8") as f:
                    f.write(files[rel])
                lines.append("svg %s %d %d %d %d" % (path, x0 + i * (fw + pad), y0, fw, fh))
            lines.append("text %s 13 %d %d 40 30 20 %s %dx%d" % (label_font(), x0, y0 + fh + 4, sp.name,
                                                                  sp.width, sp.height))
        out = os.path.join(OUT, "sheet_%s.png" % mod.GROUP)
        lines.append("save " + out)
        run_plan(lines)
        print(out)
    return 0


def cmd_scene(name, zoom=1.0, crop=None):
    for mod in groups([]):
        scenes = mod.scenes() if hasattr(mod, "scenes") else {}
        if name in scenes:
            break
    else:
        sys.exit("no scene %r" % name)
    os.makedirs(OUT, exist_ok=True)
    index = {}
    for m in groups([]):
        files, _ = rendered(m)
        for sp in m.sprites():
            index[sp.name] = (m.GROUP, sp, files)
    w, h, items = scenes[name]
    cx, cy = 0, 0
    if crop:
        cx, cy, w, h = crop
    lines = ["canvas %d %d 255 255 255" % (round(w * zoom), round(h * zoom))]
    for it in items:
        if it[0] == "text":
            _, s, x, y, size, color = it[:6]
            face = it[6] if len(it) > 6 else font.FACES["title"]
            face = [face] if isinstance(face, str) else face
            r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
            lines.append("text %s %d %d %d %d %d %d %s" % (font.find_font(face), round(size * zoom),
                                                           round((x - cx) * zoom), round((y - cy) * zoom), r, g, b, s))
            continue
        spr, frame, x, y = it[:4]
        sc = it[4] if len(it) > 4 else 1.0
        alpha = it[5] if len(it) > 5 else 1.0
        if spr not in index:
            # Pictures another artist still draws: a grey stand-in the size of the thing.
            if len(it) > 6:
                bw, bh = it[6]
                lines.append("rect %d %d %d %d 120 120 120 120" % (round((x - cx) * zoom), round((y - cy) * zoom),
                                                                   round(bw * zoom), round(bh * zoom)))
            continue
        group, sp, files = index[spr]
        rel = sp.files(group)[frame]
        path = os.path.join(OUT, "scene_" + rel.replace("/", "_"))
        with open(path, "w", encoding="utf-8") as f:
            f.write(files[rel])
        left = (x - sp.origin[0] * sc - cx) * zoom
        top = (y - sp.origin[1] * sc - cy) * zoom
        lines.append("svg %s %d %d %d %d %.3f" % (path, round(left), round(top), round(sp.width * sc * zoom),
                                                  round(sp.height * sc * zoom), alpha))
    out = os.path.join(OUT, "scene_%s.png" % name)
    lines.append("save " + out)
    run_plan(lines)
    print(out)
    return 0


def cmd_icons():
    os.makedirs(OUT, exist_ok=True)
    names = sorted(icons.ICONS)
    cols, cell = 8, 110
    rows = (len(names) + cols - 1) // cols
    lines = ["checker %d %d" % (cols * cell, rows * (cell + 20))]
    for i, n in enumerate(names):
        doc = svg.Svg(96, 96)
        doc.add(icons.icon(doc, n, 48, 48, 92))
        path = os.path.join(OUT, "icon_%s.svg" % n)
        with open(path, "w") as f:
            f.write(doc.render())
        x, y = (i % cols) * cell + 7, (i // cols) * (cell + 20) + 4
        lines.append("svg %s %d %d 96 96" % (path, x, y))
        lines.append("text %s 13 %d %d 40 30 20 %s" % (label_font(), x, y + 100, n))
    out = os.path.join(OUT, "icons.png")
    lines.append("save " + out)
    run_plan(lines)
    print(out)
    return 0


def main(argv):
    if not argv or argv[0] in ("-h", "--help"):
        print(__doc__)
        return 0
    cmd, rest = argv[0], argv[1:]
    zoom = 1.0
    if "--zoom" in rest:
        i = rest.index("--zoom")
        zoom = float(rest[i + 1])
        rest = rest[:i] + rest[i + 2:]
    if cmd == "build":
        return cmd_build(rest)
    if cmd == "check":
        return cmd_check(rest)
    if cmd == "sheet":
        return cmd_sheet(rest, zoom)
    if cmd == "scene":
        crop = None
        if "--crop" in rest:
            i = rest.index("--crop")
            crop = [float(v) for v in rest[i + 1:i + 5]]
        return cmd_scene(rest[0], zoom, crop)
    if cmd == "icons":
        return cmd_icons()
    sys.exit("unknown command %r\n%s" % (cmd, __doc__))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
