#!/usr/bin/env bash
# Clicks that a busy program has not read yet stay queued and reach it after
# the drill has ended: the program is stopped on its tenth question, once its
# mark is read back over the accessibility bus, clicked behind "次" on every
# kind of control, and must still end with exit status 0.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"
source "$here/support/accessibility_session.sh"

start_accessible_program
for _ in $(seq 9); do
    click 576 432       # ０
    click 624 464       # 入　　力
    click 732 464       # 次
done
click 576 432           # ０
click 624 464           # 入　　力
expect_box 370 477 '×'  # the tenth mark: the clicks reached the tenth question

kill -STOP "$app_pid"
click 732 464           # 次: ends the drill
click 624 464           # 入　　力
click 732 464           # 次
click 576 432           # ０
click 672 432           # クリア
click 620 304           # into the entry box
xdotool type 12
click 740 24            # 終　了
kill -CONT "$app_pid"

expect_exit_zero "clicks queued behind the tenth 次"
echo "queued clicks: the tenth question marked, the program ended with 0"
