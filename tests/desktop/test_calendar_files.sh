#!/usr/bin/env bash
# Calendar files that are not regular files of bounded size, on the real program: a
# device without end (/dev/zero), a FIFO without a writer and a file over the size
# limit. The calendar comes up, tells each of them once in a box of its own, answers
# a second start (--about) all the while, and its memory stays small.
# Usage: test_calendar_files.sh <zorvell>
source "$(dirname "$0")/session.sh"

WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")
folder=$(dirname "$app")

mkfifo "$TEST_DIR/fifo.ics"
# Sparse: the size is there without the bytes.
truncate -s 65M "$TEST_DIR/large.ics"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:%s\r\nSUMMARY:Holiday\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$(date +%Y%m%d)" >"$TEST_DIR/holidays.ics"
files="/dev/zero
$TEST_DIR/fifo.ics
$TEST_DIR/holidays.ics
$TEST_DIR/large.ics"
printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <CalendarFiles>%s</CalendarFiles>\r\n  </Zorvell>\r\n</Settings>\r\n' \
    "$files" >"$folder/Zorvell.xml"

start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null ||
    fail "no calendar came up: a calendar file held it"
pass "the calendar came up with /dev/zero, a FIFO and a 65 MB file as calendar files"

boxes()
{
    xdotool search --onlyvisible --name '^Calendar files$' 2>/dev/null || true
}
three_boxes()
{
    [ "$(boxes | wc -l)" -ge 3 ]
}
WAIT_SECONDS=60 wait_until three_boxes || fail "$(boxes | wc -l) boxes told of the three refused files"

# A second start is answered while the boxes are open: the GUI thread is free.
start_process "$app" --about 2>"$TEST_DIR/about.err"
sender=$LAST_PID
WAIT_SECONDS=30 wait_for_exit "$sender" || fail "--about got no answer"
[ "$EXIT_CODE" = 0 ] || fail "--about ended with $EXIT_CODE: $(cat "$TEST_DIR/about.err")"
pass "three boxes, and --about answered meanwhile"

closed=0
while box=$(boxes | tail -n1) && [ -n "$box" ]; do
    [ $closed -lt 3 ] || fail "more than three boxes"
    press_in_window "$box" Return
    WAIT_SECONDS=20 wait_until bash -c "! xdotool search --onlyvisible --name '^Calendar files\$' | grep -qx $box" ||
        fail "a box did not close"
    closed=$((closed + 1))
done
# Nothing is told again when the calendar paints anew.
sleep 1
[ -z "$(boxes)" ] || fail "a file was told twice"

start_process "$app" --about
WAIT_SECONDS=30 wait_for_exit "$LAST_PID" || fail "--about got no answer"
WAIT_SECONDS=30 wait_until xdotool search --onlyvisible --name '^About Zorvell$' ||
    fail "--about opened no About box"
# Reading /dev/zero grew the memory by gigabytes; the sanitizers' own share stays far below.
rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
[ "$rss" -lt $((1024 * 1024)) ] || fail "the calendar holds $((rss / 1024)) MB"
pass "each refused file told once; the calendar answers and holds $((rss / 1024)) MB"
