#!/usr/bin/env bash
# The calendar window on the desktop: its class name and desktop-layer hints, no
# taskbar entry, its default place in the work area, the wallpaper between its
# numbers (also after the wallpaper changes), and ordinary windows staying above
# it after a click on it, and following changes of the work area.
# Usage: test_window.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
desktop_start

wallpaper="336699"
hsetroot -solid "#$wallpaper" >/dev/null
app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no window of class TTolvaneZorvellMainForm"

props=$(xprop -id "$win" WM_CLASS _NET_WM_WINDOW_TYPE _NET_WM_STATE)
echo "$props" | grep -q '"zorvell", "TTolvaneZorvellMainForm"' || fail "WM_CLASS is wrong: $props"
echo "$props" | grep -q '_NET_WM_WINDOW_TYPE_DESKTOP' || fail "not on the desktop layer: $props"
echo "$props" | grep -q '_NET_WM_STATE_SKIP_TASKBAR' || fail "the window would show in the taskbar: $props"
pass "class name, desktop layer, no taskbar entry"

read -r area_x area_y area_w area_h < <(work_area)
expected_x=$((area_x + area_w - 10))
wait_until bash -c "[ \"\$(xwininfo -id $win | awk '/Absolute upper-left Y/ {print \$4}')\" = $area_y ]" ||
    fail "window top is not the work area's top $area_y"
read -r x y w h < <(window_geometry "$win")
[ $((x + w)) -eq "$expected_x" ] || fail "window right edge $((x + w)), expected $expected_x (work area $area_x $area_y $area_w $area_h)"
[ "$y" -eq "$area_y" ] || fail "window top $y, expected $area_y"
pass "placed at work-area right - width - 10 ($x,$y ${w}x$h)"

sleep 0.5
screenshot "$TEST_DIR/window.png"
share=$(convert "$TEST_DIR/window.png" -crop "${w}x${h}+${x}+${y}" +repage \
    -fill white -opaque "#$wallpaper" -fill black +opaque white -format '%[fx:mean]' info:)
awk -v s="$share" 'BEGIN { exit !(s > 0.5) }' || fail "only $share of the window shows the wallpaper"
awk -v s="$share" 'BEGIN { exit !(s < 0.98) }' || fail "the window shows nothing but wallpaper ($share)"
pass "wallpaper fills $share of the window between the numbers"

# An ordinary window over the left half of the calendar, then a click on the right half.
start_process xmessage -geometry "$((w / 2))x$h+$x+$y" -bg red "cover" 2>/dev/null
cover=$(wait_for_window --class '^Xmessage$') || fail "the covering window did not appear"
sleep 0.5
xdotool mousemove $((x + w - 20)) $((y + h - 8)) click 1
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',')
calendar_index=-1
cover_index=-1
i=0
for id in $stacking; do
    [ $((id)) -eq "$win" ] && calendar_index=$i
    [ $((id)) -eq "$cover" ] && cover_index=$i
    i=$((i + 1))
done
[ "$calendar_index" -ge 0 ] && [ "$cover_index" -gt "$calendar_index" ] ||
    fail "after a click the calendar is not below the other window (stacking $stacking)"
pass "an ordinary window stays above the calendar after a click on it"

# A new wallpaper shows at once behind the calendar (its right half, left of which
# the other window stands).
new_wallpaper="aa5500"
hsetroot -solid "#$new_wallpaper" >/dev/null
new_wallpaper_shown()
{
    screenshot "$TEST_DIR/rewallpapered.png"
    local share
    share=$(convert "$TEST_DIR/rewallpapered.png" -crop "$((w / 2))x${h}+$((x + w / 2))+${y}" +repage \
        -fill white -opaque "#$new_wallpaper" -fill black +opaque white -format '%[fx:mean]' info:)
    awk -v s="$share" 'BEGIN { exit !(s > 0.5) }'
}
WAIT_SECONDS=10 wait_until new_wallpaper_shown || fail "the calendar still shows the old wallpaper"
pass "a new wallpaper shows behind the calendar"

# A panel reserving 40 pixels at the top changes the work area: the calendar follows.
calendar_top_is()
{
    [ "$(window_geometry "$win" | awk '{print $2}')" = "$1" ]
}
xprop -id "$cover" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 40, 0"
WAIT_SECONDS=10 wait_until calendar_top_is $((area_y + 40)) ||
    fail "after the work area shrank the calendar's top is $(window_geometry "$win" | awk '{print $2}')"
read -r x2 _ w2 _ < <(window_geometry "$win")
[ $((x2 + w2)) -eq "$expected_x" ] || fail "the calendar moved sideways to $x2"
xprop -id "$cover" -remove _NET_WM_STRUT
WAIT_SECONDS=10 wait_until calendar_top_is "$area_y" || fail "the calendar did not go back up"
pass "the calendar follows changes of the work area"
