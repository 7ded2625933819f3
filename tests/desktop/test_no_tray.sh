#!/usr/bin/env bash
# A desktop with no tray host (openbox alone): a right press on the calendar's
# month name opens the tray menu, right presses elsewhere do not; Preferences and
# About open from it and, like every window of the program, stay out of the
# taskbar; Close Zorvell ends the program.
# Usage: test_no_tray.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")
start_process "$app"
pid=$LAST_PID
main=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
# Wait for the first placement (top right of the work area).
WAIT_SECONDS=20 wait_until bash -c "[ \$(xwininfo -id $main | awk '/Absolute upper-left X/ {print \$4}') -gt 400 ]" ||
    fail "the calendar was not placed"
read -r x y w h < <(window_geometry "$main")

# Menus and dialogs are windows of the class "Zorvell"; without a tray there is
# no icon window among them.
windows_of_class_zorvell()
{
    xdotool search --onlyvisible --class '^Zorvell$' 2>/dev/null || true
}
menu_open()
{
    [ "$(windows_of_class_zorvell | wc -l)" -ge 1 ]
}
skips_taskbar()
{
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR
}
[ "$(windows_of_class_zorvell | wc -l)" = 0 ] || fail "a window of class Zorvell is open at start"
skips_taskbar "$main" || fail "the calendar has a taskbar entry"

# The month buttons sit at the ends of the caption row; the weekday names below it.
right_press_opens_nothing()
{
    xdotool mousemove "$1" "$2" mousedown 3
    sleep 1
    menu_open && fail "a right press on $3 opened a menu"
    xdotool mouseup 3
}
right_press_opens_nothing $((x + 18)) $((y + 15)) "the previous-month button"
right_press_opens_nothing $((x + w - 18)) $((y + 15)) "the next-month button"
pass "right presses on the month buttons open no menu"

# On a busy machine a press right after a dialog closed was seen to get lost (twice in
# many runs, not yet explained); a second press then opens the menu as for a user.
open_caption_menu()
{
    local attempt
    for attempt in 1 2; do
        xdotool mousemove $((x + w / 2)) $((y + 14)) mousedown 3
        WAIT_SECONDS=10 wait_until menu_open && break
        xdotool mouseup 3
        [ "$attempt" = 1 ] || fail "two right presses on the month name opened no menu"
        echo "note: a right press on the month name opened no menu; pressing again"
    done
    xdotool mouseup 3
}
open_caption_menu
menu=$(windows_of_class_zorvell | head -n1)
read -r mx my mw mh < <(window_geometry "$menu")
[ "$mh" -gt 40 ] || fail "the caption menu is only $mh pixels high"
pass "a right press on the month name opened the menu (${mw}x$mh at $mx,$my)"

# Preferences is the first item.
xdotool key Down key Return
prefs=$(wait_for_window --name '^Preferences$') || fail "Preferences did not open from the caption menu"
WAIT_SECONDS=10 wait_until skips_taskbar "$prefs" || fail "Preferences has a taskbar entry"
press_in_window "$prefs" Escape
wait_until bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "Preferences did not close"
pass "Preferences opened from the caption menu, without a taskbar entry"

open_caption_menu
xdotool key Down key Down key Return
about=$(wait_for_window --name '^About Zorvell$') || fail "About did not open from the caption menu"
WAIT_SECONDS=10 wait_until skips_taskbar "$about" || fail "the About box has a taskbar entry"
press_in_window "$about" Escape
wait_until bash -c "! xdotool search --onlyvisible --name '^About Zorvell\$'" || fail "About did not close"
pass "About opened from the caption menu, without a taskbar entry"

# A second start's message box stays out of the taskbar too.
start_process "$app"
second=$LAST_PID
box=$(wait_for_window --name '^Information$') || fail "a second start showed no information box"
WAIT_SECONDS=10 wait_until skips_taskbar "$box" || fail "the information box has a taskbar entry"
press_in_window "$box" Return
wait_for_exit "$second" || fail "the second start did not end"
pass "the \"already running\" box has no taskbar entry"

# Close Zorvell is the last item.
open_caption_menu
xdotool key Up key Return
wait_for_exit "$pid" || fail "Close Zorvell in the caption menu did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "the program ended with code $EXIT_CODE"
pass "Close Zorvell in the caption menu ended the program with 0"
