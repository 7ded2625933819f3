#!/usr/bin/env bash
# When another desktop window (a file manager's icon window) is already there,
# the calendar cannot take the desktop layer: it stays an ordinary window kept
# below the others, out of the taskbar, and goes back down whenever it is raised,
# also where the window manager ignores the "below" state; in debug mode it can
# be brought to the front.
# The states a window manager erased while keeping the window come back.
# Usage: test_unparented.sh <path of the zorvell executable> <path of WmState>
source "$(dirname "$0")/session.sh"
desktop_start

# Stand-in for the file manager's desktop window.
start_process xmessage -geometry 200x100+0+0 "desktop icons" 2>/dev/null
icons=$(wait_for_window --class '^Xmessage$') || fail "the stand-in desktop window did not appear"
xprop -id "$icons" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DESKTOP

app=$(install_zorvell "$1")
start_process "$app"
calendar_pid=$LAST_PID
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
sleep 0.5
props=$(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE)
echo "$props" | grep -q '_NET_WM_WINDOW_TYPE_NORMAL' || fail "expected an ordinary window: $props"
echo "$props" | grep -q '_NET_WM_STATE_BELOW' || fail "not kept below: $props"
echo "$props" | grep -q '_NET_WM_STATE_SKIP_TASKBAR' || fail "would show in the taskbar: $props"
pass "an ordinary window kept below and out of the taskbar"

read -r x y w h < <(window_geometry "$win")
start_process xmessage -geometry "$((w / 2))x$h+$x+$y" -bg red "cover" 2>/dev/null
cover_window()
{
    xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | grep -vx "$icons" | head -n1
}
cover_present()
{
    [ -n "$(cover_window)" ]
}
wait_until cover_present || fail "the covering window did not appear"
cover=$(cover_window)
sleep 0.3

calendar_below_cover()
{
    local stacking calendar_index=-1 cover_index=-1 i=0 id
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',')
    for id in $stacking; do
        [ $((id)) -eq "$win" ] && calendar_index=$i
        [ $((id)) -eq "$cover" ] && cover_index=$i
        i=$((i + 1))
    done
    [ "$calendar_index" -ge 0 ] && [ "$cover_index" -gt "$calendar_index" ]
}

below_state_set()
{
    xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_BELOW'
}

# The checks wait rather than sleep: on a loaded machine the window manager and
# the calendar can take a while to restack.
xdotool mousemove $((x + w - 20)) $((y + h - 8)) click 1
sleep 0.5
wait_until calendar_below_cover || fail "a click brought the calendar above the other window"
xdotool windowraise "$win"
sleep 0.5
wait_until calendar_below_cover || fail "a raised calendar stayed above the other window"
pass "clicked or raised, the calendar goes back below the other window"

# Without the window manager's help (the "below" state taken away), the calendar
# itself goes back down when it is raised.
wm_state=$2
# Asked again until it takes: a busy window manager can drop the request.
below_state_removed()
{
    "$wm_state" "$win" remove _NET_WM_STATE_BELOW
    sleep 0.2
    ! below_state_set
}
wait_until below_state_removed || fail "the below state could not be removed: $(xprop -id "$win" _NET_WM_STATE)"
xdotool windowraise "$win"
sleep 0.5
wait_until calendar_below_cover || fail "without the below state a raised calendar stayed on top"
pass "the calendar lowers itself when raised"

# A window manager that erases all of the calendar's states while it keeps the window
# (one letting go of the withdrawn calendar late does): the calendar asks for them
# again once the stacking order moves.
other_states_removed()
{
    local state
    for state in SKIP_TASKBAR SKIP_PAGER STICKY; do
        "$wm_state" "$win" remove "_NET_WM_STATE_$state"
    done
    sleep 0.2
    ! xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_'
}
wait_until other_states_removed || fail "the states could not be removed: $(xprop -id "$win" _NET_WM_STATE)"
xdotool windowraise "$win"
states_back()
{
    xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR' && below_state_set
}
wait_until states_back || fail "the erased states did not come back: $(xprop -id "$win" _NET_WM_STATE)"
pass "states erased behind the calendar's back are asked for again"

# In debug mode the calendar can be brought to the front like any other window.
kill "$calendar_pid"
wait_for_exit "$calendar_pid" || fail "the calendar did not end"
start_process "$app" -Debug
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window in debug mode"
sleep 0.5
xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_BELOW' && fail "kept below in debug mode"
xdotool windowraise "$win"
sleep 0.5
calendar_below_cover && fail "in debug mode a raised calendar went back below"
pass "in debug mode a raised calendar stays in front"
