#!/usr/bin/env bash
# The tray icon: a single left click does nothing, a double click opens
# Preferences, a right press opens the menu (Preferences, About..., Close
# Zorvell) at the pointer; Close Zorvell ends the program and takes the icon
# out of the tray.
# Usage: test_tray.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/xembed_tray.sh"
desktop_start
app=$(install_zorvell "$1")
start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"

find_tray_icon || fail "no icon in the tray"
pass "icon in the tray at $ix,$iy (${iw}x$ih)"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
sleep 1
[ "$(windows_of_class_zorvell | wc -l)" = 1 ] || fail "a single left click opened something"
xdotool search --onlyvisible --name '^Preferences$' >/dev/null 2>&1 && fail "a single click opened Preferences"
xdotool click --repeat 2 --delay 80 1
prefs=$(wait_for_window --name '^Preferences$') || fail "a double click opened no Preferences"
press_in_window "$prefs" Escape
wait_until bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "Preferences did not close"
pass "a single click does nothing, a double click opens Preferences"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) mousedown 3
menu_open()
{
    [ "$(windows_of_class_zorvell | wc -l)" -ge 2 ]
}
wait_until menu_open || fail "a right press on the icon opened no menu"
menu=$(windows_of_class_zorvell | grep -vx "$icon" | head -n1)
read -r mx my mw mh < <(window_geometry "$menu")
[ "$mh" -gt 40 ] || fail "the menu is only $mh pixels high"
screenshot "$TEST_DIR/menu.png"
pass "a right press opened the menu (${mw}x$mh at $mx,$my) while the button is still down"
xdotool mouseup 3

# The last item is Close Zorvell.
xdotool key Up key Return
wait_for_exit "$pid" || fail "Close Zorvell did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "the program ended with code $EXIT_CODE"
icon_in_tray && fail "the icon stayed in the tray"
pass "Close Zorvell ended the program with 0 and the icon left the tray"
