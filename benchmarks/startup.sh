#!/usr/bin/env bash
# Start-up figures of programs that end once their first frame is flushed:
# build/benchmarks/buoyancy-first-frame (the program itself, ended there by
# first_frame_gate.cpp) and a reference, such as a bare window that shows the
# same first screen and quits after its first paint when
# FLOOR_QUIT_AFTER_PAINT=1 is set (this script sets it). All run on one private
# Xvfb, interleaved, each round in a rotated order, so that the machine's load
# falls on every program alike.
#
#   benchmarks/startup.sh [-n ROUNDS] REFERENCE PROGRAM...
#
# For each program it prints the medians of: the instructions from exec to the
# end of the first frame (valgrind's callgrind, three runs), the wall time from
# exec to exit (ROUNDS runs, default 60), and the peak resident memory; and for
# every program after the first, the median of its ratios to the first one,
# round by round.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/../scripts/packages.sh"
ensure_packages xvfb time valgrind

rounds=60
if [ "${1:-}" = -n ]; then
    rounds=$2
    shift 2
fi
[ $# -ge 1 ] || { sed -n '2,17p' "$0" >&2; exit 2; }
programs=("$@")
count=${#programs[@]}
export FLOOR_QUIT_AFTER_PAINT=1
start_virtual_display
results=$(mktemp -d)

# One run: "milliseconds" from exec to exit.
wall_ms() {
    local start=$EPOCHREALTIME
    "$1" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

# One run: peak resident KiB, as the kernel reports it to the parent.
peak_kib() {
    /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1
}

# One run: instructions executed by the program's own process, counted by
# callgrind. Under X, Qt may fork a helper (dbus-launch) whose count is left out.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 |
        awk -F'==' 'NR == 1 { main = $2 } $2 == main && /Collected :/ { n = split($3, f, " "); print f[n] }'
}

measure() {
    local name=$1 runs=$2 round i p
    for ((round = 0; round < runs; ++round)); do
        for ((i = 0; i < count; ++i)); do
            p=$(((round + i) % count))
            "$name" "${programs[$p]}" >>"$results/$name.$p"
        done
    done
}

# Each program's median, and its median ratio to the first program, round by round.
report() {
    local name=$1 unit=$2 p
    for ((p = 0; p < count; ++p)); do
        local line
        line=$(printf '%-16s %12s %-4s' "$name" "$(median <"$results/$name.$p")" "$unit")
        if [ "$p" -gt 0 ]; then
            line+=$(printf '  %sx the first' "$(paste "$results/$name.$p" "$results/$name.0" |
                awk '{ printf "%.4f\n", $1 / $2 }' | median)")
        fi
        echo "$line  ${programs[$p]}"
    done
}

if command -v valgrind >/dev/null; then
    measure instructions 3
fi
measure wall_ms "$rounds"
measure peak_kib "$((rounds / 3 + 1))"

echo "medians; $rounds rounds of wall time, $((rounds / 3 + 1)) of memory, 3 of instructions"
[ -s "$results/instructions.0" ] && report instructions ""
report wall_ms ms
report peak_kib KiB
rm -rf "$results"
