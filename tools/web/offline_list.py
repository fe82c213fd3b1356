#!/usr/bin/env python3
"""Writes the list of the site's files and a version made from their bytes into the service worker."""
import hashlib
import json
import os
import sys

site = sys.argv[1]
files, digest = [], hashlib.sha256()
for folder, dirs, names in os.walk(site):
    dirs.sort()
    for name in sorted(names):
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, site).replace(os.sep, '/')
        if rel in ('sw.js',) or rel.startswith('scripts/'):
            continue
        files.append(rel)
        with open(path, 'rb') as f:
            digest.update(rel.encode() + b'\0' + f.read())
files.insert(0, './')
sw = os.path.join(site, 'sw.js')
with open(sw, encoding='utf-8') as f:
    text = f.read()
text = text.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(files))
with open(sw, 'w', encoding='utf-8') as f:
    f.write(text)
print(f'web: {len(files)} files kept for offline starts')
