#!/usr/bin/env bash
# i3 with i3bar: i3 floats a window of a fixed size above its tiled windows, so
# the calendar stays out of its care, at the bottom of the stacking order. A tiled
# window covers the calendar, whether made before or after it; on another
# workspace the calendar is in view; its caption stays below i3bar.
# Usage: test_i3.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
WITH_WM=0 desktop_start

start_i3
bar_window()
{
    xdotool search --onlyvisible --class '^i3bar$' 2>/dev/null | head -n1
}
WAIT_SECONDS=30 wait_until bar_window || fail "i3bar did not come up"
read -r _ bar_y _ bar_h < <(window_geometry "$(bar_window)")
bar=$((bar_y + bar_h))
# Set once i3 runs, as an i3 session's "exec feh" does: i3 paints the root over at start.
hsetroot -solid "#336699" >/dev/null
pass "i3 runs with i3bar along the top ($bar pixels)"

# A tiled window on the first workspace, there before the calendar, fills the
# screen below i3bar.
start_process xmessage "a tiled window"
wait_for_window --class '^Xmessage$' >/dev/null || fail "no tiled window"

app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
placed()
{
    read -r x y w h < <(window_geometry "$win")
    [ "$y" = "$bar" ] && [ "$x" -gt 400 ]
}
WAIT_SECONDS=20 wait_until placed || fail "the calendar is at $(window_geometry "$win"), not right under i3bar (y = $bar)"
pass "the calendar stands right under i3bar at $x,$y"
xdotool mousemove 10 500
wallpaper_hidden()
{
    # i3's blue title bar over the calendar's top rows comes close to the wallpaper.
    awk -v s="$(share_of 336699)" 'BEGIN { exit !(s < 0.3) }'
}
WAIT_SECONDS=10 wait_until wallpaper_hidden ||
    fail "the calendar covers the tiled window made before it ($(share_of 336699) wallpaper)"
pass "a tiled window made before the calendar covers it"

i3-msg -q workspace 2
sleep 1
calendar_picture "$TEST_DIR/reference.png"
# The picture is the calendar's: the wallpaper with the numbers on it.
share=$(share_of 336699)
awk -v s="$share" 'BEGIN { exit !(s > 0.5 && s < 0.97) }' ||
    fail "the calendar is not in view on workspace 2 ($share wallpaper)"
pass "on another workspace the calendar is in view"

i3-msg -q workspace 1
WAIT_SECONDS=10 wait_until calendar_covered || fail "back on workspace 1 the calendar covers the tiled window"
start_process xmessage "another tiled window"
sleep 1
WAIT_SECONDS=10 wait_until calendar_covered || fail "the calendar covers the tiled windows"
pass "a tiled window made after the calendar covers it too"
