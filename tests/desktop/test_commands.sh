#!/usr/bin/env bash
# The command line: --help, -h, --version, -v and unknown options need no display
# and give exit codes 0 and 2; Qt's -display is honoured; --preferences, --about
# and --quit reach the running copy, which does them; a plain second start still
# shows the "already running" box; --quit with no copy running says so.
# Usage: test_commands.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"

TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-desktop.XXXXXX")
app=$(install_zorvell "$1")

# Runs the program without any display; sets CODE, OUT and ERR.
run_without_display()
{
    CODE=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@" \
        >"$TEST_DIR/out" 2>"$TEST_DIR/err" || CODE=$?
    OUT=$(cat "$TEST_DIR/out")
    ERR=$(cat "$TEST_DIR/err")
}
for help in --help -h; do
    run_without_display "$help"
    [ "$CODE" = 0 ] || fail "$help exited with $CODE"
    grep -q '^Usage: zorvell' <<<"$OUT" || fail "$help printed no usage on stdout: $OUT"
    grep -q -- '--preferences' <<<"$OUT" || fail "$help does not name --preferences"
    [ -z "$ERR" ] || fail "$help wrote to stderr: $ERR"
done
pass "--help and -h print the usage on stdout and exit with 0"
for version in --version -v; do
    run_without_display "$version" -debug
    [ "$CODE" = 0 ] || fail "$version exited with $CODE"
    [ "$OUT" = "Zorvell 2.1" ] || fail "$version printed \"$OUT\""
done
pass "--version and -v print \"Zorvell 2.1\" and exit with 0, -Debug beside them"
for wrong in --frobnicate -Debug2 notes.xml; do
    run_without_display "$wrong"
    [ "$CODE" = 2 ] || fail "$wrong exited with $CODE, expected 2"
    grep -q '^Usage: zorvell' <<<"$ERR" || fail "$wrong printed no usage on stderr: $ERR"
    [ -z "$OUT" ] || fail "$wrong wrote to stdout: $OUT"
done
pass "an unknown option or argument prints the usage on stderr and exits with 2"
rm -rf "$TEST_DIR"

WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")
display=$DISPLAY

# Qt's -display is honoured by the display check and by Qt.
start_process env -u DISPLAY "$app" -display "$display"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null ||
    fail "started with -display $display and no DISPLAY, no calendar came up"
pass "with -display $display and no DISPLAY the calendar comes up there"

# Prints the visible windows with this title that belong to process $2.
windows_of()
{
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
        [ "$(xprop -id "$id" _NET_WM_PID | awk '{print $3}')" = "$2" ] && echo "$id"
    done
}
has_window_of()
{
    [ -n "$(windows_of "$@")" ]
}
# Waits for a window with title $1 of process $2 and prints it.
wait_for_window_of()
{
    WAIT_SECONDS=30 wait_until has_window_of "$1" "$2" && windows_of "$1" "$2" | head -n1
}
count_calendars()
{
    xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm$' 2>/dev/null | wc -l
}
# Runs a command start in the background and checks that it ends with 0 by itself.
send()
{
    start_process "$app" "$@" 2>"$TEST_DIR/send.err"
    local sender=$LAST_PID
    wait_for_exit "$sender" || fail "zorvell $* did not end"
    [ "$EXIT_CODE" = 0 ] || fail "zorvell $* ended with $EXIT_CODE: $(cat "$TEST_DIR/send.err")"
}
close_window()
{
    press_in_window "$1" Escape
    WAIT_SECONDS=20 wait_until bash -c "! xdotool search --onlyvisible --name '^$2\$' | grep -qx $1" ||
        fail "$2 did not close"
}

send --about
about=$(wait_for_window_of 'About Zorvell' "$pid") ||
    fail "--about opened no About box in the running copy"
[ "$(count_calendars)" = 1 ] || fail "--about started a second calendar"
pass "zorvell --about opened the About box of the running copy and ended with 0"

# While a dialog is open, a command brings it to the front instead of stacking another.
send --preferences
sleep 1
has_window_of Preferences "$pid" && fail "--preferences opened Preferences over the About box"
close_window "$about" 'About Zorvell'
pass "with the About box open, --preferences opens nothing over it"

send --preferences
prefs=$(wait_for_window_of Preferences "$pid") ||
    fail "--preferences opened no Preferences in the running copy"
close_window "$prefs" Preferences
pass "zorvell --preferences opened Preferences of the running copy and ended with 0"

start_process "$app"
second=$LAST_PID
box=$(wait_for_window --name '^Information$') || fail "a plain second start showed no information box"
press_in_window "$box" Return
wait_for_exit "$second" || fail "the plain second start did not end"
[ "$EXIT_CODE" = 0 ] || fail "the plain second start ended with $EXIT_CODE"
kill -0 "$pid" || fail "the running copy ended after a plain second start"
pass "a plain second start still shows the information box and exits with 0"

send --quit
wait_for_exit "$pid" || fail "--quit did not end the running copy"
[ "$EXIT_CODE" = 0 ] || fail "the running copy ended with $EXIT_CODE after --quit"
pass "zorvell --quit ended the running copy with 0"

code=0
"$app" --quit 2>"$TEST_DIR/quit.err" || code=$?
[ "$code" = 1 ] || fail "--quit with nothing running exited with $code"
grep -q 'not running' "$TEST_DIR/quit.err" || fail "--quit with nothing running said: $(cat "$TEST_DIR/quit.err")"
[ "$(count_calendars)" = 0 ] || fail "--quit with nothing running opened a calendar"
pass "--quit with nothing running says so and exits with 1"

# With nothing running, --about starts the calendar and opens its About box.
start_process "$app" --about
pid=$LAST_PID
about=$(wait_for_window_of 'About Zorvell' "$pid") ||
    fail "--about with nothing running opened no About box"
[ "$(count_calendars)" = 1 ] || fail "--about with nothing running opened no calendar"
close_window "$about" 'About Zorvell'
send --quit
wait_for_exit "$pid" || fail "--quit did not end the copy started with --about"
pass "--about with nothing running starts the calendar with its About box open"
