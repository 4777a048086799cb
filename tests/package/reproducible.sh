#!/usr/bin/env bash
# Builds the package a second time, from nothing, in a folder of another name
# and depth and under a private umask, and compares it byte for byte with the
# first: the same sources give the same .deb wherever and by whomever built.
set -euo pipefail
deb=$1 again=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$deb" ] || { echo "FAIL: no package at $deb" >&2; exit 1; }

rm -rf "$again"
second=$(umask 077 && "$root/scripts/package.sh" "$again")
if ! cmp "$deb" "$second"; then
    # Where they differ: the files and their times, then the files' sums.
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second") || true
    diff <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums) \
         <(dpkg-deb --ctrl-tarfile "$second" | tar -xO ./md5sums) || true
    echo "FAIL: two builds of the same sources differ; the second is kept in $again" >&2
    exit 1
fi
rm -rf "$again"
echo "reproducible: a second build in another folder gave the same $(stat -c %s "$deb") bytes"
