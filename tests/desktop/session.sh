# A throw-away desktop for tests that drive the real program: Xvfb on a free
# display, openbox as window manager, tint2 as tray host, and temporary HOME,
# XDG_CONFIG_HOME and XDG_CACHE_HOME so that nothing outside the test is touched.
#
# Use from a bash test script:
#   source "$(dirname "$0")/session.sh"
#   desktop_start                      # exports DISPLAY; TEST_DIR is a temp folder
#   app=$(install_zorvell "$1")        # copy of the program in TEST_DIR/app; its two
#                                      # files live in $XDG_CONFIG_HOME/Zorvell/, or beside
#                                      # it when the test puts one there first
#   start_process "$app" -Debug        # started in the background; PID in LAST_PID
#                                      # (openbox's PID is in WM_PID)
#   win=$(wait_for_window --class TTolvaneZorvellMainForm)
#   screenshot "$TEST_DIR/shot.png"; pixel "$TEST_DIR/shot.png" 10 10
#   wait_for_exit "$LAST_PID"; echo "$EXIT_CODE"
#   pass "what was shown"  /  fail "what went wrong"
# On exit only the processes started here are ended, and TEST_DIR is removed
# (kept when KEEP_TEST_DIR=1). Screenshots of failures are copied to
# $ZORVELL_TEST_ARTEFACTS when that is set.

set -eEuo pipefail
# A command that fails outside a check ends the test; say which one, or the log
# shows a failure without a reason.
# Only the test's own shell speaks: a command substitution reports through its caller.
trap 'failed_with=$?; [ "$BASHPID" != $$ ] ||
    echo "FAIL: \"$BASH_COMMAND\" failed (exit $failed_with) at ${BASH_SOURCE[0]##*/}:$LINENO" >&2' ERR

STARTED_PIDS=()
TEST_DIR=""
LAST_PID=""

desktop_cleanup()
{
    local pid
    for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${STARTED_PIDS[$i]}
        kill "$pid" 2>/dev/null || true
    done
    # A process that ignores the request to end (one stuck in a modal loop, say) is
    # killed after ten seconds, so that a failing test reports instead of hanging.
    local deadline=$((SECONDS + 10))
    for pid in "${STARTED_PIDS[@]}"; do
        while kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" != Z ]; do
            [ $SECONDS -lt $deadline ] || kill -KILL "$pid" 2>/dev/null || true
            sleep 0.1
        done
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$TEST_DIR" ] && [ "${KEEP_TEST_DIR:-0}" != 1 ]; then
        rm -rf "$TEST_DIR"
    fi
}
trap desktop_cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    if [ -n "${ZORVELL_TEST_ARTEFACTS:-}" ] && [ -n "${DISPLAY:-}" ]; then
        mkdir -p "$ZORVELL_TEST_ARTEFACTS"
        import -window root "$ZORVELL_TEST_ARTEFACTS/$(basename "$0" .sh)-failure.png" 2>/dev/null || true
    fi
    exit 1
}

pass()
{
    echo "ok: $*"
}

# Starts a command in the background, records its PID for the clean-up and in LAST_PID.
start_process()
{
    "$@" &
    LAST_PID=$!
    STARTED_PIDS+=("$LAST_PID")
}

# Waits up to $WAIT_SECONDS (default 20) for a condition command to succeed.
wait_until()
{
    local deadline=$((SECONDS + ${WAIT_SECONDS:-20}))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

desktop_start()
{
    TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-desktop.XXXXXX")
    mkdir -p "$TEST_DIR/home" "$TEST_DIR/config" "$TEST_DIR/cache" "$TEST_DIR/runtime"
    chmod 700 "$TEST_DIR/runtime"
    export XDG_RUNTIME_DIR="$TEST_DIR/runtime"
    export HOME="$TEST_DIR/home"
    export XDG_CONFIG_HOME="$TEST_DIR/config"
    export XDG_CACHE_HOME="$TEST_DIR/cache"
    export DBUS_SESSION_BUS_ADDRESS="disabled:"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE SESSION_MANAGER
    # Full-strength pictures, so pixel colours can be compared.
    export QT_QPA_PLATFORMTHEME=""

    # Xvfb writes the number of the display it found free to this file.
    local numberfile="$TEST_DIR/displayfd"
    : >"$numberfile"
    start_process Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768x24}" -nolisten tcp \
        3>"$numberfile" 2>"$TEST_DIR/xvfb.log"
    wait_until grep -q '^[0-9]' "$numberfile" || fail "Xvfb did not report a display"
    local number
    number=$(head -n1 "$numberfile")
    export DISPLAY=":$number"
    wait_until xdpyinfo || fail "Xvfb on $DISPLAY does not answer"
    kill -0 "${STARTED_PIDS[0]}" || fail "Xvfb died"

    # WITH_WM=0: the test starts a window manager of its own.
    [ "${WITH_WM:-1}" = 1 ] || return 0
    # A busy machine (parallel builds) can take long to start openbox, and once it
    # was seen to give up on a display that had just answered: try again then.
    local attempt
    for attempt in 1 2 3; do
        start_process openbox --sm-disable >"$TEST_DIR/openbox.log" 2>&1
        WM_PID=$LAST_PID
        WAIT_SECONDS=60 wait_until window_manager_ready_or_gone "$LAST_PID" || true
        window_manager_ready && break
        sleep 1
    done
    window_manager_ready || fail "openbox did not start: $(tail -n3 "$TEST_DIR/openbox.log")" \
        "Xvfb: $(tail -n3 "$TEST_DIR/xvfb.log")"
    if [ "${WITH_TRAY:-1}" = 1 ]; then
        start_process tint2 >"$TEST_DIR/tint2.log" 2>&1
        WAIT_SECONDS=60 wait_until tray_ready || fail "tint2 did not provide a tray"
    fi
}

window_manager_ready()
{
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

window_manager_ready_or_gone()
{
    window_manager_ready || ! kill -0 "$1" 2>/dev/null
}

tray_ready()
{
    local owner
    owner=$(xdotool search --classname tint2 2>/dev/null | head -n1)
    [ -n "$owner" ] && xprop -root _NET_WORKAREA | grep -q '='
}

# Copies the program into TEST_DIR/app and prints the copy's path.
install_zorvell()
{
    mkdir -p "$TEST_DIR/app"
    cp "$1" "$TEST_DIR/app/zorvell"
    echo "$TEST_DIR/app/zorvell"
}

# Prints the first window that xdotool search finds with the given arguments.
wait_for_window()
{
    local deadline=$((SECONDS + ${WAIT_SECONDS:-20})) found
    while true; do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# Activates a window through the window manager and waits up to 10 s until it is active:
# xdotool's own --sync waits forever when the window manager declines.
activate_window()
{
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1
}

# Presses keys in a window, activated first; where the window manager declines, the keys
# go where the focus is, which is that window for the dialogs the tests close this way.
press_in_window()
{
    local window=$1
    shift
    activate_window "$window" || true
    xdotool key "$@"
}

# Waits for a process started here to end and puts its exit code in EXIT_CODE
# (call it directly, not in $(...), where the process is not a child).
wait_for_exit()
{
    local pid=$1 deadline=$((SECONDS + ${WAIT_SECONDS:-20}))
    EXIT_CODE=""
    while [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" != Z ] && kill -0 "$pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
}

screenshot()
{
    import -window root "$1"
}

# Prints the colour of one pixel of a picture as rrggbb (lower case hex).
pixel()
{
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-Fa-f]\{6\}' |
        tr -d '#' | tr 'A-F' 'a-f'
}

# Prints "x y width height" of a window in root coordinates.
window_geometry()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Prints the work area as "x y width height".
work_area()
{
    xprop -root -notype _NET_WORKAREA | sed 's/.*= *//' | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

# Starts i3 (with WITH_WM=0 desktop_start) with i3bar along the top, as Debian's default
# configuration has it: no tray_output, so i3bar holds the tray on every output (Xvfb
# has no primary output for "tray_output primary").
start_i3()
{
    cat >"$TEST_DIR/i3.config" <<'CONFIG'
# i3 config file (v4)
font pango:DejaVu Sans 8
bar {
    position top
}
CONFIG
    # Like openbox, i3 was seen to find no display that had just answered: try again then.
    local attempt
    for attempt in 1 2 3; do
        start_process i3 -c "$TEST_DIR/i3.config" >"$TEST_DIR/i3.log" 2>&1
        WAIT_SECONDS=60 wait_until window_manager_ready_or_gone "$LAST_PID" || true
        window_manager_ready && return 0
        sleep 1
    done
    fail "i3 did not start: $(tail -n3 "$TEST_DIR/i3.log")"
}

# Closes the Preferences window $1 with Escape and waits until it is gone.
close_preferences()
{
    press_in_window "$1" Escape
    wait_until bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "Preferences did not close"
}

# Starts a private session bus and exports its address.
start_session_bus()
{
    : >"$TEST_DIR/bus"
    start_process dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$TEST_DIR/bus" 2>/dev/null
    wait_until grep -q . "$TEST_DIR/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
