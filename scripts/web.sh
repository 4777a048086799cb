#!/usr/bin/env bash
# Builds the web edition and serves it on this computer for a browser:
#   scripts/web.sh              builds into build-web/ and serves http://localhost:8000/
#   scripts/web.sh build DIR    only builds, into DIR; the page lands in DIR/site
# PORT=8080 scripts/web.sh serves on another port.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

# rsvg-convert renders the home-screen icon.
ensure_packages cmake make emscripten python3 librsvg2-bin
# emscripten's own tools are node programs that find their libraries here.
export NODE_PATH=/usr/share/nodejs

build_web() {
    local dir=$1
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        emcmake cmake -S "$root/web" -B "$dir" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)"
}

if [ "${1:-}" = build ]; then
    build_web "${2:?scripts/web.sh build DIR}"
    exit 0
fi

build_web "$root/build-web" >/dev/null
port=${PORT:-8000}
echo "浮力の練習: open http://localhost:$port/ in a browser (Ctrl+C stops the server)"
cd "$root/build-web/site"
exec python3 -m http.server --bind 127.0.0.1 "$port"
