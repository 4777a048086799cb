#!/usr/bin/env bash
# Builds the program and runs every test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

# The end-to-end test starts the real program on a virtual X server and clicks
# it with xdotool; the benchmarks need Google Benchmark.
ensure_packages "${build_packages[@]}" "${package_check_packages[@]}" xvfb xauth xdotool libbenchmark-dev
# The web edition: emscripten builds it and its tests drive Debian's chromium
# from node (a NodeSource nodejs brings its own npm, Debian's comes apart).
ensure_packages emscripten chromium
command -v npm >/dev/null || ensure_packages nodejs npm
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
build_project "$root"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
