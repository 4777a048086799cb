#!/usr/bin/env bash
# The packaged program as Debian's QA checks it: hardened as Debian hardens
# its own programs (hardening-check, from devscripts), and without RUNPATH or
# RPATH, so that only the system's Qt libraries are ever loaded.
set -euo pipefail
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/buoyancy-drill"
[ -x "$program" ] || fail "no program in $deb"

failures=()
# Debian 12's C library start files carry no control-flow-protection marks,
# so no program linked there can show them; every other check must pass.
hardening-check --nocfprotection "$program" || failures+=("hardening-check finds the program unprotected")

readelf -d "$program" >"$root/dynamic"
grep -qF '(NEEDED)' "$root/dynamic" || fail "readelf shows no dynamic section"
if grep -E '\((RUNPATH|RPATH)\)' "$root/dynamic"; then
    failures+=("the program carries a library search path of its own")
fi
[ ${#failures[@]} -eq 0 ] || fail "$(IFS=';'; echo "${failures[*]}")"
echo "program: hardened, no RUNPATH or RPATH"
