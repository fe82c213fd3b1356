#!/usr/bin/env bash
# Serves the site that tools/web/build.sh wrote on localhost (a service worker needs localhost or https).
#   tools/web/serve.sh [PORT] [SITE_DIR]     (default 8030, build-web/site)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8030}"
site="${2:-$root/build-web/site}"
[ -f "$site/index.html" ] || { echo "serve: no site in $site: run tools/web/build.sh first" >&2; exit 1; }
echo "serve: http://localhost:$port/"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
