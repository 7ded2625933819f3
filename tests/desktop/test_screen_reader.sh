#!/bin/bash
# What a screen reader is told on the keyboard's way through the calendar, read as
# AT-SPI events on a private bus, step by step: zorvell --focus tells the focused
# day with its note (after the table's own focus, so it is what is spoken), the
# arrows move among the days, Enter opens the editor named by its day, Ctrl+Enter
# saves and gives the focus back to the day, now read with its note, and a month
# button tells the new month and its day.
# Usage: test_screen_reader.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
source "$(dirname "$0")/accessibility_bus.sh"
listener="$(dirname "$0")/screen_reader_events.py"

desktop_start
app=$(install_zorvell "$1")
start_accessibility_bus

events="$TEST_DIR/events.jsonl"
: >"$events"
start_process /usr/bin/python3 "$listener" record "$events" "$TEST_DIR/listening"
wait_until test -e "$TEST_DIR/listening" || fail "the event listener did not start"

FROM=0
# Presses the keys of a step; what follows is checked against the events after them.
step()
{
    FROM=$(wc -l <"$events")
    xdotool key --delay 100 "$@"
}
# The last focus the screen reader was told of, with the fields it must have.
told_focus()
{
    /usr/bin/python3 "$listener" expect "$events" "$FROM" type=object:state-changed:focused detail=1 "$@"
}

start_process "$app" --focus
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
wait_until window_has_focus "$main" || fail "zorvell --focus left the calendar without the keyboard"
{ read -r today && read -r tomorrow; } < <(/usr/bin/python3 "$listener" days) ||
    fail "the calendar's days"

told_focus role="table cell" name="$today" text="$today: no note" >/dev/null ||
    fail "zorvell --focus did not tell today's cell last"
pass "zorvell --focus: '$today: no note' told after the table"

step Right
told_focus role="table cell" name="$tomorrow" text="$tomorrow: no note" >/dev/null ||
    fail "Right did not tell the next day"
step Left
told_focus role="table cell" name="$today" >/dev/null || fail "Left did not tell today again"
pass "Right and Left: each day told with its note"

step Return
editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
told_focus role=text name="$today" >/dev/null || fail "the editor's text is not named '$today'"
pass "Enter: the editor's text is named '$today'"

xdotool type --delay 20 "Dentist at ten"
step ctrl+Return
wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
told_focus role="table cell" name="$today" text="$today: Dentist at ten" \
    description="Dentist at ten" >/dev/null || fail "after saving, today was not told with its note"
pass "Ctrl+Enter: back on '$today: Dentist at ten'"

step Tab Tab
told_focus role="push button" name="Next month" >/dev/null || fail "Tab Tab did not reach Next month"
step Return
told=$(told_focus role="push button" name="Next month" description=".+: no note") ||
    fail "Next month told no new focus with the month"
month=$(/usr/bin/python3 "$listener" caption)
[[ $told == "$month, "*": no note" ]] || fail "Next month told '$told', not the month '$month' and its day"
pass "Next month: '$told'"
