#!/usr/bin/env bash
# Starts that cannot go on: without a display the program says so on standard
# error and exits non-zero; with a settings file that cannot be parsed it shows
# "Application Error" naming the file, exits with 1 and leaves the file as it was;
# likewise with a notes file that cannot be parsed.
# Usage: test_start_errors.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"

TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-desktop.XXXXXX")
app=$(install_zorvell "$1")
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" 2>"$TEST_DIR/nodisplay.err" || code=$?
[ "$code" -ne 0 ] || fail "without a display the program exited with 0"
[ "$code" -lt 128 ] || fail "without a display the program crashed (code $code)"
grep -qi 'display' "$TEST_DIR/nodisplay.err" || fail "nothing about the display on stderr: $(cat "$TEST_DIR/nodisplay.err")"
pass "no display: exit code $code, \"$(head -n1 "$TEST_DIR/nodisplay.err")\""
rm -rf "$TEST_DIR"

desktop_start
app=$(install_zorvell "$1")
# A settings file and a notes file that cannot be parsed, one at a time.
expect_refused_file()
{
    local file="$TEST_DIR/app/$1"
    printf '<?xml version="1.0"?>\n<%s>\n  <Broken>\n</%s>\n' "$2" "$2" >"$file"
    cp "$file" "$TEST_DIR/original"
    start_process "$app" 2>"$TEST_DIR/start.err"
    local pid=$LAST_PID box
    box=$(wait_for_window --name '^Application Error$') || fail "$1: no Application Error box"
    xdotool search --onlyvisible --class '^TTolvaneZorvellMainForm$' >/dev/null &&
        fail "$1: the calendar window opened despite the broken file"
    press_in_window "$box" Return
    wait_for_exit "$pid" || fail "$1: the program did not end after the error box"
    [ "$EXIT_CODE" = 1 ] || fail "$1: exit code $EXIT_CODE after a start-up error, expected 1"
    grep -q "$1" "$TEST_DIR/start.err" || fail "$1: the message does not name the file: $(cat "$TEST_DIR/start.err")"
    cmp -s "$file" "$TEST_DIR/original" || fail "$1: the broken file was changed"
    pass "broken $1: \"$(grep zorvell: "$TEST_DIR/start.err")\", exit code 1, file untouched"
    rm "$file"
}
expect_refused_file Zorvell.xml Settings
expect_refused_file ZorvellEvents.xml Events
