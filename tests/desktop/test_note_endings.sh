#!/usr/bin/env bash
# Every way the program can end while a note is being typed keeps the text: the tray's
# Close, SIGTERM, SIGINT and SIGHUP save it into the notes file; after SIGKILL the next
# start opens the editor again with the text from the draft, where a click elsewhere
# saves it and Escape throws it away, leaving the notes file as it was.
# Usage: test_note_endings.sh <zorvell> [<logout session manager>]
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
logout_session=${2:-}
source "$(dirname "$0")/notes_helpers.sh"

ended_with_note()
{
    local how=$1 text=$2
    WAIT_SECONDS=60 wait_for_exit "$APP_PID" || fail "$how did not end the program"
    [ "$EXIT_CODE" = 0 ] || fail "$how ended the program with code $EXIT_CODE"
    grep -q "$text" "$notes" || fail "$how lost the typed note: $(cat "$notes" 2>/dev/null)"
    no_drafts || fail "$how left a draft behind"
    pass "$how saved the typed note and ended the program"
}

# The tray menu's last item is Close Zorvell.
start_calendar
type_note "closed from the tray"
icon=$(wait_for_tray_icon) || fail "no icon in the tray"
read -r ix iy iw ih < <(window_geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) mousedown 3
sleep 1
xdotool mouseup 3 key Up key Return
ended_with_note "Close Zorvell" "closed from the tray"

for signal in TERM INT HUP; do
    start_calendar
    type_note "ended by SIG$signal"
    kill -s "$signal" "$APP_PID"
    ended_with_note "SIG$signal" "ended by SIG$signal"
done

if [ -n "$logout_session" ]; then
    # The program runs as the client of a session manager, which then logs out.
    start_process "$logout_session" "$TEST_DIR/logout" "$app"
    manager_pid=$LAST_PID
    wait_until test -s "$TEST_DIR/logout.pid" || fail "the session manager did not start the program"
    APP_PID=$(cat "$TEST_DIR/logout.pid")
    main=$(WAIT_SECONDS=60 wait_for_window --class TTolvaneZorvellMainForm) ||
        fail "the calendar did not appear under the session manager"
    type_note "saved at logout"

    # A save that fails shows why, keeps the program running with the editor open and
    # cancels the logout.
    mv "$notes" "$TEST_DIR/notes-aside.xml"
    mkdir "$notes"
    : >"$TEST_DIR/logout"
    error_box()
    {
        local id
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            # A dialog: the day's hint window may show up as well.
            if [ "$id" != "$main" ] && [ "$id" != "$editor" ] &&
                xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
                echo "$id"
                return 0
            fi
        done
        return 1
    }
    wait_until error_box || fail "a failed save at logout showed no error"
    box=$(error_box)
    press_in_window "$box" Return
    wait_until test -e "$TEST_DIR/logout.cancelled" || fail "a failed save at logout did not cancel it"
    kill -0 "$APP_PID" || fail "a failed save at logout ended the program"
    gone "$editor" && fail "a failed save at logout closed the editor"
    pass "a failed save at logout showed the error, cancelled the logout and kept the editor open"
    rmdir "$notes"
    mv "$TEST_DIR/notes-aside.xml" "$notes"

    : >"$TEST_DIR/logout"
    APP_PID=$manager_pid
    ended_with_note "An XSMP logout" "saved at logout"
fi

# SIGKILL: nothing runs, the draft a second after the typing holds the text.
cp "$notes" "$TEST_DIR/before-kill.xml"
start_calendar
type_note "typed before a kill"
wait_until grep -q "typed before a kill" "$(draft_of "$APP_PID")" || fail "no draft was written"
kill -s KILL "$APP_PID"
wait_for_exit "$APP_PID" || fail "SIGKILL did not end the program"
cmp -s "$notes" "$TEST_DIR/before-kill.xml" || fail "the kill changed the notes file"
start_calendar
editor=$(wait_for_editor) || fail "the restarted program opened no editor"
wait_until window_has_focus "$editor" || fail "the restored editor did not take the keyboard"
screenshot "$TEST_DIR/restored.png"
keep_artefact "$TEST_DIR/restored.png" desktop-restored-draft.png
cmp -s "$notes" "$TEST_DIR/before-kill.xml" || fail "the draft replaced the note by itself"
xdotool type --delay 20 "restored: "
click_desktop
wait_until gone "$editor" || fail "the restored editor stayed open after a click elsewhere"
wait_until grep -q "restored: typed before a kill" "$notes" || fail "the restored text was not saved"
no_drafts || fail "the saved draft was left behind"
pass "after SIGKILL the editor came back with the text and a click elsewhere saved it"

# Escape in a restored editor throws the draft away.
cp "$notes" "$TEST_DIR/before-escape.xml"
type_note " never kept"
wait_until grep -q "never kept" "$(draft_of "$APP_PID")" || fail "no draft was written"
kill -s KILL "$APP_PID"
wait_for_exit "$APP_PID" || fail "SIGKILL did not end the program"
start_calendar
editor=$(wait_for_editor) || fail "the restarted program opened no editor"
wait_until window_has_focus "$editor" || fail "the restored editor did not take the keyboard"
xdotool key Escape
wait_until gone "$editor" || fail "Escape did not close the restored editor"
wait_until no_drafts || fail "Escape left the draft behind"
cmp -s "$notes" "$TEST_DIR/before-escape.xml" || fail "Escape in the restored editor changed the notes file"
pass "Escape in the restored editor left the notes file as it was and removed the draft"
kill -s TERM "$APP_PID"
wait_for_exit "$APP_PID" || true
