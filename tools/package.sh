#!/usr/bin/env bash
# Builds the Debian package of the game in build/ (build/frogmine_VERSION_ARCH.deb) from the install rules
# and checks it, its menu entry and its AppStream metadata (lintian, desktop-file-validate, appstreamcli:
# installed here when missing); --no-lint skips the checks.
#   tools/package.sh [--no-lint] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
lint=1
if [ "${1:-}" = "--no-lint" ]; then lint=0; shift; fi
build=${1:-build}
tools/install_deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"${JOBS:-$(nproc)}"
rm -f "$build"/frogmine_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/frogmine_*.deb)
if ((lint)); then
  need=()
  command -v lintian >/dev/null || need+=(lintian)
  command -v appstreamcli >/dev/null || need+=(appstream)
  command -v desktop-file-validate >/dev/null || need+=(desktop-file-utils)
  if ((${#need[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need[@]}"
  fi
  desktop-file-validate packaging/frogmine.desktop
  # The game has no domain of its own to make a reverse-DNS id from yet: its id is its name.
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info packaging/frogmine.metainfo.xml
  # Errors and warnings fail the run; lintian's notes are shown and pass.
  lintian --fail-on error,warning --info "$deb"
fi
echo "package: $deb"
