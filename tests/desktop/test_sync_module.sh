#!/usr/bin/env bash
# The network stays out of the start: the program links none of it, and a calendar
# without a sync account never loads the sync module. With an account the module and the
# network libraries come once the calendar shows; without the module the calendar still
# runs and says why the notes cannot sync.
# Usage: test_sync_module.sh <path of the zorvell executable> <path of the sync module>
source "$(dirname "$0")/session.sh"
program=$1
module=$2

network_libraries='libQt6Network|libgssapi|libkrb5|libproxy'
if ldd "$program" | grep -E "$network_libraries"; then
    fail "the program links network libraries"
fi
pass "the program links no network library"

WITH_TRAY=0 desktop_start
app=$(install_zorvell "$program")
# Where the program looks for the module, from its own folder, as in the build.
from_program=$(realpath --relative-to="$(dirname "$program")" "$(dirname "$module")")
mkdir -p "$TEST_DIR/app/$from_program"
cp "$module" "$TEST_DIR/app/$from_program/"

settings()
{
    mkdir -p "$XDG_CONFIG_HOME/Zorvell"
    printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>%s</Zorvell>\r\n</Settings>\r\n' \
        "$1" >"$XDG_CONFIG_HOME/Zorvell/Zorvell.xml"
}

loaded() { grep -qE "$2" "/proc/$1/maps"; }

# start <what>: starts the program, waits for its calendar; its PID is in calendar.
start()
{
    start_process "$app" 2>"$TEST_DIR/$1.err"
    calendar=$LAST_PID
    wait_for_window --class TTolvaneZorvellMainForm >/dev/null ||
        fail "$1: no calendar: $(cat "$TEST_DIR/$1.err")"
}

quit()
{
    "$app" --quit
    wait_for_exit "$calendar" || fail "$1: the calendar did not quit"
    [ "$EXIT_CODE" = 0 ] || fail "$1: the calendar ended with $EXIT_CODE: $(cat "$TEST_DIR/$1.err")"
}

settings "<SyncUrl></SyncUrl>"
start "no account"
# The module would be loaded from a zero-timer after the first map: give it time to.
sleep 2
! loaded "$calendar" "zorvell-sync|$network_libraries" ||
    fail "without an account: $(grep -oE "[^/ ]*(zorvell-sync|$network_libraries)[^ ]*" "/proc/$calendar/maps" | sort -u)"
quit "no account"
pass "without an account neither the sync module nor a network library is loaded"

# Nothing listens there: the sync fails, which is no concern of this test.
settings "<SyncUrl>http://127.0.0.1:9/notes/</SyncUrl><SyncUser>ann</SyncUser>"
start "account"
wait_until loaded "$calendar" "zorvell-sync" || fail "with an account the module was not loaded"
loaded "$calendar" "libQt6Network" || fail "the module came without the network library"
quit "account"
pass "with an account the module and the network library load once the calendar shows"

rm "$TEST_DIR/app/$from_program/zorvell-sync.so"
start "no module"
wait_until grep -q "Cannot load the sync module" "$TEST_DIR/no module.err" ||
    fail "a missing module was not told: $(cat "$TEST_DIR/no module.err")"
quit "no module"
pass "without its module the calendar runs and says why the notes cannot sync"
