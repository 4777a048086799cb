#!/usr/bin/env bash
# Builds the program and runs every test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

# The end-to-end test starts the real program on a virtual X server and clicks
# it with xdotool; the benchmarks need Google Benchmark.
ensure_packages "${build_packages[@]}" "${package_check_packages[@]}" xvfb xauth xdotool libbenchmark-dev
build_project "$root"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
