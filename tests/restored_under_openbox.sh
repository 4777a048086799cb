#!/usr/bin/env bash
# The real program under a window manager (openbox): minimising and restoring
# the window on the first question keeps the problem, and its answer is still
# marked right.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"

openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
status=0
dbus-run-session -- /usr/bin/python3 "$here/play_drill.py" "$program" --window-manager 2>"$work/session.log" ||
    status=$?
kill "$openbox_pid" 2>/dev/null || true
# The session bus's own notices are left out of what a failure shows.
if [ "$status" -ne 0 ]; then
    grep -v -e 'fd limit' -e 'ctivat' "$work/session.log" >&2
    exit 1
fi
