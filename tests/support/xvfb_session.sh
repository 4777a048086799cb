# Sourced by the tests that run the real program on a virtual X server, with
# the program's path in $program: starts Xvfb, ends it and the program on exit,
# and offers starting the program, clicking its window and awaiting its end.
# The screen is 1280 x 1024 unless xvfb_screen says otherwise.
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    # A stopped program takes the signal once it runs again.
    [ -n "$app_pid" ] && { kill "$app_pid"; kill -CONT "$app_pid"; } 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
# A desktop session has its own runtime directory; without one Qt says so on standard error.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# Starts the program and sets window to its top-level window.
start_program() {
    "$program" 2>"$work/stderr" &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) ||
        fail "no window named Form1 appeared"
}

# Waits for the program to end and checks its exit code.
expect_exit_zero() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program is still running after $1"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

# Clicks the window at client coordinates x, y.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.05
}

