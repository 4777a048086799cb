# Installs the Debian packages named as arguments that are not installed yet:
# as root directly, otherwise through sudo. Sourced by the other scripts.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# What building the program needs: the compiler, CMake, Qt 6 Widgets and a Japanese font.
build_packages=(g++ make cmake qt6-base-dev fonts-ipafont-gothic)
# The display check links libxcb; the icons are rendered from SVG.
build_packages+=(libxcb1-dev librsvg2-bin)
# Qt's own texts in Japanese under a Japanese locale.
build_packages+=(qt6-translations-l10n)

# What building and checking the Debian package needs: cpack's dpkg-shlibdeps
# and file, the desktop-entry and AppStream validators, lintian, and xprop.
package_check_packages=(dpkg-dev file desktop-file-utils appstream lintian x11-utils)

# Configures once, then builds what changed.
build_project() {
    local root=$1
    if [ ! -f "$root/build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$root/build" -j"$(nproc)"
}
