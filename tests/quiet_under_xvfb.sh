#!/usr/bin/env bash
# Ordinary use prints nothing on standard error, even with text of scripts
# that Qt's text shaper cannot shape with OpenType (Devanagari) and characters
# outside the Basic Multilingual Plane typed into both boxes.
set -euo pipefail
program=$1
source "$(dirname "$0")/support/xvfb_session.sh"

start_program
click 620 304           # into the entry box
xdotool type --delay 20 'कि ष्ट 😀 𠮷 9'
sleep 0.3
click 576 432           # ０
click 624 464           # 入　　力
click 588 206           # into the answer box
xdotool type --delay 20 'हिन्दी 🎉'
sleep 0.3
click 732 464           # 次
click 740 24            # 終　了
expect_exit_zero "typing in other scripts"
[ ! -s "$work/stderr" ] || fail "standard error was not empty: $(head -n5 "$work/stderr")"
echo "quiet: nothing on standard error"
