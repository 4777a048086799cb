#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

ensure_packages "${build_packages[@]}" "${run_packages[@]}"
build_project "$root" >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "buoyancy-drill needs a graphical display and none is set; without one, run: xvfb-run -a scripts/start.sh" >&2
    exit 1
fi
exec "$root/build/src/buoyancy-drill"
