#!/usr/bin/env bash
# The real program on a laptop screen too small for its window at the
# desktop's scale: fit_screen.py reads it over the accessibility bus.
#   fit_screen_under_xvfb.sh PROGRAM WIDTHxHEIGHT SCALE [openbox] [ARGUMENT]
set -euo pipefail
program=$1
xvfb_screen=$2x24
scale=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"

openbox_pid=
if [ "${1:-}" = openbox ]; then
    shift
    openbox >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
fi
status=0
QT_SCALE_FACTOR=$scale dbus-run-session -- /usr/bin/python3 "$here/fit_screen.py" "$program" "$@" \
    2>"$work/session.log" || status=$?
[ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
# The session bus's own notices are left out of what a failure shows.
if [ "$status" -ne 0 ]; then
    grep -v -e 'fd limit' -e 'ctivat' "$work/session.log" >&2
    exit 1
fi
