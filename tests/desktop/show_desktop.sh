# "Show desktop" for the desktop tests. Source after session.sh and set
# SHOW_DESKTOP_TOOL to the path of the ShowDesktop tool.

showing_desktop_is()
{
    xprop -root _NET_SHOWING_DESKTOP | grep -q "= $1\$"
}

# show_desktop on|off: asks the window manager and waits until it did so. openbox
# and KWin were seen to drop a request now and then (KWin about one in four, at
# times several in a row, however long after the last change); a user presses again. A request taken
# shows in _NET_SHOWING_DESKTOP within a second, or a few on a busy machine, so
# the request is repeated every 3 s for up to a minute.
show_desktop()
{
    local value=0 deadline=$((SECONDS + 60))
    [ "$1" = off ] || value=1
    while [ $SECONDS -lt $deadline ]; do
        "$SHOW_DESKTOP_TOOL" "$1"
        WAIT_SECONDS=3 wait_until showing_desktop_is "$value" && return 0
    done
    fail "the window manager did not turn show desktop $1"
}

# Shows the desktop and ends that: the calendar $win stays in view throughout (the
# picture in $TEST_DIR/reference.png, see picture_checks.sh) and afterwards is a window
# kept below again (the caller's kept_below). $1 names the window manager.
show_desktop_round()
{
    show_desktop on
    WAIT_SECONDS=10 wait_until calendar_in_view || fail "while $1 shows the desktop the calendar is not in view"
    xwininfo -id "$win" | grep -q IsViewable || fail "the calendar is hidden while the desktop is shown"
    pass "while $1 shows the desktop the calendar stays in view"
    show_desktop off
    WAIT_SECONDS=10 wait_until kept_below || fail "after show desktop the calendar is not kept below:" \
        "$(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE)"
    WAIT_SECONDS=10 wait_until calendar_in_view || fail "after show desktop the calendar is not in view"
    pass "after show desktop the calendar is a window kept below again, in view"
}
