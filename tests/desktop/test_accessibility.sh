#!/bin/bash
# What a screen reader sees of Zorvell, read through AT-SPI on a private bus:
# the calendar is a table of 42 named days whose description is the day's note,
# the month buttons press, every Preferences control has a name of its own, and
# a list changed with an arrow key tells its new item.
# Usage: test_accessibility.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
source "$(dirname "$0")/accessibility_bus.sh"
tree="$(dirname "$0")/accessible_tree.py"

desktop_start
app=$(install_zorvell "$1")
start_accessibility_bus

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
