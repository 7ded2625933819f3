#!/usr/bin/env bash
# A calendar folder kept by khal, on the real program: an event khal adds over the
# whole month while the calendar runs turns the days to the weekend colour (blue),
# the event narrowed to one day takes the colour back from the others, and the file
# removed leaves the month as it was. Usage: test_calendar_folder.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/calendar_checks.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

command -v khal >/dev/null || fail "khal is not installed (scripts/install-deps test)"
desktop_start
# A light desktop, so that only the calendar's own text is blue.
hsetroot -solid '#c0c0c0' >/dev/null
app=$(install_zorvell "$1")
folder=$(dirname "$app")
vdir="$TEST_DIR/calendar"
mkdir "$vdir"
cat >"$TEST_DIR/khal.conf" <<CONF
[calendars]
[[home]]
path = $vdir
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[default]
default_calendar = home
[sqlite]
path = $TEST_DIR/khal.db
CONF
printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <CalendarFiles>%s</CalendarFiles>\r\n  </Zorvell>\r\n</Settings>\r\n' \
    "$vdir" >"$folder/Zorvell.xml"

start_process "$app"
main=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "the calendar did not appear"
read -r x y w h < <(window_geometry "$main")
xdotool mousemove $((x + w + 30)) $((y + h + 30))
# The day rows: the lower half of the window.
blue()
{
    screenshot "$TEST_DIR/shot.png"
    count_colour "$TEST_DIR/shot.png" "${w}x$((h / 2))+$x+$((y + h / 2))" 0000ff
}
sleep 1
empty=$(blue)

first=$(date +%Y-%m-01)
last=$(date -d "$first +1 month -1 day" +%Y-%m-%d)
khal -c "$TEST_DIR/khal.conf" new "$first" "$last" Holidays >/dev/null
whole_month()
{
    FULL=$(blue)
    [ "$FULL" -gt $((empty * 2)) ]
}
WAIT_SECONDS=30 wait_until whole_month || fail "khal's event left the days as they were (blue $empty -> $FULL)"
keep_artefact "$TEST_DIR/shot.png" desktop-calendar-folder.png
pass "an event khal added over the month marks its days (blue $empty -> $FULL)"

# Written anew and renamed into place, as khal and vdirsyncer write.
event=$(ls "$vdir"/*.ics)
sed -e "s/^DTSTART.*/DTSTART;VALUE=DATE:$(date +%Y%m%d)\r/" \
    -e "s/^DTEND.*/DTEND;VALUE=DATE:$(date -d tomorrow +%Y%m%d)\r/" "$event" >"$vdir/.event.new"
mv "$vdir/.event.new" "$event"
one_day()
{
    ONE=$(blue)
    [ "$ONE" -lt $(((empty + FULL) / 2)) ]
}
WAIT_SECONDS=30 wait_until one_day || fail "the narrowed event still marks the month (blue $FULL -> $ONE)"
pass "the event narrowed to today gave the other days back (blue $FULL -> $ONE)"

rm "$event"
gone()
{
    GONE=$(blue)
    [ "$GONE" -le $((empty + (FULL - empty) / 10)) ]
}
WAIT_SECONDS=30 wait_until gone || fail "the removed event still shows (blue $empty before, $GONE now)"
pass "the removed event left the month as it was (blue $empty before, $GONE now)"
