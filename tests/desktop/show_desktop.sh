# "Show desktop" for the desktop tests. Source after session.sh and set
# SHOW_DESKTOP_TOOL to the path of the ShowDesktop tool.

showing_desktop_is()
{
    xprop -root _NET_SHOWING_DESKTOP | grep -q "= $1\$"
}

# show_desktop on|off: asks the window manager and waits until it did so. openbox
# was seen to drop a request now and then; a user presses again.
show_desktop()
{
    local value=0 attempt
    [ "$1" = off ] || value=1
    for attempt in 1 2 3 4 5; do
        "$SHOW_DESKTOP_TOOL" "$1"
        WAIT_SECONDS=3 wait_until showing_desktop_is "$value" && return 0
    done
    fail "the window manager did not turn show desktop $1"
}
