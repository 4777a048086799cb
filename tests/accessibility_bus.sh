#!/usr/bin/env bash
# The real program on a virtual X server and a real accessibility bus, read as
# a screen reader reads it: over AT-SPI with pyatspi, in its own D-Bus session.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/xvfb_session.sh"
dbus-run-session -- /usr/bin/python3 "$here/read_accessibility.py" "$program"
