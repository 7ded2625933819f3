#!/bin/bash
# What a screen reader sees of Zorvell, read through AT-SPI on a private bus:
# the calendar is a table of 42 named days whose description is the day's note,
# the month buttons press, every Preferences control has a name of its own, and
# a list changed with an arrow key tells its new item.
# Usage: test_accessibility.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
tree="$(dirname "$0")/accessible_tree.py"

# The accessibility bus launcher starts a bus and a registry of its own; they
# are ended with it, by their process ids.
LAUNCHER=""
adopt_descendants()
{
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null || true); do
        adopt_descendants "$child"
        STARTED_PIDS+=("$child")
    done
}
trap '[ -z "$LAUNCHER" ] || adopt_descendants "$LAUNCHER"; desktop_cleanup' EXIT

desktop_start
app=$(install_zorvell "$1")

: >"$TEST_DIR/bus"
start_process dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$TEST_DIR/bus" \
    2>"$TEST_DIR/dbus.log"
wait_until grep -q . "$TEST_DIR/bus" || fail "the private session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
start_process /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$TEST_DIR/at-spi.log"
LAUNCHER=$LAST_PID
wait_until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress ||
    fail "the accessibility bus did not start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"

read -r today_x today_y < <(/usr/bin/python3 "$tree" calendar) || fail "the calendar's table"
pass "the calendar is a table of 42 named days, today marked, without a note"

xdotool mousemove "$today_x" "$today_y" click 1
editor=$(wait_for_other_window "$main") || fail "no editor opened on today's cell"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
xdotool type --delay 20 "Read me aloud"
xdotool key ctrl+Return
wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
/usr/bin/python3 "$tree" note "Read me aloud" || fail "today's note"
pass "today's cell reads the note written through the cell's place on the screen"

/usr/bin/python3 "$tree" buttons || fail "the month buttons"
pass "the month buttons press forward and back"

# Preferences by the keyboard: the menu key on the calendar, then the menu's mnemonic.
xdotool windowfocus "$main"
wait_until window_has_focus "$main" || fail "the calendar did not take the keyboard"
xdotool key Menu
sleep 0.5
xdotool key p
wait_for_title Preferences >/dev/null || fail "the menu key and P did not open Preferences"
count=$(/usr/bin/python3 "$tree" preferences) || fail "the Preferences controls"
pass "all $count controls of Preferences have a name that is not their value"

# The list's value: Down on "First day of week" (Monday) tells the change, and the
# list reads the new day, as text, as its number and as its list's selected row.
xdotool key alt+f
day=$(/usr/bin/python3 "$tree" list "First day of week" Down) || fail "the first day list"
[ "$day" = "Tuesday 1 Tuesday" ] ||
    fail "after Down the first day list reads '$day', not 'Tuesday 1 Tuesday'"
pass "Down on a closed list tells the change, and the list reads the new item"
