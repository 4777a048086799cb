# Installs the Debian packages named as arguments that are not installed yet:
# as root directly, otherwise through sudo. A first argument
# --no-install-recommends leaves out the packages they only recommend.
# Sourced by the other scripts.
ensure_packages() {
    local missing=() package options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options+=("$1")
        shift
    fi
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
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" "${missing[@]}"
}

# What building the program needs: the compiler, CMake and Qt 6 Widgets. The
# display check links libxcb; the icons are rendered from SVG.
build_packages=(g++ make cmake qt6-base-dev libxcb1-dev librsvg2-bin)
# What running it here needs: a Japanese font, and Qt's own texts in Japanese
# under a Japanese locale.
run_packages=(fonts-ipafont-gothic qt6-translations-l10n)
# What turning the build into a .deb needs: cpack's dpkg-shlibdeps and file,
# Debian's build flags (dpkg-buildflags), and git for the last commit's time.
deb_packages=(dpkg-dev file git)

# What checking the Debian package needs: the desktop-entry and AppStream
# validators, lintian and xprop (and hardening-check, from devscripts).
package_check_packages=(desktop-file-utils appstream lintian x11-utils)

# Configures once, then builds what changed.
build_project() {
    local root=$1
    if [ ! -f "$root/build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$root/build" -j"$(nproc)"
}
