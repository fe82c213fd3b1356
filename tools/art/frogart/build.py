"""Sprites, their manifest entries, the subset check and the files they are written to."""
import json
import os
import re

from .svg import Svg

# Tags and attributes that the game's rasteriser ignores or draws wrongly.
FORBIDDEN_TAGS = ("text", "tspan", "use", "clipPath", "mask", "filter", "pattern", "symbol", "image",
                  "style", "foreignObject", "marker")
FORBIDDEN_ATTRS = ("clip-path", "mask=", "filter=", "xlink:href", "style=", "class=")


class Sprite:
    """A named picture with one or more frames.

    origin: the point of the picture that sits at the instance's position, in picture pixels,
            or 'top-left' / 'centre'. Things that rotate or scale about their middle use 'centre'.
    box:    collision box (left, top, right, bottom) in picture pixels; default the whole picture.
    """

    def __init__(self, name, frames, origin="top-left", box=None, note=""):
        if isinstance(frames, Svg):
            frames = [frames]
        if not frames:
            raise ValueError("%s: a sprite needs at least one frame" % name)
        if not re.fullmatch(r"spr_[a-z0-9_]+", name):
            raise ValueError("%s: sprite names are spr_ and lower-case words" % name)
        w, h = frames[0].width, frames[0].height
        for i, f in enumerate(frames):
            if (f.width, f.height) != (w, h):
                raise ValueError("%s: frame %d is %sx%s, frame 0 is %sx%s" % (name, i, f.width, f.height, w, h))
        self.name, self.frames, self.note = name, frames, note
        self.width, self.height = w, h
        if origin == "top-left":
            origin = (0, 0)
        elif origin == "centre":
            origin = (w / 2, h / 2)
        self.origin = tuple(origin)
        self.box = tuple(box) if box else (0, 0, w, h)

    def files(self, group):
        if len(self.frames) == 1:
            return ["sprites/%s/%s.svg" % (group, self.name)]
        return ["sprites/%s/%s_%d.svg" % (group, self.name, i) for i in range(len(self.frames))]

    def manifest(self, group):
        # The runtime's manifest row (src/runtime/assets.cpp): frames, size, origin, box.
        entry = {"frames": self.files(group), "size": [self.width, self.height],
                 "origin": list(self.origin), "box": list(self.box)}
        if self.note:
            entry["note"] = self.note
        return entry


def lint(name, text):
    """Problems of one SVG text, as readable strings (empty when it is fine)."""
    problems = []
    for tag in FORBIDDEN_TAGS:
        if re.search(r"<%s[\s>/]" % tag, text):
            problems.append("%s: <%s> is not drawn by the game" % (name, tag))
    for attr in FORBIDDEN_ATTRS:
        if attr in text:
            problems.append("%s: %s is not drawn by the game" % (name, attr.rstrip("=")))
    if not re.match(r'<svg [^>]*width="[\d.]+" height="[\d.]+" viewBox="0 0 [\d.]+ [\d.]+"', text):
        problems.append("%s: needs width, height and a viewBox starting at 0 0" % name)
    ids = re.findall(r'id="([^"]+)"', text)
    if len(ids) != len(set(ids)):
        problems.append("%s: repeated ids" % name)
    for ref in re.findall(r"url\(#([^)]+)\)", text):
        if ref not in ids:
            problems.append("%s: url(#%s) names no gradient" % (name, ref))
    if "%" in text:
        problems.append("%s: percentages are read inconsistently; use numbers" % name)
    return problems


def render_group(group, sprites):
    """Every file of a group as {relative path: text}, and its manifest."""
    files, manifest, problems = {}, {}, []
    for sp in sprites:
        if sp.name in manifest:
            problems.append("%s: defined twice" % sp.name)
        manifest[sp.name] = sp.manifest(group)
        for rel, frame in zip(sp.files(group), sp.frames):
            text = frame.render()
            problems += lint(rel, text)
            files[rel] = text
    rows = ['  "%s": %s' % (n, json.dumps(manifest[n], ensure_ascii=False, separators=(", ", ": ")))
            for n in manifest]
    files["manifest/sprites_%s.json" % group] = '{"sprites": {\n%s\n}}\n' % ",\n".join(rows)
    return files, problems


def write_group(asset_dir, group, files):
    """Writes the files and removes the pictures that this group's previous manifest listed
    and that are no longer made. Files it never made are left alone, whoever's they are."""
    manifest_rel = "manifest/sprites_%s.json" % group
    old = set()
    try:
        with open(os.path.join(asset_dir, manifest_rel), encoding="utf-8") as f:
            for row in json.load(f).get("sprites", {}).values():
                old.update(row.get("frames", []))
    except (OSError, ValueError):
        pass
    os.makedirs(os.path.join(asset_dir, "sprites", group), exist_ok=True)
    os.makedirs(os.path.join(asset_dir, "manifest"), exist_ok=True)
    for rel in sorted(old - set(files)):
        try:
            os.remove(os.path.join(asset_dir, rel))
        except FileNotFoundError:
            pass
    for rel, text in files.items():
        with open(os.path.join(asset_dir, rel), "w", encoding="utf-8") as f:
            f.write(text)


def duplicates(asset_dir):
    """Sprite names that more than one manifest defines: the runtime keeps the last file's row."""
    seen, out = {}, []
    folder = os.path.join(asset_dir, "manifest")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                rows = json.load(f).get("sprites", {})
        except (OSError, ValueError):
            out.append("%s: not readable JSON" % name)
            continue
        for sprite in rows:
            if sprite in seen:
                out.append("%s: in %s and %s" % (sprite, seen[sprite], name))
            else:
                seen[sprite] = name
    return out


def stale(asset_dir, files):
    """Files whose committed text differs from what the toolkit makes now."""
    out = []
    for rel, text in files.items():
        p = os.path.join(asset_dir, rel)
        try:
            with open(p, encoding="utf-8") as f:
                if f.read() != text:
                    out.append(rel)
        except FileNotFoundError:
            out.append(rel)
    return out
