#!/usr/bin/env bash
# Plays a whole drill in the real program on a bare virtual X server, where no
# window manager ever activates the window: real clicks at the controls'
# places, the window read through its accessibility tree and its pixels, ten
# questions answered right, exit status 0 after the tenth 次.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Too small a screen for the toolkit to centre the window by itself.
xvfb_screen=800x600x24
source "$here/support/xvfb_session.sh"

# The session bus's own notices are left out of what a failure shows.
if ! dbus-run-session -- /usr/bin/python3 "$here/play_drill.py" "$program" 2>"$work/session.log"; then
    grep -v -e 'fd limit' -e 'ctivat' "$work/session.log" >&2
    exit 1
fi
