#!/usr/bin/env bash
# "Show desktop" (_NET_SHOWING_DESKTOP) hides every window but the desktop ones:
# the calendar stays in view while the desktop is shown, as the desktop window it
# is alone on the desktop, and as the window kept below beside a file manager's
# desktop window; when the desktop is no longer shown, an ordinary window covers
# the calendar again and the calendar is a managed window kept below once more.
# Usage: test_show_desktop.sh <zorvell> <DesktopStandIn> <ShowDesktop>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/show_desktop.sh"
source "$(dirname "$0")/picture_checks.sh"
desktop_start
stand_in=$2
SHOW_DESKTOP_TOOL=$3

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
