#!/usr/bin/env bash
# A tray host that comes after the calendar, as at login when autostart entries
# and the desktop's shell start together: a StatusNotifierItem host (a stand-in
# watcher on a private session bus) gets the icon, with its menu, once it is up,
# and again after it restarted, also when it takes seconds to answer as it comes up;
# an XEmbed tray (tint2) started later docks it.
# Usage: test_tray_host_later.sh <path of the zorvell executable> <path of SniWatcher>
source "$(dirname "$0")/session.sh"
WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")
sni_watcher=$2

start_process dbus-daemon --session --nofork --print-address=1 >"$TEST_DIR/bus" 2>"$TEST_DIR/bus.log"
WAIT_SECONDS=30 wait_until grep -q '^unix:' "$TEST_DIR/bus" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")

start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"
# Past the moment the icon would be made with a host there.
sleep 2

# Starts the stand-in watcher (busy for $2 seconds at start when given) and waits for
# the icon to register with it.
start_watcher()
{
    : >"$TEST_DIR/items"
    start_process "$sni_watcher" "$TEST_DIR/items" ${2:+"$2"}
    watcher_pid=$LAST_PID
    WAIT_SECONDS=30 wait_until grep -q . "$TEST_DIR/items" || fail "the icon did not register with $1"
    item=$(head -n1 "$TEST_DIR/items")
}
start_watcher "a host that came after the calendar"
menu_path=$(dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Menu |
    awk '/object path/ {gsub(/"/, "", $NF); print $NF}')
dbus-send --session --print-reply --dest="$item" "$menu_path" \
    com.canonical.dbusmenu.GetLayout int32:0 int32:-1 array:string: | grep -q '"_Close Zorvell"' ||
    fail "the late StatusNotifierItem has no menu at '$menu_path'"
pass "a StatusNotifierItem host that came later got the icon ($item) with its menu"

kill "$watcher_pid"
wait "$watcher_pid" 2>/dev/null || true
start_watcher "the restarted host"
pass "the restarted host got the icon again ($item)"

kill "$pid"
wait_for_exit "$pid" || fail "the calendar did not end"

# A watcher that takes seconds to answer as it comes up, as kded5 at the start of a
# Plasma session: the icon still registers once it answers.
kill "$watcher_pid"
wait "$watcher_pid" 2>/dev/null || true
start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"
sleep 2
start_watcher "a host busy for 5 s as it came up" 5
pass "a host busy for 5 s as it came up got the icon ($item)"
kill "$pid"
wait_for_exit "$pid" || fail "the calendar did not end"

# Without a session bus, an XEmbed tray that starts later docks the icon.
DBUS_SESSION_BUS_ADDRESS="disabled:" start_process "$app"
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"
sleep 2
start_process tint2 >"$TEST_DIR/tint2.log" 2>&1
WAIT_SECONDS=60 wait_until tray_ready || fail "tint2 did not provide a tray"
icon_in_tray()
{
    xdotool search --onlyvisible --class '^Zorvell$' >/dev/null 2>&1
}
WAIT_SECONDS=30 wait_until icon_in_tray || fail "the icon did not dock in the tray that came later"
pass "an XEmbed tray that came later docked the icon"
