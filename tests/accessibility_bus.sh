#!/usr/bin/env bash
# The real program on a virtual X server and a real accessibility bus, read as
# a screen reader reads it: over AT-SPI with pyatspi, in its own D-Bus session.
# A window manager (openbox) activates the window, as on a desktop: the first
# question is said then.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
status=0
dbus-run-session -- /usr/bin/python3 "$here/read_accessibility.py" "$program" || status=$?
kill "$openbox_pid" 2>/dev/null || true
exit "$status"
