#!/usr/bin/env bash
# Builds the program and runs every test; ends with CTest's summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

# The end-to-end tests start the real program on a virtual X server, click it
# with xdotool and read it through the accessibility bus (AT-SPI, from Python)
# and its pixels (python3-xlib), one of them under the openbox window manager;
# the benchmarks need Google Benchmark; the fuzzers need clang and its runtimes.
ensure_packages "${build_packages[@]}" "${run_packages[@]}" "${deb_packages[@]}" "${package_check_packages[@]}" \
    xvfb xauth xdotool libbenchmark-dev \
    openbox dbus-daemon at-spi2-core python3-pyatspi python3-xlib clang-14 libclang-rt-14-dev
# hardening-check, without the packaging tools that devscripts recommends.
ensure_packages --no-install-recommends devscripts
# The web edition: emscripten builds it and its tests drive Debian's chromium
# from node (a NodeSource nodejs brings its own npm, Debian's comes apart).
ensure_packages emscripten chromium
command -v npm >/dev/null || ensure_packages nodejs npm
# The page's play tests run in Gecko and WebKit too: Debian's firefox-esr and
# WebKitGTK's WebDriver (its MiniBrowser runs on Xvfb). Where one of them
# cannot be installed, its tests are skipped, and say why.
uninstallable=()
for package in firefox-esr webkit2gtk-driver; do
    if ! ensure_packages "$package"; then
        echo "warning: $package could not be installed; the web page's tests in its engine will be skipped" >&2
        uninstallable+=("$package")
    fi
done
export WEB_ENGINES_UNINSTALLABLE="${uninstallable[*]}"
npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
# The accessibility test switches Qt's accessibility on through its platform
# headers; another reads the real program over a D-Bus session's accessibility
# bus with pyatspi; the font tests use Noto CJK, Droid Sans Fallback and, for
# a machine without Japanese fonts, DejaVu.
ensure_packages qt6-base-private-dev dbus-daemon at-spi2-core python3-pyatspi fonts-noto-cjk fonts-droid-fallback fonts-dejavu-core
build_project "$root"
# Among the tests, package_build makes the .deb with scripts/package.sh, as a
# teacher does, and package_reproducible makes it once more to compare.
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# any report ends its test with a failure. Leaks inside system libraries are
# suppressed. The web edition's test is left out: it compiles the core to
# WebAssembly, which these sanitizers do not reach, and has run above; so are
# the package's, which build and check the Release package, not this build.
if [ ! -f "$root/build-asan/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE
fi
cmake --build "$root/build-asan" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/leaks.supp:print_suppressions=0" \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)" --exclude-regex '^(web_front_end|package_.*)$'

# A short run of each fuzzer, starting from its seeds, the three side by side;
# README.md tells how to run them longer.
if [ ! -f "$root/build-fuzz/CMakeCache.txt" ]; then
    CXX=clang++-14 cmake -S "$root/fuzz" -B "$root/build-fuzz"
fi
cmake --build "$root/build-fuzz" -j"$(nproc)"
ctest --test-dir "$root/build-fuzz" --verbose -j3
