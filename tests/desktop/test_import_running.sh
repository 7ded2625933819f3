#!/usr/bin/env bash
# zorvell --import while the calendar runs: the running copy takes the events in and
# saves the notes file once, the command line prints its report and exits as a lone
# import would, the days show the note colour at once, and a note being typed
# meanwhile is kept. A file that cannot be read is refused with the lone import's words.
# Usage: test_import_running.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/calendar_checks.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

WITH_TRAY=0 desktop_start
hsetroot -solid '#c0c0c0' >/dev/null
app=$(install_zorvell "$1")
source "$(dirname "$0")/notes_helpers.sh"

# The calendar runs under strace, which logs each time a file is put in place: the
# saves of the notes file. LeakSanitizer cannot work in a traced process.
start_process strace -f -qq -o "$TEST_DIR/running.trace" -e trace=rename,renameat,renameat2,link,linkat \
    -E ASAN_OPTIONS=detect_leaks=0 "$app"
tracer=$LAST_PID
wait_until pgrep -P "$tracer" || fail "the calendar did not start under strace"
APP_PID=$(pgrep -P "$tracer")
# Ended before strace, which would leave it running.
STARTED_PIDS+=("$APP_PID")
main=$(WAIT_SECONDS=60 wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
saves() { grep -c 'ZorvellEvents\.xml".* = 0$' "$TEST_DIR/running.trace" || true; }
read -r x y w h < <(window_geometry "$main")
red()
{
    screenshot "$TEST_DIR/shot.png"
    count_colour "$TEST_DIR/shot.png" "${w}x${h}+$x+$y" ff0000
}

# The second and third of this month: in the first week rows, away from the day typed on.
month=$(date +%Y%m)
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//test//EN \
    BEGIN:VEVENT UID:a@test "DTSTART;VALUE=DATE:${month}02" 'SUMMARY:Imported one' END:VEVENT \
    BEGIN:VEVENT UID:b@test "DTSTART;VALUE=DATE:${month}03" 'SUMMARY:Imported two' END:VEVENT \
    END:VCALENDAR >"$TEST_DIR/events.ics"

type_note "typed while importing"
wait_until grep -q "typed while importing" "$(draft_of "$APP_PID")" || fail "no draft of the typed note"
xdotool mousemove $((x + w + 30)) $((y + h + 30))
sleep 0.5
before=$(red)

saved_before=$(saves)
code=0
# LeakSanitizer cannot work under strace.
out=$(cd "$TEST_DIR" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=openat,rename,renameat,renameat2 -o "$TEST_DIR/cli.trace" \
    "$app" --import events.ics 2>"$TEST_DIR/cli.err") || code=$?
[ "$code" = 0 ] || fail "--import exited with $code: $(cat "$TEST_DIR/cli.err")"
[ "$out" = "2 notes added from “events.ics”." ] || fail "--import said: $out"
grep -q "Imported one" "$notes" && grep -q "Imported two" "$notes" ||
    fail "the imported notes are not in the file: $(cat "$notes")"
! grep -q 'events.ics\|ZorvellEvents.xml' "$TEST_DIR/cli.trace" ||
    fail "the command line read or wrote the files itself: $(grep 'events.ics\|ZorvellEvents' "$TEST_DIR/cli.trace")"
[ "$(saves)" = $((saved_before + 1)) ] ||
    fail "the running copy saved the notes $(($(saves) - saved_before)) times: $(cat "$TEST_DIR/running.trace")"
pass "the running copy imported both events and saved once; the command line printed \"$out\""

shown()
{
    AFTER=$(red)
    [ "$AFTER" -gt $((before + 50)) ]
}
wait_until shown || fail "the imported days do not show the note colour (red $before -> $AFTER)"
keep_artefact "$TEST_DIR/shot.png" desktop-import-running.png
pass "the imported days show the note colour on the running calendar (red $before -> $AFTER)"

click_desktop
wait_until gone "$editor" || fail "the editor stayed open after a click elsewhere"
wait_until grep -q "typed while importing" "$notes" || fail "the typed note was lost: $(cat "$notes")"
for text in "Imported one" "Imported two"; do
    grep -q "$text" "$notes" || fail "saving the typed note lost \"$text\": $(cat "$notes")"
done
pass "the note typed during the import was saved beside the imported ones"

# Without a display the command line finds no calendar and imports by itself: the
# running copy must say the same in the same words and exit the same way.
for name in missing.ics "$TEST_DIR"; do
    lone=0
    lone_err=$(cd "$TEST_DIR" && env -u DISPLAY "$app" --import "$name" 2>&1) || lone=$?
    running=0
    running_err=$(cd "$TEST_DIR" && "$app" --import "$name" 2>&1) || running=$?
    [ "$lone" = 1 ] && [ "$running" = 1 ] || fail "$name: exit $running with a calendar, $lone without"
    [ "$running_err" = "$lone_err" ] || fail "$name: \"$running_err\" with a calendar, \"$lone_err\" without"
done
pass "a file that cannot be read is refused as by a lone import: $running_err"
kill -0 "$APP_PID" || fail "the calendar ended"
