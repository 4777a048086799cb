#!/usr/bin/env bash
# Runs lintian on the built .deb with every tag shown, down to the pedantic
# and informational ones: any tag fails the test.
set -euo pipefail
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$1"
echo "lintian --pedantic: no tags"
