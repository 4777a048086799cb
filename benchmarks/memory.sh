#!/usr/bin/env bash
# Resident memory of the program over ten questions, on a private Xvfb:
# build/benchmarks/buoyancy-first-frame with PLAY_QUESTIONS=10 answers each
# question, moves on with "次", and reports its peak resident memory after the
# first question and after the tenth. Prints the medians over RUNS runs
# (default 9), and the median of the two's ratio within a run.
#
#   benchmarks/memory.sh [PROGRAM] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/../scripts/packages.sh"
ensure_packages xvfb

program=${1:-$here/../build/benchmarks/buoyancy-first-frame}
runs=${2:-9}
start_virtual_display
runs_file=$(mktemp)
for ((run = 0; run < runs; ++run)); do
    PLAY_QUESTIONS=10 "$program" 2>/dev/null |
        awk '/^question 1:/ { first = $4 } /^question 10:/ { print first, $4 }' >>"$runs_file"
done
[ -s "$runs_file" ] || { echo "$program printed no memory figures" >&2; exit 1; }
printf 'peak after question 1   %s KiB\n' "$(cut -d' ' -f1 "$runs_file" | median)"
printf 'peak after question 10  %s KiB\n' "$(cut -d' ' -f2 "$runs_file" | median)"
printf 'ratio                   %sx  (median of %d runs)\n' \
    "$(awk '{ printf "%.4f\n", $2 / $1 }' "$runs_file" | median)" "$runs"
rm -f "$runs_file"
