# Sourced after xvfb_session.sh by the shell tests that read the program's
# boxes back as a screen reader does: starts a D-Bus session of the test's own,
# whose accessibility bus keeps its socket in the test's runtime directory, and
# offers starting the program on that bus and reading a box over AT-SPI.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r dbus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
trap 'kill "$dbus_pid" 2>/dev/null || true; cleanup' EXIT
accessible_window=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/accessible_window.py

# Brings up the accessibility bus and its registry, so that the program finds
# them when it starts; then starts it as start_program does.
start_accessible_program() {
    /usr/bin/python3 "$accessible_window" registry
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
}

# Waits until the program's text box at client place x, y holds exactly the
# text given; fails with what it holds if it never does.
expect_box() {
    /usr/bin/python3 "$accessible_window" box "$app_pid" "$@" || exit 1
}
