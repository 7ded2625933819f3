#!/usr/bin/env bash
# One copy per display, also when two copies start at the same moment: a second copy shows its message and exits normally,
# while -Debug starts another copy regardless, and a later copy without -Debug
# still finds the debug one.
# Usage: test_instances.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
desktop_start
app=$(install_zorvell "$1")

count_calendars()
{
    xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm$' 2>/dev/null | wc -l
}

# Answers the "already running" box of a second copy and checks how that copy ends.
expect_refused_copy()
{
    local what=$1
    shift
    start_process "$app" "$@"
    local pid=$LAST_PID box
    box=$(wait_for_window --name '^Information$') || fail "$what: no information box"
    press_in_window "$box" Return
    wait_for_exit "$pid" || fail "$what: the second copy did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$what: the second copy ended with code $EXIT_CODE"
    [ "$(count_calendars)" = 1 ] || fail "$what: the second copy opened a window"
}

start_process "$app"
twin_a=$LAST_PID
start_process "$app"
twin_b=$LAST_PID
box=$(wait_for_window --name '^Information$') || fail "two copies started together: no information box"
press_in_window "$box" Return
sleep 1
running=0
for pid in $twin_a $twin_b; do
    if kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid" | cut -c1)" != Z ]; then
        running=$((running + 1))
        first=$pid
    else
        wait_for_exit "$pid" && [ "$EXIT_CODE" = 0 ] || fail "the refused copy did not exit with 0"
    fi
done
[ "$running" = 1 ] || fail "$running copies run after starting two together"
[ "$(count_calendars)" = 1 ] || fail "two copies started together opened $(count_calendars) windows"
pass "of two copies started together one runs, the other says so and exits with 0"

expect_refused_copy "second copy"
kill -0 "$first" || fail "the first copy ended"
pass "a second copy shows the information box, opens no window and exits with 0"

start_process "$app" -debug
WAIT_SECONDS=20 wait_until bash -c "[ \$(xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm\$' | wc -l) = 2 ]" ||
    fail "a copy started with -debug did not open its window"
debug_window=$(xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm$' | while read -r id; do
    [ "$(xprop -id "$id" _NET_WM_PID | awk '{print $3}')" = "$LAST_PID" ] && echo "$id"
done | head -n1)
[ -n "$debug_window" ] || fail "no window with the debug copy's process id"
read -r dx dy _ _ < <(window_geometry "$debug_window")
[ "$dx,$dy" = "649,244" ] || fail "the debug copy stands at $dx,$dy, not at its design place 649,244"
pass "a copy started with -debug runs beside the first, at its design place"

kill "$first"
wait_for_exit "$first" || true
WAIT_SECONDS=10 wait_until bash -c "[ \$(xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm\$' | wc -l) = 1 ]" ||
    fail "the first copy's window did not go away"
expect_refused_copy "copy beside a debug copy"
pass "a copy without -Debug finds a running debug copy"
