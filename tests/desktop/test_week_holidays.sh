#!/bin/bash
# Week numbers and a holiday calendar on a real desktop: the week column widens the
# calendar on the left and is drawn in the weekday names' colour; a holiday file
# with every day of three months turns the days of the shown month from the day
# colour (black) to the weekend colour (blue). Usage: test_week_holidays.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
source "$(dirname "$0")/calendar_checks.sh"

desktop_start
# A light desktop, so that only the calendar's own text counts as black.
hsetroot -solid '#c0c0c0' >/dev/null
app=$(install_zorvell "$1")
folder=$(dirname "$app")

# The day-name colour is yellow here (65535), so the week numbers can be counted.
settings()
{
    printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <DayNameColour>65535</DayNameColour>\r\n%s  </Zorvell>\r\n</Settings>\r\n' \
        "$1" >"$folder/Zorvell.xml"
}

# Starts the program, shoots its window, ends it; prints "width height shot-file".
shoot()
{
    start_process "$app" -Debug
    APP_PID=$LAST_PID
    local main
    main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
    sleep 1
    read -r x y w h < <(window_geometry "$main")
    screenshot "$TEST_DIR/$1.png"
    kill "$APP_PID"
    wait_for_exit "$APP_PID" || fail "the calendar did not end"
    echo "$x $y $w $h"
}

settings ""
read -r x y plain_w h < <(shoot plain)
settings "    <ShowWeekNumbers>Yes</ShowWeekNumbers>\r\n"
read -r x y weeks_w h < <(shoot weeks)
column=$((weeks_w - plain_w))
[ "$column" -gt 8 ] || fail "the week numbers added $column pixels, expected a column"
# Below the header and the weekday names, the new left column holds yellow numbers.
names_y=$((h / 4))
yellow=$(count_colour "$TEST_DIR/weeks.png" "${column}x$((h - names_y))+$x+$((y + names_y))" ffff00)
[ "$yellow" -gt 30 ] || fail "the week column holds $yellow yellow pixels"
keep_artefact "$TEST_DIR/weeks.png" desktop-week-numbers.png
pass "the week numbers stand in a column $column pixels wide, in the weekday names' colour"

# Every day of last month, this month and next month is a holiday.
{
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n'
    for offset in $(seq -45 45); do
        printf 'BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:%s\r\nSUMMARY:Holiday %s\r\nEND:VEVENT\r\n' \
            "$(date -d "$offset days" +%Y%m%d)" "$offset"
    done
    printf 'END:VCALENDAR\r\n'
} >"$TEST_DIR/holidays.ics"
grid="${plain_w}x$((h / 2))+$x+$((y + h / 2))"
black_before=$(count_colour "$TEST_DIR/plain.png" "$grid" 000000)
blue_before=$(count_colour "$TEST_DIR/plain.png" "$grid" 0000ff)
settings "    <CalendarFiles>$TEST_DIR/holidays.ics</CalendarFiles>\r\n"
read -r x y w h < <(shoot holidays)
black_after=$(count_colour "$TEST_DIR/holidays.png" "$grid" 000000)
blue_after=$(count_colour "$TEST_DIR/holidays.png" "$grid" 0000ff)
keep_artefact "$TEST_DIR/holidays.png" desktop-holidays.png
# Only today's ellipse keeps a black outline.
[ "$black_after" -lt $((black_before / 3)) ] && [ "$blue_after" -gt $((blue_before * 2)) ] ||
    fail "black $black_before -> $black_after, blue $blue_before -> $blue_after"
pass "the holiday file turned the days to the weekend colour (black $black_before -> $black_after, blue $blue_before -> $blue_after)"
