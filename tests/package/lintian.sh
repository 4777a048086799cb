#!/usr/bin/env bash
# Runs lintian on the built .deb: any error fails the test; the warnings and
# notes it leaves are printed with the rest of the test's output.
set -euo pipefail
lintian --fail-on error --display-info "$1"
echo "lintian: no errors"
