#!/usr/bin/env bash
# A newcomer's first steps with the README: a portable copy started with an empty
# Zorvell.xml beside it shows the calendar as a start without settings does;
# scripts/run without a display either shows the calendar and ends cleanly, or
# says which wait ran out and keeps its logs.
# Usage: test_newcomer.sh <source folder> <path of the zorvell executable>
source_dir=$1
source "$source_dir/tests/desktop/session.sh"

desktop_start
app=$(install_zorvell "$2")

# calendar_at <what>: where the calendar of the copy started last shows, with no
# error box.
calendar_at()
{
    local win
    win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') ||
        fail "$1: no calendar window: $(cat "$TEST_DIR/app.err")"
    ! xdotool search --onlyvisible --name '^Application Error$' >/dev/null ||
        fail "$1: an error box: $(cat "$TEST_DIR/app.err")"
    window_geometry "$win"
}

quit_calendar()
{
    local pid=$LAST_PID
    "$app" --quit
    wait_for_exit "$pid" || fail "$1: the program did not end on --quit"
    [ "$EXIT_CODE" = 0 ] || fail "$1: exit code $EXIT_CODE after --quit"
}

start_process "$app" 2>>"$TEST_DIR/app.err"
defaults=$(calendar_at "no settings")
quit_calendar "no settings"
: >"$TEST_DIR/app/Zorvell.xml"
start_process "$app" 2>>"$TEST_DIR/app.err"
portable=$(calendar_at "an empty Zorvell.xml")
[ "$portable" = "$defaults" ] ||
    fail "with an empty Zorvell.xml the calendar is at $portable, without settings at $defaults"
quit_calendar "an empty Zorvell.xml"
pass "an empty Zorvell.xml starts a portable copy with the defaults (calendar at $defaults)"

# run_script <log> [VARIABLE=value...]: scripts/run as from a terminal without a
# display, its temporary folders in TEST_DIR; the exit code in RUN_CODE.
run_script()
{
    local log=$1
    shift
    RUN_CODE=0
    env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$TEST_DIR" "$@" "$source_dir/scripts/run" \
        >"$log" 2>&1 || RUN_CODE=$?
}

# A window manager that starts but never announces itself.
cat >"$TEST_DIR/silent-wm" <<EOF
#!/bin/sh
echo \$\$ >"$TEST_DIR/silent-wm.pid"
exec sleep 600
EOF
chmod +x "$TEST_DIR/silent-wm"
run_script "$TEST_DIR/silent.log" ZORVELL_RUN_WM="$TEST_DIR/silent-wm" ZORVELL_RUN_WAIT=5
out=$(cat "$TEST_DIR/silent.log")
[ "$RUN_CODE" = 1 ] || fail "scripts/run with a silent window manager exited with $RUN_CODE: $out"
grep -qF "gave up waiting for the window manager ($TEST_DIR/silent-wm) to announce itself" \
    <<<"$out" || fail "scripts/run does not name the wait that ran out: $out"
logs=$(sed -n 's/^run: the logs are kept in //p' <<<"$out")
[ -f "$logs/wm.log" ] && [ -f "$logs/xvfb.log" ] || fail "scripts/run kept no logs: $out"
! kill -0 "$(cat "$TEST_DIR/silent-wm.pid")" 2>/dev/null ||
    fail "scripts/run left the window manager running"
pass "scripts/run with a silent window manager: \"$(grep 'gave up' <<<"$out")\", logs kept"
rm -rf "$logs"

run_script "$TEST_DIR/run.log"
out=$(cat "$TEST_DIR/run.log")
[ "$RUN_CODE" = 0 ] || fail "scripts/run failed with $RUN_CODE: $out"
grep -q '^run: Zorvell ran on a virtual display' <<<"$out" || fail "scripts/run did not say so: $out"
! grep -qi 'connection broke' <<<"$out" || fail "the program lost its display before it ended: $out"
[ -z "$(find "$TEST_DIR" -maxdepth 1 -name 'zorvell-run.*')" ] ||
    fail "scripts/run left its folder behind after a success"
pass "scripts/run showed the calendar and ended it before its display"
