#!/usr/bin/env bash
# "Show desktop" (_NET_SHOWING_DESKTOP) hides every window but the desktop ones:
# the calendar stays in view while the desktop is shown, as the desktop window it
# is alone on the desktop, and as the window kept below beside a file manager's
# desktop window; when the desktop is no longer shown, an ordinary window covers
# the calendar again and the calendar is a managed window kept below once more.
# Usage: test_show_desktop.sh <zorvell> <DesktopStandIn> <ShowDesktop>
source "$(dirname "$0")/session.sh"
desktop_start
stand_in=$2
show_desktop=$3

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
xdotool mousemove 10 $((area_y + 300))

# The calendar's part of the screen, and whether it shows the picture taken as
# reference (fewer than 2 % of its pixels differ).
calendar_picture()
{
    screenshot "$TEST_DIR/screen.png"
    convert "$TEST_DIR/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$1"
}
calendar_in_view()
{
    calendar_picture "$TEST_DIR/now.png"
    local differing
    differing=$(compare -metric AE -fuzz 10% "$TEST_DIR/reference.png" "$TEST_DIR/now.png" null: 2>&1 || true)
    [ "${differing%%[^0-9]*}" -lt $((w * h / 50)) ]
}
calendar_covered()
{
    ! calendar_in_view
}
showing_desktop_is()
{
    xprop -root _NET_SHOWING_DESKTOP | grep -q "= $1\$"
}
# openbox was seen to drop a request now and then; a user presses again.
show_desktop()
{
    local value=0 attempt
    [ "$1" = off ] || value=1
    for attempt in 1 2 3 4 5; do
        "$show_desktop" "$1"
        WAIT_SECONDS=3 wait_until showing_desktop_is "$value" && return 0
    done
    fail "the window manager did not turn show desktop $1"
}

calendar_picture "$TEST_DIR/reference.png"
# An ordinary window over the calendar, to be hidden while the desktop is shown.
start_process xmessage -geometry 600x400+$((x - 300))+0 "an ordinary window"
wait_for_window --class '^Xmessage$' >/dev/null || fail "no ordinary window"

check_show_desktop()
{
    local mode=$1
    WAIT_SECONDS=10 wait_until calendar_covered || fail "the ordinary window does not cover the calendar ($mode)"
    show_desktop on
    WAIT_SECONDS=10 wait_until calendar_in_view || {
        cp "$TEST_DIR/now.png" "${ZORVELL_TEST_ARTEFACTS:-$TEST_DIR}/show-desktop-$mode.png" 2>/dev/null || true
        fail "the calendar is not in view while the desktop is shown ($mode)"
    }
    pass "while the desktop is shown the calendar is in view ($mode)"
    show_desktop off
    WAIT_SECONDS=10 wait_until calendar_covered ||
        fail "the ordinary window did not come back over the calendar ($mode)"
}

# Alone on the desktop: the calendar is the desktop window.
check_show_desktop "the desktop window"
pass "the ordinary window covers the calendar again (the desktop window)"

# Beside a file manager's desktop window, the calendar is kept below.
start_process "$stand_in" c08020
wait_for_window --class '^DesktopStandIn$' >/dev/null || fail "the stand-in desktop window did not map"
kept_below()
{
    window_type_is NORMAL && xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW &&
        xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$win")"
}
WAIT_SECONDS=30 wait_until kept_below || fail "the calendar was not kept below: $(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE)"
WAIT_SECONDS=30 wait_until placed || fail "the calendar left its place: $(window_geometry "$win")"
check_show_desktop "kept below"
WAIT_SECONDS=10 wait_until kept_below || fail "the calendar is not a managed window kept below again"
WAIT_SECONDS=10 wait_until placed || fail "the calendar left its place: $(window_geometry "$win")"
pass "the ordinary window covers the calendar again, kept below and in its place"
