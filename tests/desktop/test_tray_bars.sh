#!/usr/bin/env bash
# The XEmbed trays of tiling window managers' bars: awesome's systray widget in its
# wibar, and i3bar's tray. The icon appears in the bar, a double click on it opens
# Preferences and a right press opens the menu.
# Usage: test_tray_bars.sh <path of the zorvell executable> awesome|i3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/xembed_tray.sh"
WITH_WM=0 desktop_start
bar=$2

case "$bar" in
awesome)
    # The least a user's rc.lua has for a tray: a bar holding the systray widget, and
    # a tag, without which no window is shown.
    mkdir -p "$XDG_CONFIG_HOME/awesome"
    cat >"$XDG_CONFIG_HOME/awesome/rc.lua" <<'LUA'
local awful = require("awful")
local wibox = require("wibox")
awful.screen.connect_for_each_screen(function(s)
    awful.tag({ "1" }, s, awful.layout.suit.floating)
    awful.wibar({ position = "top", screen = s }):setup {
        layout = wibox.layout.align.horizontal,
        nil,
        nil,
        wibox.widget.systray(),
    }
end)
LUA
    start_process awesome >"$TEST_DIR/awesome.log" 2>&1
    ;;
i3) start_i3 ;;
*) fail "unknown bar $bar" ;;
esac
WAIT_SECONDS=60 wait_until window_manager_ready || fail "$bar did not start: $(tail -n3 "$TEST_DIR/$bar.log")"
app=$(install_zorvell "$1")
start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"

WAIT_SECONDS=30 find_tray_icon || fail "no icon in $bar's tray"
[ "$iy" -lt 40 ] && [ "$iw" -ge 8 ] && [ "$iw" -le 64 ] ||
    fail "the icon is at $ix,$iy (${iw}x$ih), not in the bar along the top"
pass "the icon is in $bar's tray at $ix,$iy (${iw}x$ih)"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat 2 --delay 80 1
prefs=$(wait_for_window --name '^Preferences$') || fail "a double click on the icon opened no Preferences"
close_preferences "$prefs"
pass "a double click on the icon opened Preferences"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) mousedown 3
menu_open()
{
    local window
    for window in $(windows_of_class_zorvell); do
        [ "$window" != "$icon" ] && [ "$(window_geometry "$window" | awk '{print $4}')" -gt 40 ] && return 0
    done
    return 1
}
WAIT_SECONDS=10 wait_until menu_open || fail "a right press on the icon opened no menu"
xdotool mouseup 3
# The last item is Close Zorvell.
xdotool key Up key Return
wait_for_exit "$pid" || fail "Close Zorvell from the menu did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "the program ended with code $EXIT_CODE"
WAIT_SECONDS=10 wait_until bash -c "! xdotool search --onlyvisible --class '^Zorvell\$'" ||
    fail "the icon stayed in $bar's tray"
pass "a right press opened the menu, whose Close Zorvell ended the program and took the icon away"
