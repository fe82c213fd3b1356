"""Where pictures go and how they are registered in assets/manifest/*.json."""

import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def asset(*parts):
    """Absolute file name of a path given relative to assets/."""
    return os.path.join(ASSETS, *parts)


def rel(filename):
    """A file name relative to assets/, with forward slashes, as the manifest wants it."""
    return os.path.relpath(os.path.abspath(filename), ASSETS).replace(os.sep, "/")


def entry(frames, size, origin=(0, 0), box=None, count=None):
    """One sprite row. `frames` is a list of files or a pattern with {} (then give count)."""
    e = {}
    if isinstance(frames, str):
        if count is None:
            raise ValueError("a frame pattern needs a count")
        e["frames"] = rel(frames) if os.path.isabs(frames) else frames
        e["count"] = int(count)
    else:
        e["frames"] = [rel(f) if os.path.isabs(f) else f for f in frames]
    e["size"] = [int(size[0]), int(size[1])]
    e["origin"] = [_num(origin[0]), _num(origin[1])]
    if box is not None:
        e["box"] = [_num(v) for v in box]
    return e


def _num(v):
    return int(v) if float(v).is_integer() else round(float(v), 2)


def _dump(sprites):
    lines = ["{", '  "sprites": {']
    names = sorted(sprites)
    for i, n in enumerate(names):
        row = json.dumps(sprites[n], ensure_ascii=False, separators=(", ", ": "))
        lines.append('    "%s": %s%s' % (n, row, "," if i < len(names) - 1 else ""))
    lines += ["  }", "}", ""]
    return "\n".join(lines)


def write_manifest(filename, sprites):
    """Writes a whole manifest file (one sprite a line, sorted by name)."""
    os.makedirs(os.path.dirname(filename), exist_ok=True)
    with open(filename, "w", encoding="utf-8") as f:
        f.write(_dump(sprites))


def update_manifest(filename, sprites):
    """Adds or replaces rows in a manifest file, keeping the others."""
    old = {}
    if os.path.exists(filename):
        with open(filename, encoding="utf-8") as f:
            old = json.load(f).get("sprites", {})
    old.update(sprites)
    write_manifest(filename, old)


NUMBER = re.compile(r"-?\d+\.\d{2,}")


def compact(text):
    """Coordinates to a tenth of a pixel: plenty at the game's scale, and a third smaller files."""
    def tenth(m):
        s = "%.1f" % float(m.group(0))
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return NUMBER.sub(tenth, text)


class Writer:
    """Saves frames under assets/sprites/<folder>/, reusing the file of an identical earlier frame."""

    def __init__(self):
        self.sprites = {}
        self.written = set()

    def sprite(self, name, folder, stem, docs, origin, box=None):
        files, seen = [], {}
        for i, doc in enumerate(docs):
            text = compact(doc.text())
            if text in seen:
                files.append(seen[text])
                continue
            filename = asset("sprites", folder, "%s_%d.svg" % (stem, i) if len(docs) > 1 else "%s.svg" % stem)
            os.makedirs(os.path.dirname(filename), exist_ok=True)
            with open(filename, "w", encoding="utf-8") as f:
                f.write(text)
            self.written.add(filename)
            seen[text] = rel(filename)
            files.append(seen[text])
        assert name not in self.sprites, "sprite %s drawn twice" % name
        self.sprites[name] = entry(files, (docs[0].w, docs[0].h), origin, box)

    def prune(self, folders, prefix=""):
        """Removes pictures left over from an earlier drawing in the folders this script owns
        (only those whose names start with `prefix`, where a folder is shared)."""
        for folder in folders:
            d = asset("sprites", folder)
            for fn in os.listdir(d) if os.path.isdir(d) else ():
                full = os.path.join(d, fn)
                if fn.endswith(".svg") and fn.startswith(prefix) and full not in self.written:
                    os.remove(full)
