#!/usr/bin/env bash
# A compositing manager starting and stopping while the calendar runs: the
# calendar keeps the wallpaper between its black numbers in both modes (never a
# black background), and a hovered day is framed in the wallpaper's inverse in
# both. With no wallpaper picture on the root, the root's own colour shows.
# Usage: test_compositor.sh <zorvell> <SelectionOwner> picom|xcompmgr
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/calendar_checks.sh"
selection_owner=$2
compositor=$3
desktop_start

# Light, so that a frame of inverted transparent pixels (white) would not show.
wallpaper="e0d0b0"
hsetroot -solid "#$wallpaper" >/dev/null
app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
read -r area_x area_y area_w _ < <(work_area)
placed()
{
    read -r x y w h < <(window_geometry "$win")
    [ "$y" = "$area_y" ] && [ $((x + w)) = $((area_x + area_w - 10)) ]
}
wait_until placed || fail "the calendar was not placed: $(window_geometry "$win")"
read -r x y w h < <(window_geometry "$win")
check_calendar_look "plain X11" "$x" "$y" "$w" "$h" "$wallpaper"

composited()
{
    "$selection_owner" _NET_WM_CM_S0
}
start_compositor()
{
    case $compositor in
    picom) start_process picom --backend xrender --config /dev/null >"$TEST_DIR/picom.log" 2>&1 ;;
    xcompmgr) start_process xcompmgr >"$TEST_DIR/xcompmgr.log" 2>&1 ;;
    esac
    COMPOSITOR_PID=$LAST_PID
    WAIT_SECONDS=30 wait_until composited || fail "$compositor did not take _NET_WM_CM_S0"
}
start_compositor
check_calendar_look "$compositor running" "$x" "$y" "$w" "$h" "$wallpaper"

kill "$COMPOSITOR_PID"
WAIT_SECONDS=30 wait_until bash -c "! '$selection_owner' _NET_WM_CM_S0" ||
    fail "$compositor did not give up _NET_WM_CM_S0"
check_calendar_look "$compositor stopped" "$x" "$y" "$w" "$h" "$wallpaper"

start_compositor
check_calendar_look "$compositor started again" "$x" "$y" "$w" "$h" "$wallpaper"
kill "$COMPOSITOR_PID"
WAIT_SECONDS=30 wait_until bash -c "! '$selection_owner' _NET_WM_CM_S0" ||
    fail "$compositor did not give up _NET_WM_CM_S0"

# A plain-colour desktop: no wallpaper picture, the root's own background colour.
plain="8040c0"
xsetroot -solid "#$plain"
xprop -root -remove _XROOTPMAP_ID
xprop -root -remove ESETROOT_PMAP_ID
check_calendar_look "no wallpaper picture" "$x" "$y" "$w" "$h" "$plain"
