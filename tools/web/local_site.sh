# Sourced: serve_site DIR PORT serves DIR on 127.0.0.1:PORT until the calling script exits, and returns
# once the server answers.
serve_site() {
  /usr/bin/python3 -m http.server "$2" --bind 127.0.0.1 --directory "$1" >/dev/null 2>&1 &
  site_server=$!
  trap 'kill "$site_server" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$2/index.html')" 2>/dev/null && return
    sleep 0.1
  done
}
