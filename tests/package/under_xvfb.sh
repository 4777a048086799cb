#!/usr/bin/env bash
# Unpacks the built .deb into a temporary root and runs that copy of the
# program on a virtual X server, so the installed program is what runs: its
# window carries the class the packaged desktop entry names and an icon, and
# "終　了" ends it with 0.
set -euo pipefail
deb=$1
source "$(dirname "$0")/../support/xvfb_session.sh"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/buoyancy-drill"
desktop=$(ls "$work/root/usr/share/applications/"*.desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

start_program
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is '$class', the desktop entry says '$wm_class'"
# The icon follows the window's first frame.
for _ in $(seq 50); do
    xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (16 x 16)' >/dev/null && break
    sleep 0.1
done
xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (16 x 16)' >/dev/null || fail "the window has no 16 px icon"
click 740 24            # 終　了
expect_exit_zero "終　了"
echo "installed copy: window class $class, icon shown, ended with 0"
