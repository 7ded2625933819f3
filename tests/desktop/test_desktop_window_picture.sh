#!/usr/bin/env bash
# A file manager that draws the wallpaper into its own desktop window and publishes
# no root picture, with no compositor (pcmanfm-qt on LXQt; Plasma with compositing
# suspended): the calendar, kept below beside that window, shows its picture between
# the numbers rather than a black box, and follows it when another one takes over.
# Usage: test_desktop_window_picture.sh <zorvell> <DesktopStandIn>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
desktop_start
stand_in=$2

# A black root without a root picture, as the server starts.
xsetroot -solid black
xprop -root _XROOTPMAP_ID | grep -q 'not found' || fail "the root has a picture"
start_process "$stand_in" c08020
first_pid=$LAST_PID
wait_for_window --class '^DesktopStandIn$' >/dev/null || fail "the stand-in desktop window did not map"
app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
xdotool mousemove 10 500

WAIT_SECONDS=30 wait_until shows_wallpaper c08020 ||
    fail "the calendar shows $(share_of c08020) of the desktop window's colour, black: $(share_of 000000)"
awk -v s="$(share_of 000000)" 'BEGIN { exit !(s < 0.15) }' || fail "the calendar is $(share_of 000000) black"
pass "the calendar shows the desktop window's picture between its numbers"

start_process "$stand_in" 2080c0
kill "$first_pid"
WAIT_SECONDS=30 wait_until shows_wallpaper 2080c0 ||
    fail "after another desktop window took over the calendar shows $(share_of 2080c0) of its colour"
pass "the calendar follows the desktop window that took over"
