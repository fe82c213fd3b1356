#!/usr/bin/env bash
# The browser build under headless Chromium (CI's last step): builds the site and the native game, serves the
# site on localhost and runs tools/web/test_site.py with a phone's and a tablet's touch screen emulated.
# Installs Debian's chromium, chromium-driver and python3-selenium when missing.
#   tools/web/test.sh [PORT]      (default 8931; screenshots in build-web/screens/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
port="${1:-8931}"
"$root/tools/install_deps.sh" chromium chromium-driver python3-selenium
"$root/tools/web/build.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j8 --target frogmine >/dev/null
shots="$root/build-web/screens"
rm -rf "$shots"
mkdir -p "$shots"
. "$root/tools/web/local_site.sh"
serve_site "$root/build-web/site" "$port"
# localhost, not 127.0.0.1: a service worker needs a secure origin, and localhost is one.
/usr/bin/python3 "$root/tools/web/test_site.py" "http://localhost:$port/" "$root/build/frogmine" \
  "$root/build-web/site/scripts" "$shots"
