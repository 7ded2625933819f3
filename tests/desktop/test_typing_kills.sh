#!/usr/bin/env bash
# Steady typing that never pauses still reaches the draft: SIGKILL at random moments of
# continuous typing loses at most the last 2 s of it (the draft's bound), give or take
# the delivery of the keys to the program, allowed here as SLACK_MS.
# Usage: test_typing_kills.sh <zorvell> [<kills>]
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
kills=${2:-6}
source "$(dirname "$0")/notes_helpers.sh"
BOUND_MS=2000
SLACK_MS=500

now_ms()
{
    echo $(($(date +%s%N) / 1000000))
}

# Types numbered words without a pause, writing "<word number> <time typed>" to $1.
type_steadily()
{
    local word=1
    while true; do
        xdotool type --delay 30 "w$word "
        echo "$word $(now_ms)" >>"$1"
        word=$((word + 1))
    done
}

lost_total=0
typed_total=0
for ((round = 1; round <= kills; round++)); do
    start_calendar
    type_note "w0 "
    log="$TEST_DIR/typed-$round.log"
    : >"$log"
    start_process type_steadily "$log"
    typer=$LAST_PID
    # A moment between 3 and 9 s into the typing.
    sleep "$((3 + RANDOM % 6)).$((RANDOM % 10))"
    kill -s KILL "$APP_PID"
    killed_at=$(now_ms)
    kill "$typer"
    wait "$typer" 2>/dev/null || true
    wait_for_exit "$APP_PID" || fail "SIGKILL did not end the program"

    # Every word typed by the bound before the kill is in the draft.
    draft=$(draft_of "$APP_PID")
    due=$(awk -v limit=$((killed_at - BOUND_MS - SLACK_MS)) '$2 <= limit {last = $1} END {print last + 0}' "$log")
    typed=$(tail -n1 "$log" | cut -d' ' -f1)
    [ "$due" -gt 0 ] || fail "round $round: the typing did not get going"
    [ -e "$draft" ] || fail "round $round: no draft after $typed words"
    grep -q "w$due " "$draft" || fail "round $round: word $due of $typed, typed $((BOUND_MS + SLACK_MS)) ms before the kill, is not in the draft"
    kept=$(grep -o 'w[0-9]* ' "$draft" | tail -n1 | tr -dc 0-9)
    lost_total=$((lost_total + typed - kept))
    typed_total=$((typed_total + typed))
    rm -f "$draft"
    pass "round $round: killed after $typed words, the draft held $kept, word $due was due"
done
pass "$kills kills during steady typing lost $lost_total of $typed_total words, none older than $BOUND_MS ms"
