#!/bin/bash
# The key of the settings gives the running calendar the keyboard from another program,
# with Num Lock or Caps Lock on too; Enter then opens the focused day's note, visible
# and focused. A key another program holds is told in Preferences, and the calendar
# leaves it to that program.
# Usage: test_focus_shortcut.sh <zorvell> <KeyGrabber>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
source "$(dirname "$0")/accessibility_bus.sh"
tree="$(dirname "$0")/accessible_tree.py"
grabber=$2

desktop_start
app=$(install_zorvell "$1")
folder=$(dirname "$app")
notes="$folder/ZorvellEvents.xml"
start_accessibility_bus
settings_with_shortcut()
{
    printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <FocusShortcut>%s</FocusShortcut>\r\n  </Zorvell>\r\n</Settings>\r\n' \
        "$1" >"$folder/Zorvell.xml"
}
settings_with_shortcut Ctrl+Alt+Z

calendar_has_focus()
{
    wait_until window_has_focus "$main" || fail "$1"
}
other_program_has_focus()
{
    activate_window "$other" || true
    wait_until window_has_focus "$other" || fail "the other program did not take the keyboard"
}
lock_is() # name on|off
{
    xset q | grep -q "$1:  *$2"
}

start_process "$app" 2>"$TEST_DIR/zorvell.log"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
start_process xmessage -name other-program "another program"
other=$(wait_for_window --classname '^other-program$') || fail "the other program did not appear"
other_program_has_focus

xdotool key ctrl+alt+z
calendar_has_focus "Ctrl+Alt+Z did not give the calendar the keyboard"
xdotool key Return
editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
wait_until window_has_focus "$editor" || fail "the editor opened without the keyboard"
xdotool type --delay 20 "by the shortcut"
xdotool key ctrl+Return
wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
read -r year month day < <(date '+%Y %-m %-d')
wait_until test "$(note_of "$year" "$month" "$day")" = "by the shortcut" ||
    fail "today's note reads '$(note_of "$year" "$month" "$day")'"
pass "Ctrl+Alt+Z took the keyboard from another program, and Enter wrote today's note"

# The server matches a grab's modifiers exactly: the locks need grabs of their own.
for lock in Num_Lock Caps_Lock; do
    name=${lock/_/ }
    other_program_has_focus
    xdotool key "$lock"
    wait_until lock_is "$name" on || fail "$lock did not switch $name on"
    xdotool key ctrl+alt+z
    calendar_has_focus "Ctrl+Alt+Z with $name on did not give the calendar the keyboard"
    xdotool key "$lock"
    wait_until lock_is "$name" off || fail "$lock did not switch $name off"
done
pass "the shortcut works with Num Lock and with Caps Lock on"

# Another program holds Ctrl+Alt+G; the settings name it.
g=$(xmodmap -pke | awk '$4 == "g" && !found {print $2; found = 1}')
start_process "$grabber" "$g" $((4 | 8)) >"$TEST_DIR/grabber.log"
wait_until grep -qx grabbed "$TEST_DIR/grabber.log" || fail "the other program could not grab Ctrl+Alt+G"
settings_with_shortcut Ctrl+Alt+G
start_process "$app" --preferences
prefs=$(wait_for_title Preferences) || fail "zorvell --preferences opened no Preferences"
/usr/bin/python3 "$tree" text "Another program already uses Ctrl+Alt+G: choose another key." ||
    fail "Preferences did not tell that another program holds Ctrl+Alt+G"
pass "Preferences tells that another program holds the key"

press_in_window "$prefs" alt+o
wait_until gone "$prefs" || fail "Alt+O did not close Preferences"
wait_until grep -q "Ctrl+Alt+G that gives the calendar the focus is taken" "$TEST_DIR/zorvell.log" ||
    fail "the calendar did not report the key taken: $(cat "$TEST_DIR/zorvell.log")"
grep -q "<FocusShortcut>Ctrl+Alt+G</FocusShortcut>" "$folder/Zorvell.xml" ||
    fail "OK did not keep the key: $(cat "$folder/Zorvell.xml")"
# The calendar let go of Ctrl+Alt+Z, and Ctrl+Alt+G stays the other program's.
other_program_has_focus
xdotool key ctrl+alt+g
wait_until test "$(grep -c pressed "$TEST_DIR/grabber.log")" -ge 1 ||
    fail "Ctrl+Alt+G did not reach the program holding it"
xdotool key ctrl+alt+z
sleep 1
window_has_focus "$other" || fail "a key the calendar let go of still brought it the keyboard"
pass "the key taken stays the other program's, and the old one is let go"
