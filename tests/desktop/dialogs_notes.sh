#!/bin/bash
# The note editor on a real desktop: a click on a day opens it below the
# calendar; typed lines are saved when the editor loses the activation, Escape
# discards, and a cleared note is removed. Usage: dialogs_notes.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
# No file beside the program, so the notes live in the configuration folder.
notes="$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.xml"
start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
read -r mx my mw mh < <(window_geometry "$main")

# A day in the middle of the grid, whatever its date.
day_x=$((mx + mw / 2))
day_y=$((my + mh * 62 / 100))

xdotool mousemove "$day_x" "$day_y" click 1
editor=$(wait_for_other_window "$main") || fail "no editor opened on a day click"
read -r ex ey ew eh < <(window_geometry "$editor")
[ "$ex $ey $ew $eh" = "$mx $((my + mh)) $mw $mh" ] ||
    fail "editor at $ex $ey $ew $eh, expected right below the calendar ($mx $my $mw $mh)"
pass "the editor opened right below the calendar"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
screenshot "$TEST_DIR/editor.png"
keep_artefact "$TEST_DIR/editor.png" desktop-editor.png

xdotool type --delay 20 "first line"
xdotool key Return
xdotool type --delay 20 "second line"
click_desktop
wait_until gone "$editor" || fail "the editor stayed open after a click on the desktop"
wait_until grep -q "second line" "$notes" || fail "the note was not saved"
grep -qzP 'first line\r\nsecond line</Day>' "$notes" || fail "the note lines are not CR LF: $(cat -A "$notes")"
pass "two typed lines were saved with CR LF"

# The day now carries the note box in the note colour (default red).
screenshot "$TEST_DIR/noted.png"
has_colour_near "$TEST_DIR/noted.png" "$day_x" "$day_y" ff0000 ||
    fail "the day shows no red note box"
pass "the day shows the note box"

cp "$notes" "$TEST_DIR/before-escape.xml"
xdotool mousemove "$day_x" "$day_y" click 1
editor=$(wait_for_other_window "$main") || fail "no editor on the second click"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
xdotool type --delay 20 "discarded"
xdotool key Escape
wait_until gone "$editor" || fail "Escape did not close the editor"
sleep 0.5
cmp -s "$notes" "$TEST_DIR/before-escape.xml" || fail "Escape changed the notes file"
pass "Escape closed the editor and left the file as it was"

xdotool mousemove "$day_x" "$day_y" click 1
editor=$(wait_for_other_window "$main") || fail "no editor on the third click"
wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
xdotool key ctrl+a Delete
read -r ex ey ew eh < <(window_geometry "$editor")
# The close button sits at the right end of the bottom strip.
xdotool mousemove $((ex + ew - 10)) $((ey + eh - 10)) click 1
wait_until gone "$editor" || fail "the close button did not close the editor"
wait_until sh -c "! grep -q 'line' '$notes'" || fail "the cleared note is still in the file"
pass "clearing the text and closing removed the note"
