# A private session bus with the accessibility bus on it, for tests that read the
# program through AT-SPI as a screen reader does. Source after session.sh, then call
# start_accessibility_bus after desktop_start; programs started afterwards talk to it.

# The accessibility bus launcher starts a bus and a registry of its own; they
# are ended with it, by their process ids.
ACCESSIBILITY_LAUNCHER=""
adopt_descendants()
{
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null || true); do
        adopt_descendants "$child"
        STARTED_PIDS+=("$child")
    done
}
trap '[ -z "$ACCESSIBILITY_LAUNCHER" ] || adopt_descendants "$ACCESSIBILITY_LAUNCHER"; desktop_cleanup' EXIT

start_accessibility_bus()
{
    : >"$TEST_DIR/bus"
    start_process dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$TEST_DIR/bus" \
        2>"$TEST_DIR/dbus.log"
    wait_until grep -q . "$TEST_DIR/bus" || fail "the private session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
    start_process /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$TEST_DIR/at-spi.log"
    ACCESSIBILITY_LAUNCHER=$LAST_PID
    wait_until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
