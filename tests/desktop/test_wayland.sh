#!/usr/bin/env bash
# Wayland sessions, on weston (headless) and on KWin (virtual), each with XWayland:
# with an X display the calendar comes up through XWayland (the xcb platform,
# although the session is a Wayland one) on the desktop layer the window manager
# offers; with no X display it says once on stderr that the desktop layer needs
# XWayland and keeps running as an ordinary window.
# Usage: test_wayland.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"

TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-desktop.XXXXXX")
mkdir -p "$TEST_DIR/home" "$TEST_DIR/config" "$TEST_DIR/cache" "$TEST_DIR/runtime"
chmod 700 "$TEST_DIR/runtime"
# Without X the single-instance socket lives in the temporary folder: keep it in ours.
mkdir -p "$TEST_DIR/tmp"
export TMPDIR="$TEST_DIR/tmp"
export XDG_RUNTIME_DIR="$TEST_DIR/runtime" HOME="$TEST_DIR/home"
export XDG_CONFIG_HOME="$TEST_DIR/config" XDG_CACHE_HOME="$TEST_DIR/cache"
export DBUS_SESSION_BUS_ADDRESS="disabled:" XDG_SESSION_TYPE=wayland QT_QPA_PLATFORMTHEME=""
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
app=$(install_zorvell "$1")
# XWayland binds its sockets in the standard X socket folder, which a fresh
# machine without a running X server may not have yet.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

process_runs()
{
    kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1" | cut -c1)" != Z ]
}

# The calendar on the compositor's X display: its window type follows the window
# manager (the desktop type where it is offered, else a normal window).
expect_calendar_on_xwayland()
{
    local compositor=$1 socket=$2
    start_process env WAYLAND_DISPLAY="$socket" "$app" 2>"$TEST_DIR/$compositor.err"
    local pid=$LAST_PID window type
    window=$(WAIT_SECONDS=60 wait_for_window --class '^TTolvaneZorvellMainForm$') ||
        fail "$compositor: no calendar window on the XWayland display $DISPLAY: $(cat "$TEST_DIR/$compositor.err")"
    [ "$(xprop -id "$window" _NET_WM_PID | awk '{print $3}')" = "$pid" ] ||
        fail "$compositor: the calendar window is not the program's"
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE | sed 's/.*= //')
    if xprop -root _NET_SUPPORTED | grep -q _NET_WM_WINDOW_TYPE_DESKTOP; then
        [ "$type" = _NET_WM_WINDOW_TYPE_DESKTOP ] ||
            fail "$compositor offers the desktop type, the calendar has \"$type\""
    else
        # weston's X window manager knows neither the desktop type nor the below
        # state (it drops it), so the calendar is an ordinary window that lowers itself.
        [ "$type" = _NET_WM_WINDOW_TYPE_NORMAL ] ||
            fail "$compositor offers no desktop type, the calendar has \"$type\""
    fi
    grep -q XWayland "$TEST_DIR/$compositor.err" &&
        fail "$compositor: a message about XWayland although it runs: $(cat "$TEST_DIR/$compositor.err")"
    kill "$pid"
    wait_for_exit "$pid" || true
    pass "$compositor: the calendar came up through XWayland on $DISPLAY as $type"
}

# No X display: one line on stderr, and the program keeps running.
expect_ordinary_window()
{
    local compositor=$1 socket=$2
    start_process env -u DISPLAY WAYLAND_DISPLAY="$socket" "$app" 2>"$TEST_DIR/$compositor-nox.err"
    local pid=$LAST_PID
    WAIT_SECONDS=30 wait_until grep -q XWayland "$TEST_DIR/$compositor-nox.err" ||
        fail "$compositor without X: no message about XWayland: $(cat "$TEST_DIR/$compositor-nox.err")"
    sleep 3
    process_runs "$pid" || {
        wait_for_exit "$pid" || true
        fail "$compositor without X: the program ended with $EXIT_CODE: $(cat "$TEST_DIR/$compositor-nox.err")"
    }
    [ "$(grep -c XWayland "$TEST_DIR/$compositor-nox.err")" = 1 ] ||
        fail "$compositor without X: the message came more than once"
    kill "$pid"
    wait_for_exit "$pid" || true
    pass "$compositor without X: \"$(grep XWayland "$TEST_DIR/$compositor-nox.err")\", and it kept running"
}

# weston: its XWayland display is named in its log once the X server listens.
socket=zorvell-weston-$$
start_process weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
    --width=1024 --height=768 >"$TEST_DIR/weston.log" 2>&1
weston=$LAST_PID
WAIT_SECONDS=60 wait_until grep -q 'xserver listening on display' "$TEST_DIR/weston.log" ||
    fail "weston did not start XWayland: $(tail -n5 "$TEST_DIR/weston.log")"
export DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$TEST_DIR/weston.log" | awk '{print $5}')
expect_calendar_on_xwayland weston "$socket"
unset DISPLAY
expect_ordinary_window weston "$socket"
kill "$weston"
wait_for_exit "$weston" || true

# KWin: a copy of the binary (its file capabilities are refused in some sandboxes),
# named as KWin expects to load its own platform plugin. It starts the given
# command with DISPLAY set to its XWayland display once that is up.
mkdir -p "$TEST_DIR/kwin"
cp "$(command -v kwin_wayland)" "$TEST_DIR/kwin/kwin_wayland"
socket=zorvell-kwin-$$
printf '#!/bin/sh\necho "$DISPLAY" >"%s"\n' "$TEST_DIR/kwin/display" >"$TEST_DIR/kwin/report-display"
chmod +x "$TEST_DIR/kwin/report-display"
start_process "$TEST_DIR/kwin/kwin_wayland" --virtual --xwayland --socket "$socket" \
    --width 1024 --height 768 "$TEST_DIR/kwin/report-display" >"$TEST_DIR/kwin.log" 2>&1
kwin=$LAST_PID
WAIT_SECONDS=90 wait_until grep -q '^:' "$TEST_DIR/kwin/display" ||
    fail "KWin did not start XWayland: $(tail -n5 "$TEST_DIR/kwin.log")"
export DISPLAY=$(head -n1 "$TEST_DIR/kwin/display")
WAIT_SECONDS=60 wait_until bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "KWin's window manager did not come up on $DISPLAY"
expect_calendar_on_xwayland kwin "$socket"
unset DISPLAY
expect_ordinary_window kwin "$socket"
