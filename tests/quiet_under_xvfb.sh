#!/usr/bin/env bash
# Ordinary use prints nothing on standard error, even with text of scripts
# that Qt's text shaper cannot shape with OpenType (Devanagari) and characters
# outside the Basic Multilingual Plane typed into both boxes. Each box is read
# back over the accessibility bus: the typing must have reached the program.
# A screen reader reads the answer boxes as the number is read, without the
# blanks (U+0020) that the keypad puts in: "${text// /}".
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"
source "$here/support/accessibility_session.sh"

entry='कि ष्ट 😀 𠮷 9'
answer='हिन्दी 🎉'
start_accessible_program
/usr/bin/python3 "$here/support/bind_keys.py" "$entry$answer"
click 620 304           # into the entry box
xdotool type --delay 20 "$entry"
expect_box 552 288 "${entry// /}"
click 576 432           # ０
click 624 464           # 入　　力
expect_box 544 192 "${entry// /}0"
click 588 206           # into the answer box
xdotool key End
xdotool type --delay 20 "$answer"
expect_box 544 192 "${entry// /}0${answer// /}"
click 732 464           # 次
click 740 24            # 終　了
expect_exit_zero "typing in other scripts"
[ ! -s "$work/stderr" ] || fail "standard error was not empty: $(head -n5 "$work/stderr")"
echo "quiet: what was typed arrived, nothing on standard error"
