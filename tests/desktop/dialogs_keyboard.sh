#!/bin/bash
# Zorvell with the keyboard alone: with the calendar focused, Enter opens
# today's note, Tab reaches the close button and Enter there saves; the arrow
# keys move to another day; the menu key opens the menu, whose P opens
# Preferences, and Escape closes it. Usage: dialogs_keyboard.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
# No file beside the program, so the notes live in the configuration folder.
notes="$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.xml"
start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"

# No mouse from here on: the window manager's focus stands in for the user's
# way to the desktop, as a keyboard shortcut would give it.
focus_calendar()
{
    xdotool windowfocus "$main"
    wait_until window_has_focus "$main" || fail "the calendar did not take the keyboard"
}

focus_calendar
xdotool key Return
editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
xdotool type --delay 20 "typed without a mouse"
xdotool key Tab Return
wait_until gone "$editor" || fail "Tab, Enter did not close the editor"
read -r year month day < <(date '+%Y %-m %-d')
wait_until test -f "$notes" || fail "no notes file was written"
[ "$(note_of "$year" "$month" "$day")" = "typed without a mouse" ] ||
    fail "today's note reads '$(note_of "$year" "$month" "$day")': $(cat "$notes")"
pass "Enter, typing, Tab, Enter saved today's note"

focus_calendar
xdotool key Down Return
editor=$(wait_for_other_window "$main") || fail "Down, Enter opened no editor"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
xdotool type --delay 20 "next week"
xdotool key ctrl+Return
wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
read -r year month day < <(date -d '+7 days' '+%Y %-m %-d')
wait_until test "$(note_of "$year" "$month" "$day")" = "next week" ||
    fail "the day a week on reads '$(note_of "$year" "$month" "$day")'"
pass "Down moved a week on and Ctrl+Enter saved that day's note"

focus_calendar
xdotool key Menu
sleep 0.5
xdotool key p
prefs=$(wait_for_title Preferences) || fail "the menu key and P did not open Preferences"
wait_until window_has_focus "$prefs" || fail "Preferences did not take the keyboard"
xdotool key Escape
wait_until gone "$prefs" || fail "Escape did not close Preferences"
pass "the menu key opened the menu, P opened Preferences and Escape closed it"
