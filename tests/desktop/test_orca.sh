#!/bin/bash
# What Orca itself says on the keyboard's way through the calendar. Orca runs on
# the private accessibility bus without a speech server, its words read from its
# debug log, and each step's words are checked: zorvell --focus says the
# focused day with its note, the arrows say the next day and back, Enter names the
# editor by its day, Ctrl+Enter says the day with its new note, and Next month
# says the new month and its day.
# Orca has hung before reaching its event loop in some headless runs: when it does
# not start within a minute the test is skipped (exit 77), and test_screen_reader.sh
# still checks the same steps through the AT-SPI events.
# Usage: test_orca.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"
source "$(dirname "$0")/accessibility_bus.sh"
listener="$(dirname "$0")/screen_reader_events.py"

desktop_start
app=$(install_zorvell "$1")
start_accessibility_bus

orca_log="$TEST_DIR/orca.log"
: >"$orca_log"
# Speech stays on (messages are spoken only then) but reaches no speech server, which
# would start a daemon of its own: Orca's log gets every utterance, written line by
# line so that each can be read as it is said.
mkdir -p "$TEST_DIR/orca"
cat >"$TEST_DIR/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.speech
orca.speech.init = lambda: None
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
start_process timeout 300 orca --user-prefs "$TEST_DIR/orca" --debug-file "$orca_log"
if ! WAIT_SECONDS=60 wait_until grep -q "ORCA: Starting registry" "$orca_log"; then
    echo "SKIP: Orca did not start within a minute: $(tail -n2 "$orca_log")"
    exit 77
fi

# What Orca said, one utterance a line.
spoken()
{
    grep -a " - SPEECH OUTPUT: '" "$orca_log" | sed -E "s/^.* - SPEECH OUTPUT: '(.*)' ?\{.*$/\1/"
}
SAID_BEFORE=0
# Presses the keys of a step; what Orca says from then on belongs to the step.
step()
{
    SAID_BEFORE=$(spoken | wc -l)
    xdotool key --delay 100 "$@"
}
said_since_step()
{
    spoken | tail -n +$((SAID_BEFORE + 1))
}
said()
{
    said_since_step | grep -qxF "$1"
}
# Whether Orca said a month, then a day of it without a note.
said_month()
{
    said_since_step | grep -F "$1, " | grep -q ": no note\.$"
}
heard()
{
    WAIT_SECONDS=20 wait_until "$@" ||
        fail "Orca did not say '${*:2}'; it said: $(said_since_step | tr '\n' '|')"
}

start_process "$app" --focus
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
{ read -r today && read -r tomorrow; } < <(/usr/bin/python3 "$listener" days) ||
    fail "the calendar's days"
heard said "$today: no note."
pass "zorvell --focus: Orca says '$today: no note.'"

step Right
heard said "$tomorrow: no note."
step Left
heard said "$today: no note."
pass "Right and Left: Orca says each day with its note"

step Return
editor=$(wait_for_other_window "$main") || fail "Enter on the calendar opened no editor"
heard said "$today text."
pass "Enter: Orca says '$today text.'"

xdotool type --delay 20 "Dentist at ten"
step ctrl+Return
wait_until gone "$editor" || fail "Ctrl+Enter did not close the editor"
heard said "$today: Dentist at ten."
pass "Ctrl+Enter: Orca says '$today: Dentist at ten.'"

step Tab Tab
heard said "Next month push button."
step Return
month=$(WAIT_SECONDS=10 /usr/bin/python3 "$listener" caption)
heard said_month "$month"
pass "Next month: Orca says '$(said_since_step | grep -F "$month, ")'"
