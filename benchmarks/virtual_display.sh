# Starts a private Xvfb for the caller's runs and points DISPLAY at it; the
# server ends with the calling script. Sourced by the benchmark scripts.
start_virtual_display() {
    local display_file
    display_file=$(mktemp)
    # -noreset: no server reset between runs, when the last client has gone.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    virtual_display_pid=$!
    trap 'kill "$virtual_display_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; printf "%.10g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
