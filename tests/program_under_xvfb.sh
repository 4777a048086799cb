#!/usr/bin/env bash
# Starts the real program on a virtual X server and drives it with X events:
# the window must be "Form1" with a 792 x 573 client area; one run is ended
# with "終　了", another by answering all ten questions. Both must exit with 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/support/xvfb_session.sh"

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
