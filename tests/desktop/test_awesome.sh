#!/usr/bin/env bash
# awesome, which publishes no _NET_WORKAREA: the calendar's caption stays below
# awesome's own top bar, whose strut is the only word of the space it takes, so a
# right press on the month name still opens the menu. A dock that comes later
# (tint2 along the top) moves the calendar down, and it goes up again when the
# dock goes.
# Usage: test_awesome.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
WITH_WM=0 desktop_start

start_process awesome >"$TEST_DIR/awesome.log" 2>&1
WAIT_SECONDS=60 wait_until window_manager_ready || fail "awesome did not start: $(tail -n3 "$TEST_DIR/awesome.log")"
# The height of the top bar, from the strut of awesome's bar window.
bar_height()
{
    local window
    for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xprop -id "$window" -notype _NET_WM_STRUT_PARTIAL 2>/dev/null |
            awk -F'[=,]' '/=/ && $4 + 0 > 0 {print $4 + 0}'
    done | sort -n | tail -n1
}
bar_ready()
{
    [ -n "$(bar_height)" ]
}
WAIT_SECONDS=30 wait_until bar_ready || fail "awesome's bar reserved no space"
bar=$(bar_height)
xprop -root _NET_WORKAREA | grep -q '=' && fail "awesome published a work area: this test needs it missing"
pass "awesome runs with a ${bar}-pixel top bar and no _NET_WORKAREA"

app=$(install_zorvell "$1")
start_process "$app"
pid=$LAST_PID
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
top_at()
{
    read -r x y w h < <(window_geometry "$win")
    [ "$y" = "$1" ] && [ "$x" -gt 400 ]
}
WAIT_SECONDS=20 wait_until top_at "$bar" ||
    fail "the calendar is at $(window_geometry "$win"), not at the top of the free area (y = $bar)"
pass "the calendar stands right under awesome's bar at $x,$y"

# The menu is a window of the class Zorvell; so is the tray icon in awesome's bar.
menu_open()
{
    local window
    for window in $(xdotool search --onlyvisible --class '^Zorvell$' 2>/dev/null); do
        [ "$(window_geometry "$window" | awk '{print $4}')" -gt 40 ] && return 0
    done
    return 1
}
xdotool mousemove $((x + w / 2)) $((y + 14)) mousedown 3
WAIT_SECONDS=10 wait_until menu_open || fail "a right press on the month name opened no menu"
xdotool mouseup 3 key Escape
pass "a right press on the month name opened the menu"

# A dock along the top, taller than awesome's bar, that comes and goes.
dock=$((bar + 30))
cat >"$TEST_DIR/tint2rc" <<RC
panel_items = T
panel_position = top center horizontal
panel_size = 100% $dock
strut_policy = follow_size
panel_layer = top
RC
start_process tint2 -c "$TEST_DIR/tint2rc" >"$TEST_DIR/tint2.log" 2>&1
tint2_pid=$LAST_PID
WAIT_SECONDS=30 wait_until top_at "$dock" ||
    fail "with a ${dock}-pixel dock the calendar is at $(window_geometry "$win")"
pass "a ${dock}-pixel dock coming later moved the calendar down to y = $y"
kill "$tint2_pid"
WAIT_SECONDS=30 wait_until top_at "$bar" ||
    fail "the dock went but the calendar is at $(window_geometry "$win")"
pass "the dock went and the calendar came back up to y = $y"
