#!/bin/sh
# Regenerates every picture the art toolkit owns, then checks all manifests.
# Needs Python 3 with fontTools (Debian: apt-get install python3-fonttools fonts-nanum).
set -e
cd "$(dirname "$0")/../.."

PY=""
# the first python3 on PATH may lack fontTools (a version manager's shim), so try them all
cands="${PYTHON:-}"
IFS_SAVED=$IFS; IFS=:
for dir in $PATH; do [ -x "$dir/python3" ] && cands="$cands $dir/python3"; done
IFS=$IFS_SAVED
for cand in $cands; do
    if "$cand" -c "import fontTools" 2>/dev/null; then PY="$cand"; break; fi
done
if [ -z "$PY" ]; then
    echo "no python3 with fontTools found (apt-get install python3-fonttools)" >&2
    exit 1
fi

# The surround is made from the finished pictures of the others: it comes last.
for script in $(ls tools/art/build_*.py | grep -v build_surround.py) tools/art/build_surround.py; do
    [ -e "$script" ] || continue
    echo "== $script"
    "$PY" "$script"
done
"$PY" tools/art/check_svgs.py
