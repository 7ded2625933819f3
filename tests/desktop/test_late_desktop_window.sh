#!/usr/bin/env bash
# A desktop window (a file manager's icon window) that maps after the calendar
# does not cover it: the calendar turns into an ordinary window kept below the
# others at once, still showing on top of that desktop window, and takes the
# desktop type again when the other one goes; also with a window manager that is
# slow to let go of it.
# Usage: test_late_desktop_window.sh <zorvell> <DesktopStandIn>
source "$(dirname "$0")/session.sh"
desktop_start

hsetroot -solid "#336699" >/dev/null
app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
window_type_is()
{
    xprop -id "$win" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_$1\$"
}
wait_until window_type_is DESKTOP || fail "the calendar did not take the desktop type"
read -r area_x area_y area_w _ < <(work_area)
placed()
{
    read -r x y w h < <(window_geometry "$win")
    [ "$y" = "$area_y" ] && [ $((x + w)) = $((area_x + area_w - 10)) ]
}
wait_until placed || fail "the calendar was not placed: $(window_geometry "$win")"
pass "alone on the desktop the calendar is the desktop window"

icons_colour="c08020"
start_process "$2" "$icons_colour"
icons_pid=$LAST_PID
wait_for_window --class '^DesktopStandIn$' >/dev/null || fail "the stand-in desktop window did not map"
calendar_in_view()
{
    placed || return 1
    window_type_is NORMAL || return 1
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW || return 1
    screenshot "$TEST_DIR/covered.png"
    read -r x y w h < <(window_geometry "$win")
    local icons
    # The day numbers and the calendar's wallpaper, not the icon window's colour.
    icons=$(convert "$TEST_DIR/covered.png" -crop "${w}x${h}+${x}+${y}" +repage -fill white \
        -opaque "#$icons_colour" -fill black +opaque white -format '%[fx:mean]' info:)
    awk -v s="$icons" 'BEGIN { exit !(s < 0.05) }'
}
WAIT_SECONDS=30 wait_until calendar_in_view ||
    fail "the calendar is covered or not kept below: $(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE), at $(window_geometry "$win")"
pass "a desktop window mapped later leaves the calendar in view, now kept below"

kill "$icons_pid"
WAIT_SECONDS=30 wait_until window_type_is DESKTOP ||
    fail "the calendar did not take the desktop type back: $(xprop -id "$win" _NET_WM_WINDOW_TYPE)"
WAIT_SECONDS=30 wait_until placed || fail "the calendar left its place: $(window_geometry "$win")"
pass "once that window is gone the calendar is the desktop window again"

# A slow window manager: held still while the desktop window comes, it lets go of the
# withdrawn calendar only after the calendar mapped itself again, erasing its states as
# it does; the calendar must still end up kept below.
kill -STOP "$WM_PID"
start_process "$2" "$icons_colour" --listed
icons_pid=$LAST_PID
WAIT_SECONDS=30 wait_until window_type_is NORMAL || {
    kill -CONT "$WM_PID"
    fail "the calendar did not give way while the window manager was held"
}
kill -CONT "$WM_PID"
WAIT_SECONDS=30 wait_until calendar_in_view ||
    fail "after a slow window manager the calendar is covered or not kept below: $(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE), at $(window_geometry "$win")"
pass "a window manager that lets go late still leaves the calendar kept below"
