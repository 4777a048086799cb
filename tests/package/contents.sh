#!/usr/bin/env bash
# Checks the built .deb without installing it: exactly the files in files.txt,
# the control fields that apt relies on, one application id shared by the
# desktop entry, the icon and the metainfo, the menu the entry lands in, and
# one version everywhere.
set -euo pipefail
deb=$1 version=$2
expected="$(dirname "$0")/files.txt"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$deb" ] || fail "no package at $deb"

# Directories are left out: the listing names the files a teacher gets.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort >"$root/listing"
diff -u "$expected" "$root/listing" || fail "the package's files differ from $expected"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = buoyancy-drill ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
field Depends | sed 's/, /\n/g' >"$root/depends"
# The font and the platform plugins are named by hand; the libraries come
# from dpkg-shlibdeps.
grep -qxF 'fonts-ipafont-gothic | fonts-noto-cjk' "$root/depends" || fail "Depends lacks a Japanese font: $(field Depends)"
grep -qxF 'qt6-qpa-plugins' "$root/depends" || fail "Depends lacks the Qt platform plugins: $(field Depends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libxcb1; do
    grep -qE "^$library( |\$)" "$root/depends" || fail "Depends lacks $library: $(field Depends)"
done

dpkg-deb -x "$deb" "$root/tree"
share="$root/tree/usr/share"
desktop=$(cd "$share/applications" && ls)
id=${desktop%.desktop}
[ -f "$share/metainfo/$id.metainfo.xml" ] || fail "no metainfo named after $id"
grep -qF "<id>$id</id>" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch $desktop"
grep -qx "Icon=$id" "$share/applications/$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=buoyancy-drill" "$share/applications/$desktop" || fail "the desktop entry does not run buoyancy-drill"
# One main category, so that every desktop lists the drill once, under Education.
grep -qx "Categories=Education;Physics;" "$share/applications/$desktop" ||
    fail "the desktop entry's categories are $(grep '^Categories=' "$share/applications/$desktop")"
grep -qF "project_license>MIT<" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo's licence is not MIT"
grep -qx "License: MIT" "$share/doc/buoyancy-drill/copyright" || fail "the copyright file's licence is not MIT"

newest_release=$(grep -o '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | head -n1)
[ "$newest_release" = "<release version=\"$version\"" ] || fail "the metainfo's newest release is $newest_release"
zcat "$share/doc/buoyancy-drill/changelog.gz" | head -n1 | grep -qF "buoyancy-drill ($version) " ||
    fail "the changelog's newest entry is not $version"
zcat "$share/man/man1/buoyancy-drill.1.gz" | grep -q "^\.TH .*\"buoyancy-drill $version\"" ||
    fail "the manual page is not for version $version"
echo "package: $(wc -l <"$root/listing") files, id $id, version $version, depends on: $(field Depends)"
