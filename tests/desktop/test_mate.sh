#!/usr/bin/env bash
# MATE: marco as window manager and mate-panel with its notification area, a
# StatusNotifierItem host. The calendar is on every workspace, out of the taskbar
# and pager, below an ordinary window; its tray icon opens Preferences with a click
# and shows the menu with a right click. marco moves a dialog's parent to the
# current workspace when the dialog is activated: the calendar is still on every
# workspace after Preferences opened and closed.
# Usage: test_mate.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
source "$(dirname "$0")/sni_tray.sh"
WITH_WM=0 desktop_start

start_session_bus

start_process marco --no-composite --sm-disable >"$TEST_DIR/marco.log" 2>&1
WAIT_SECONDS=60 wait_until window_manager_ready || fail "marco did not start: $(tail -n3 "$TEST_DIR/marco.log")"
hsetroot -solid "#336699" >/dev/null
start_process mate-panel >"$TEST_DIR/mate-panel.log" 2>&1
WAIT_SECONDS=60 wait_until sni_host_up || fail "mate-panel's notification area did not come up"
pass "marco runs with mate-panel and its notification area"

app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
xdotool mousemove 10 500

# The hints the window manager keeps: every workspace, sticky, out of taskbar and pager.
on_every_workspace()
{
    xprop -id "$win" _NET_WM_DESKTOP | grep -q '= 4294967295$' &&
        xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_STICKY
}
out_of_lists()
{
    local states
    states=$(xprop -id "$win" _NET_WM_STATE)
    [[ $states == *_NET_WM_STATE_SKIP_TASKBAR* && $states == *_NET_WM_STATE_SKIP_PAGER* ]]
}
# Seen on a workspace: the picture taken on the first one.
in_view_on_workspace()
{
    xdotool set_desktop "$1"
    WAIT_SECONDS=5 wait_until bash -c "xprop -root _NET_CURRENT_DESKTOP | grep -q '= $1\$'" ||
        fail "marco did not switch to workspace $1"
    WAIT_SECONDS=5 wait_until calendar_in_view
}
check_every_workspace()
{
    WAIT_SECONDS=5 wait_until on_every_workspace ||
        fail "$1: the calendar is on workspace $(xprop -id "$win" _NET_WM_DESKTOP | sed 's/.*= //')" \
            "with $(xprop -id "$win" _NET_WM_STATE)"
    out_of_lists || fail "$1: the calendar is in the taskbar or pager: $(xprop -id "$win" _NET_WM_STATE)"
    local desktop
    for desktop in 1 2 3 0; do
        in_view_on_workspace "$desktop" || fail "$1: the calendar is not in view on workspace $((desktop + 1))"
    done
    pass "$1: the calendar is on every workspace, out of the taskbar and pager"
}

WAIT_SECONDS=20 wait_until shows_wallpaper 336699 || fail "the calendar shows $(share_of 336699) of the wallpaper"
calendar_picture "$TEST_DIR/reference.png"
check_every_workspace "at start"

# An ordinary window put over the calendar covers it.
read -r x y w h < <(window_geometry "$win")
start_process xmessage -geometry "+$((x - 40))+$((y + 10))" "an ordinary window over the calendar"
cover_pid=$LAST_PID
wait_for_window --class '^Xmessage$' >/dev/null || fail "no ordinary window"
WAIT_SECONDS=10 wait_until calendar_covered || fail "the calendar is over the ordinary window"
pass "an ordinary window covers the calendar"
kill "$cover_pid"
WAIT_SECONDS=10 wait_until calendar_in_view || fail "the calendar did not come back when the window closed"

# The icon is drawn by the notification area, in the top panel.
WAIT_SECONDS=30 wait_until item_registered || fail "the tray icon did not register with mate-panel's notification area"
item=$(registered_items | head -n1)
icon_window()
{
    xwininfo -root -tree | awk '/"notification-area-applet": \("notification-area-applet"/ &&
        split($(NF - 1), size, "x") && size[1] + 0 > 10 {print $1; exit}'
}
WAIT_SECONDS=20 wait_until icon_window || fail "the notification area shows no icon"
read -r ix iy iw ih < <(window_geometry "$(icon_window)")
pass "the tray icon is registered as $item and shown at $ix,$iy (${iw}x$ih)"

xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
prefs=$(wait_for_window --name '^Preferences$') || fail "a click on the tray icon opened no Preferences"
pass "a click on the tray icon opened Preferences"
WAIT_SECONDS=5 wait_until on_every_workspace ||
    fail "with Preferences open the calendar is on workspace $(xprop -id "$win" _NET_WM_DESKTOP | sed 's/.*= //')"
close_preferences "$prefs"
xdotool mousemove 10 500
check_every_workspace "after Preferences from the tray"

# Preferences asked for from the command line, as a second copy passes it on.
"$app" --preferences
prefs=$(wait_for_window --name '^Preferences$') || fail "--preferences opened no Preferences"
close_preferences "$prefs"
check_every_workspace "after Preferences from the command line"

# A right click: the notification area reads the menu over D-Bus and pops it up.
popups()
{
    xwininfo -root -children | grep -c 'notification-area-applet' || true
}
before=$(popups)
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
menu_open()
{
    local window
    for window in $(xdotool search --onlyvisible --classname 'notification-area-applet' 2>/dev/null); do
        read -r _ _ _ mh < <(window_geometry "$window")
        [ "$mh" -gt 60 ] && return 0
    done
    return 1
}
WAIT_SECONDS=10 wait_until menu_open || fail "a right click on the tray icon showed no menu ($before windows before, $(popups) now)"
pass "a right click on the tray icon showed the menu"
xdotool key Escape
