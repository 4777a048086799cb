#!/usr/bin/env bash
# Runs a Qt test program on a private virtual X server of the given size, as
# a desktop at the given scale shows it, instead of Qt's offscreen platform.
#   under_xvfb.sh WIDTHxHEIGHT SCALE PROGRAM [ARGUMENTS...]
set -euo pipefail
xvfb_screen=$1x24
scale=$2
program=$3
shift 3
source "$(dirname "$0")/support/xvfb_session.sh"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
"$program" "$@"
