#!/bin/bash
# The keyboard's way in: zorvell --focus starts the calendar focused when none
# runs, and gives a running one the keyboard focus back from another program; the
# window manager's "show desktop" key is another way. Enter then opens the focused
# day's note, visible and focused; the typed text is saved, and the focus comes
# back to the calendar after the editor, the menu and Preferences.
# Usage: test_focus.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
# No file beside the program, so the notes live in the configuration folder.
notes="$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.xml"

calendar_has_focus()
{
    wait_until window_has_focus "$main" || fail "$1"
}
# Opens the focused day's note with Enter, types Text and saves it with Ctrl+Enter.
write_note()
{
    xdotool key Return
    editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
    wait_until window_has_focus "$editor" || fail "the editor opened without the keyboard"
    xdotool type --delay 20 "$1"
    xdotool key ctrl+Return
    wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
}

# A second start with --focus, which hands the command to the running copy and ends.
send_focus()
{
    start_process "$app" --focus
    wait_for_exit "$LAST_PID" || fail "the second zorvell --focus did not end"
    [ "$EXIT_CODE" = 0 ] || fail "the second zorvell --focus ended with $EXIT_CODE"
    calendar_has_focus "zorvell --focus did not give the running calendar the keyboard"
}

# With no copy running, --focus starts one and focuses it.
start_process "$app" --focus
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
calendar_has_focus "zorvell --focus started a calendar without the keyboard focus"
pass "zorvell --focus with no copy running started the calendar focused"

write_note "after the first focus"
read -r year month day < <(date '+%Y %-m %-d')
wait_until test "$(note_of "$year" "$month" "$day")" = "after the first focus" ||
    fail "today's note reads '$(note_of "$year" "$month" "$day")'"
calendar_has_focus "the focus did not come back to the calendar after the editor"
pass "Enter, typing and Ctrl+Enter saved today's note, and the focus came back"

# Another program takes the keyboard; --focus from a second start brings it back.
start_process xmessage -name other-program "another program"
other=$(wait_for_window --classname '^other-program$') || fail "the other program did not appear"
activate_window "$other" || true
wait_until window_has_focus "$other" || fail "the other program did not take the keyboard"
send_focus
pass "zorvell --focus took the keyboard back from another program"

xdotool key Right
write_note "the next day"
read -r year month day < <(date -d '+1 day' '+%Y %-m %-d')
wait_until test "$(note_of "$year" "$month" "$day")" = "the next day" ||
    fail "tomorrow's note reads '$(note_of "$year" "$month" "$day")'"
pass "Right, Enter and typing wrote the next day's note"

# An editor left for another program saves and closes, and leaves the focus there.
xdotool key Return
editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
wait_until window_has_focus "$editor" || fail "the editor opened without the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 "left for another program"
activate_window "$other" || true
wait_until gone "$editor" || fail "the editor stayed open when another program took the keyboard"
wait_until test "$(note_of "$year" "$month" "$day")" = "left for another program" ||
    fail "the note left for another program reads '$(note_of "$year" "$month" "$day")'"
sleep 1
window_has_focus "$other" || fail "the calendar took the keyboard back from the other program"
pass "an editor left for another program saved, and the focus stayed with that program"
send_focus

# The menu key's menu, and Preferences opened from it, give the focus back.
calendar_has_focus "the focus did not come back after the second note"
xdotool key shift+F10
sleep 0.5
xdotool key Escape
calendar_has_focus "the focus did not come back after the menu"
xdotool key shift+F10
sleep 0.5
xdotool key p
prefs=$(wait_for_title Preferences) || fail "P in the menu opened no Preferences"
wait_until window_has_focus "$prefs" || fail "Preferences opened without the keyboard"
xdotool key Escape
wait_until gone "$prefs" || fail "Escape did not close Preferences"
calendar_has_focus "the focus did not come back after Preferences"
pass "the focus came back to the calendar after the menu and after Preferences"

# Openbox's Super+D shows the desktop and focuses the calendar; the editor Enter
# opens there must be shown and take the keyboard, not wait unmapped.
activate_window "$other" || true
wait_until window_has_focus "$other" || fail "the other program did not take the keyboard back"
xdotool key super+d
wait_until test "$(xprop -root _NET_SHOWING_DESKTOP | awk '{print $3}')" = 1 ||
    fail "Super+D did not show the desktop"
calendar_has_focus "showing the desktop did not focus the calendar"
xdotool key Left Left
write_note "over the shown desktop"
read -r year month day < <(date -d '-1 day' '+%Y %-m %-d')
wait_until test "$(note_of "$year" "$month" "$day")" = "over the shown desktop" ||
    fail "yesterday's note reads '$(note_of "$year" "$month" "$day")'"
pass "with the desktop shown, Enter opened the editor visible and focused, and it saved"
