#!/bin/bash
# Today's alert at start, Preferences from the tray and the About box on a real
# desktop. Usage: dialogs_prefs.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
folder=$(dirname "$app")
printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <ShowEventAlerts>Yes</ShowEventAlerts>\r\n  </Zorvell>\r\n</Settings>\r\n' \
    >"$folder/Zorvell.xml"
printf '<Events>\r\n  <Year value="%d">\r\n    <Month value="%d">\r\n      <Day value="%d">Dentist at ten\r\nBring the card</Day>\r\n    </Month>\r\n  </Year>\r\n</Events>\r\n' \
    "$(date +%Y)" "$(date +%-m)" "$(date +%-d)" >"$folder/ZorvellEvents.xml"

start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
alert=$(wait_for_other_window "$main") || fail "no alert for today's note"
[ "$(xdotool getwindowname "$alert")" = Zorvell ] || fail "the alert is titled $(xdotool getwindowname "$alert")"
sleep 0.5
screenshot "$TEST_DIR/alert.png"
keep_artefact "$TEST_DIR/alert.png" desktop-alert.png
press_in_window "$alert" Return
wait_until gone "$alert" || fail "Enter did not close the alert"
pass "today's note was shown in the alert at start and Enter closed it"

screenshot "$TEST_DIR/calendar-before.png"
read -r mx my mw mh < <(window_geometry "$main")
convert "$TEST_DIR/calendar-before.png" -crop "${mw}x${mh}+${mx}+${my}" "$TEST_DIR/cal-before.png"

icon=$(wait_for_tray_icon) || fail "no tray icon"
read -r ix iy < <(window_centre "$icon")
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
prefs=$(wait_for_title Preferences) || fail "a double click on the tray icon did not open Preferences"
wait_until window_has_focus "$prefs" || activate_window "$prefs" || true
sleep 0.5
screenshot "$TEST_DIR/prefs.png"
keep_artefact "$TEST_DIR/prefs.png" desktop-prefs.png
# The label's mnemonic leads to the first day of the week, Down picks the next day.
xdotool key alt+f Down
sleep 0.3
xdotool key Return
wait_until gone "$prefs" || fail "Enter did not close Preferences with OK"
wait_until grep -q '<FirstDayOfWeek>2</FirstDayOfWeek>' "$folder/Zorvell.xml" ||
    fail "Zorvell.xml does not hold the new first day: $(cat "$folder/Zorvell.xml")"
pass "OK saved the first day of the week"
sleep 0.5
screenshot "$TEST_DIR/calendar-after.png"
convert "$TEST_DIR/calendar-after.png" -crop "${mw}x${mh}+${mx}+${my}" "$TEST_DIR/cal-after.png"
keep_artefact "$TEST_DIR/cal-after.png" desktop-calendar-tuesday-first.png
[ "$(compare -metric AE "$TEST_DIR/cal-before.png" "$TEST_DIR/cal-after.png" null: 2>&1 || true)" != 0 ] ||
    fail "the calendar looks the same after the change"
pass "the calendar was redrawn with the new first day"

xdotool mousemove "$ix" "$iy" click 3
sleep 0.5
xdotool key Down Down Return
about=$(wait_for_title "About Zorvell") || fail "the tray menu's About... did not open the About box"
sleep 0.5
screenshot "$TEST_DIR/about.png"
keep_artefact "$TEST_DIR/about.png" desktop-about.png
read -r ax ay aw ah < <(window_geometry "$about")
[ "$aw" -ge 215 ] && [ "$ah" -ge 215 ] || fail "the About box is only ${aw}x${ah}"
press_in_window "$about" Return
wait_until gone "$about" || fail "Enter did not close the About box"
pass "About opened from the tray menu and closed with Enter"
