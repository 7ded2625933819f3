# Helpers of the desktop tests that type notes (source after session.sh and
# dialogs_helpers.sh). The notes live in the configuration folder: no file stands
# beside the program.

notes="$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.xml"

# Each running copy drafts into a file of its own, named after its host and process.
draft_of()
{
    echo "$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.draft.$(uname -n).$1.xml"
}

no_drafts()
{
    ! compgen -G "$XDG_CONFIG_HOME/Zorvell/ZorvellEvents.draft.*xml" >/dev/null
}

# Starts the program ($app) on $DISPLAY; its PID goes to APP_PID, its calendar window
# to main, what it says on stderr to $TEST_DIR/app-<PID>.log.
start_calendar()
{
    local log="$TEST_DIR/app-starting.log"
    QT_FORCE_STDERR_LOGGING=1 start_process "$app" 2>"$log"
    APP_PID=$LAST_PID
    APP_LOG="$TEST_DIR/app-$APP_PID.log"
    mv "$log" "$APP_LOG"
    main=$(WAIT_SECONDS=60 wait_for_window --class TTolvaneZorvellMainForm) ||
        fail "the calendar did not appear"
}

# Prints the note editor: the window right below the calendar, with its size (the day's
# hint window is another window of the program).
wait_for_editor()
{
    local mx my mw mh id deadline=$((SECONDS + ${WAIT_SECONDS:-20}))
    read -r mx my mw mh < <(window_geometry "$main")
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            if [ "$(window_geometry "$id")" = "$mx $((my + mh)) $mw $mh" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Opens the editor on a day in the middle of the grid, or that many days after it
# ($2, within its row), and types the text into it.
type_note()
{
    local mx my mw mh
    read -r mx my mw mh < <(window_geometry "$main")
    xdotool mousemove $((mx + mw / 2 + ${2:-0} * mw / 8)) $((my + mh * 62 / 100)) click 1
    editor=$(wait_for_editor) || fail "no editor opened on a day click"
    wait_until window_has_focus "$editor" || fail "the editor did not take the keyboard"
    xdotool type --delay 20 "$1"
}
