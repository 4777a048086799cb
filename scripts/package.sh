#!/usr/bin/env bash
# Builds the Debian package for classroom machines and prints its path:
#   scripts/package.sh        builds in build-package/
#   scripts/package.sh DIR    builds in DIR
# It installs only what building the program and its package needs, and
# builds the program alone (no tests), optimised and hardened with Debian's
# own build flags. Every date in the package is the last commit's, so the same
# commit gives the same bytes in any folder. The build's messages go to
# standard error; standard output is the .deb's path alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

ensure_packages "${build_packages[@]}" "${deb_packages[@]}" >&2
# cpack gives the package's folders and the .deb's own members the modes
# that the umask leaves: these are Debian's, whatever the builder's umask.
umask 022

build=${1:-$root/build-package}
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) || {
        echo "scripts/package.sh: $root is not a git checkout; set SOURCE_DATE_EPOCH to the sources' time" >&2
        exit 1
    }
fi
# Read by rcc for the resources' file times and by cpack for the package's.
export SOURCE_DATE_EPOCH

# Fortify, stack protector, PIE, relro and immediate binding. No -g: the
# program is stripped anyway, and debug information would record how deep
# the build folder lies below the sources (moc's includes), which changes the
# program's build id. dpkg-buildflags maps the folder it runs in to "." in
# what the compiler records; the build folder is mapped too, after it (the
# last map that matches wins), so its name and place leave no trace.
flag() {
    (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1")
}
cxx_flags="$(flag CPPFLAGS) $(flag CXXFLAGS) -ffile-prefix-map=$build=."

# Configured every time, so that a changed flag reaches the build.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE \
    "-DCMAKE_CXX_FLAGS=$cxx_flags" "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" >&2
# rcc writes the time into the program's resources, and make does not run it
# again when only the time has changed: a build at another time starts clean.
stamp="$build/source-date-epoch"
if [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    cmake --build "$build" --target clean >&2
fi
cmake --build "$build" -j"$(nproc)" >&2
echo "$SOURCE_DATE_EPOCH" >"$stamp"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build" | tee "$build/cpack.log" >&2

deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$build/cpack.log")
[ -f "$deb" ] || { echo "scripts/package.sh: cpack made no .deb (see $build/cpack.log)" >&2; exit 1; }
echo "$deb"
