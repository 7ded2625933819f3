#!/usr/bin/env bash
# Two copies of the calendar on two displays sharing one notes file: notes saved by
# each on different days and on the same day all stay in the file; a copy's draft is
# its own, and after a copy is SIGKILLed the next start restores its draft while the
# other copy's draft stays where it is.
# Usage: test_two_copies.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")
source "$(dirname "$0")/notes_helpers.sh"
first_display=$DISPLAY

# A second display with a window manager of its own.
numberfile="$TEST_DIR/second-displayfd"
: >"$numberfile"
start_process Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" \
    2>"$TEST_DIR/xvfb2.log"
wait_until grep -q '^[0-9]' "$numberfile" || fail "the second Xvfb did not report a display"
second_display=":$(head -n1 "$numberfile")"
export DISPLAY=$second_display
wait_until xdpyinfo || fail "the second display does not answer"
start_process openbox --sm-disable >"$TEST_DIR/openbox2.log" 2>&1
WAIT_SECONDS=60 wait_until window_manager_ready || fail "openbox did not start on $second_display"

declare -A display=([a]=$first_display [b]=$second_display) pid window editors

# Switches to a copy: its display, PID, log, calendar window and editor.
use()
{
    export DISPLAY=${display[$1]}
    APP_PID=${pid[$1]}
    APP_LOG="$TEST_DIR/app-$APP_PID.log"
    main=${window[$1]}
    editor=${editors[$1]:-}
}

start_copy()
{
    export DISPLAY=${display[$1]}
    start_calendar
    pid[$1]=$APP_PID
    window[$1]=$main
}

# type_note in a copy: copy, text, day after the middle one.
type_in()
{
    use "$1"
    type_note "$2" "${3:-0}"
    editors[$1]=$editor
}

# Saves a copy's open editor by a click elsewhere, as a user does.
save_in()
{
    use "$1"
    click_desktop
    wait_until gone "$editor" || fail "copy $1's editor stayed open after a click elsewhere"
    wait_until grep -q "$2" "$notes" || fail "copy $1 did not save \"$2\": $(cat "$notes")"
}

start_copy a
start_copy b

# Different days.
type_in a "copy A, first day"
save_in a "copy A, first day"
type_in b "copy B, next day" 1
save_in b "copy B, next day"
grep -q "copy A, first day" "$notes" || fail "copy B's save lost copy A's note: $(cat "$notes")"
pass "notes of two copies on different days are both in the file"

# The same day, both editors open at once.
type_in a "and A again" 2
type_in b "and B again" 2
save_in a "and A again"
save_in b "and B again"
for text in "and A again" "copy A, first day" "copy B, next day"; do
    grep -q "$text" "$notes" || fail "\"$text\" was lost: $(cat "$notes")"
done
pass "notes of two copies on the same day are both in the file"

# Each copy drafts into its own file; a SIGKILLed copy's draft is the next start's.
type_in a "typed in A before its end" -1
wait_until grep -q "typed in A before its end" "$(draft_of "${pid[a]}")" || fail "copy A wrote no draft"
type_in b "typed in B" -2
wait_until grep -q "typed in B" "$(draft_of "${pid[b]}")" || fail "copy B wrote no draft"
killed=${pid[a]}
kill -s KILL "$killed"
wait_for_exit "$killed" || fail "SIGKILL did not end copy A"
save_in b "typed in B"
[ -e "$(draft_of "$killed")" ] || fail "copy B removed copy A's draft"
[ ! -e "$(draft_of "${pid[b]}")" ] || fail "copy B kept its draft after saving"

# While copy B runs with an editor open, a new copy A takes only the killed copy's draft.
type_in b "B's draft stays" -3
wait_until grep -q "B's draft stays" "$(draft_of "${pid[b]}")" || fail "copy B wrote no draft"
start_copy a
use a
editors[a]=$(wait_for_editor) || fail "the new copy A restored no draft"
use a
wait_until window_has_focus "$editor" || fail "the restored editor did not take the keyboard"
[ ! -e "$(draft_of "$killed")" ] || fail "the killed copy's draft stayed after it was restored"
save_in a "typed in A before its end"
grep -q "B's draft stays" "$(draft_of "${pid[b]}")" || fail "the new copy A took copy B's draft"
for text in "and A again" "and B again" "typed in B"; do
    grep -q "$text" "$notes" || fail "\"$text\" was lost: $(cat "$notes")"
done
pass "a SIGKILLed copy's draft came back in the next start, the running copy's stayed its own"
