#!/usr/bin/env bash
# KDE Plasma on X11: kwin_x11 and plasmashell on a private session bus, the calendar
# started before plasmashell as at login. It gives way to Plasma's desktop window
# and shows the wallpaper between its numbers; its tray icon registers with
# Plasma's watcher once that is up (kded5 takes many seconds to answer then), with
# the full menu over DBusMenu; kwin's compositing suspended and resumed, and show
# desktop on and off, leave it in view with the wallpaper; a restarted plasmashell
# shows the icon again. Skipped where Plasma is not installed.
# Usage: test_plasma.sh <zorvell> <ShowDesktop>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
source "$(dirname "$0")/show_desktop.sh"
source "$(dirname "$0")/sni_tray.sh"
for program in kwin_x11 plasmashell kded5; do
    command -v "$program" >/dev/null || { echo "skipped: $program is not installed"; exit 77; }
done
SHOW_DESKTOP_TOOL=$2

# Without these kded5 loads no StatusNotifierWatcher.
export KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 XDG_CURRENT_DESKTOP=KDE
WITH_WM=0 desktop_start
start_session_bus
# kded5, kglobalaccel5, kactivitymanagerd and kscreen_backend_launcher are started on
# the session's behalf and outlive its bus: they are ended too, found by the test's
# own runtime folder.
end_session_helpers()
{
    local pid
    for pid in $(pgrep -f '(^|/)(kded5|kglobalaccel5|kactivitymanagerd|kscreen_backend_launcher)( |$)'); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"; then
            STARTED_PIDS+=("$pid")
        fi
    done
    desktop_cleanup
}
trap end_session_helpers EXIT

start_process kwin_x11 >"$TEST_DIR/kwin.log" 2>&1
WAIT_SECONDS=60 wait_until window_manager_ready || fail "kwin_x11 did not start: $(tail -n3 "$TEST_DIR/kwin.log")"
app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
start_process plasmashell >"$TEST_DIR/plasmashell.log" 2>&1
shell_pid=$LAST_PID

kept_below()
{
    xprop -id "$win" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL &&
        xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW
}
WAIT_SECONDS=90 wait_until kept_below ||
    fail "the calendar did not give way to Plasma's desktop window: $(xprop -id "$win" _NET_WM_WINDOW_TYPE)"
pass "the calendar gave way to Plasma's desktop window: a window kept below"

WAIT_SECONDS=90 wait_until item_registered || fail "the tray icon did not register with Plasma's watcher"
item=$(registered_items | head -n1)
# Plasma's watcher names the item as service/path.
item=${item%%/*}
read_item_menu "$item"
[ "$MENU_LABELS" = "$ZORVELL_MENU" ] || fail "the menu over D-Bus holds: $MENU_LABELS"
pass "the tray icon registered as $item once Plasma's tray was up, with its menu: $MENU_LABELS"

# A wallpaper of one colour, so that what shows between the numbers can be told
# apart from the calendar's own background. Plasma takes it over D-Bus once its
# shell answers, and shows it seconds later under a software renderer.
convert -size 64x64 xc:'#a05080' "$TEST_DIR/wallpaper.png"
WAIT_SECONDS=60 wait_until plasma-apply-wallpaperimage "$TEST_DIR/wallpaper.png" ||
    fail "Plasma did not take a wallpaper"
xdotool mousemove 10 500
not_black()
{
    awk -v s="$(share_of 000000)" 'BEGIN { exit !(s < 0.15) }'
}
# $1: when.
check_wallpaper()
{
    WAIT_SECONDS=60 wait_until shows_wallpaper a05080 ||
        fail "$1 the calendar shows $(share_of a05080) of Plasma's wallpaper, black: $(share_of 000000)"
    not_black || fail "$1 the calendar is $(share_of 000000) black"
}
check_wallpaper "with compositing"
calendar_picture "$TEST_DIR/reference.png"
pass "the calendar shows Plasma's wallpaper between its numbers"

compositor()
{
    dbus-send --session --print-reply --dest=org.kde.KWin /Compositor "$@"
}
compositing_is()
{
    compositor org.freedesktop.DBus.Properties.Get string:org.kde.kwin.Compositing string:active |
        grep -q "boolean $1"
}
WAIT_SECONDS=30 wait_until compositing_is true || fail "kwin does not composite"
compositor org.kde.kwin.Compositing.suspend >/dev/null
WAIT_SECONDS=10 wait_until compositing_is false || fail "kwin's compositing did not stop"
check_wallpaper "with compositing suspended"
WAIT_SECONDS=20 wait_until calendar_in_view || fail "with compositing suspended the calendar shows something else"
pass "with kwin's compositing suspended the calendar keeps the wallpaper between its numbers"
compositor org.kde.kwin.Compositing.resume >/dev/null
WAIT_SECONDS=10 wait_until compositing_is true || fail "kwin's compositing did not resume"
check_wallpaper "with compositing resumed"
WAIT_SECONDS=20 wait_until calendar_in_view || fail "with compositing resumed the calendar shows something else"
pass "with compositing resumed the calendar is as before"

show_desktop_round Plasma

# plasmashell restarted (after a crash, or to apply a change): its new tray shows the
# icon again. kded5's watcher keeps the item meanwhile; the new host asks the item for
# its properties, which is when the icon appears.
start_process dbus-monitor --session "type='method_call',destination='$item'" >"$TEST_DIR/item_calls.log" 2>&1
# dbus-monitor gives up its name on the bus as it becomes a monitor: from then on it
# sees the calls.
wait_until grep -q 'member=NameLost' "$TEST_DIR/item_calls.log" || fail "dbus-monitor did not start"
kill "$shell_pid"
WAIT_SECONDS=60 wait_for_exit "$shell_pid" || fail "plasmashell did not end"
start_process plasmashell >>"$TEST_DIR/plasmashell.log" 2>&1
shell_asked_item()
{
    local shell
    shell=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetNameOwner string:org.kde.plasmashell | awk -F'"' '/string/ {print $2}')
    [ -n "$shell" ] && grep -A1 "sender=$shell " "$TEST_DIR/item_calls.log" |
        grep -q 'string "org.kde.StatusNotifierItem"'
}
WAIT_SECONDS=90 wait_until shell_asked_item || fail "the restarted plasmashell did not ask for the tray icon"
registered_items | grep -q "^$item" || fail "the tray icon is no longer registered: $(registered_items)"
pass "after plasmashell restarted its tray asked for the icon again"
