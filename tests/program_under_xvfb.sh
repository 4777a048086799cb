#!/usr/bin/env bash
# Starts the real program on a virtual X server and drives it with X events:
# the window must be "Form1" with a 792 x 573 client area; one run is ended
# with "終　了", another by answering all ten questions. Both must exit with 0.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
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

start_program
[ "$(xdotool getwindowname "$window")" = "Form1" ] || fail "title is not Form1"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 792 ] && [ "$HEIGHT" = 573 ] || fail "client area is ${WIDTH}x${HEIGHT}, not 792x573"
click 740 24            # 終　了
expect_exit_zero "終　了"
echo "quit: window Form1 at 792x573, ended with 0"

start_program
for _ in $(seq 10); do
    click 576 432       # ０
    click 624 464       # 入　　力
    click 732 464       # 次
done
expect_exit_zero "the tenth question"
echo "drill: ten questions answered, ended with 0"
