#!/usr/bin/env bash
# LXQt's desktop without a compositor: openbox, and pcmanfm-qt drawing the wallpaper
# into its own desktop window with no root picture. The calendar, started first as
# at login, shows pcmanfm-qt's wallpaper between its numbers rather than a black
# box, follows a new wallpaper set through pcmanfm-qt, and stays in view, with the
# wallpaper, while the desktop is shown.
# Usage: test_lxqt.sh <zorvell> <ShowDesktop>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
source "$(dirname "$0")/show_desktop.sh"
desktop_start
SHOW_DESKTOP_TOOL=$2

: >"$TEST_DIR/bus"
start_process dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$TEST_DIR/bus" 2>/dev/null
wait_until grep -q . "$TEST_DIR/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS

# The wallpaper through pcmanfm-qt's own settings: one colour, tiled.
convert -size 64x64 xc:'#c08020' "$TEST_DIR/first.png"
convert -size 64x64 xc:'#2080c0' "$TEST_DIR/second.png"
mkdir -p "$XDG_CONFIG_HOME/pcmanfm-qt/lxqt"
cat >"$XDG_CONFIG_HOME/pcmanfm-qt/lxqt/settings.conf" <<CONF
[Desktop]
Wallpaper=$TEST_DIR/first.png
WallpaperMode=tile
CONF

app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
start_process pcmanfm-qt --desktop --profile=lxqt >"$TEST_DIR/pcmanfm-qt.log" 2>&1
kept_below()
{
    xprop -id "$win" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL
}
WAIT_SECONDS=60 wait_until kept_below || fail "the calendar did not give way to pcmanfm-qt's desktop window"
xprop -root _XROOTPMAP_ID | grep -q 'not found' || fail "pcmanfm-qt published a root picture: this test needs none"
xdotool mousemove 10 500

WAIT_SECONDS=30 wait_until shows_wallpaper c08020 ||
    fail "the calendar shows $(share_of c08020) of pcmanfm-qt's wallpaper, black: $(share_of 000000)"
awk -v s="$(share_of 000000)" 'BEGIN { exit !(s < 0.15) }' || fail "the calendar is $(share_of 000000) black"
pass "the calendar shows pcmanfm-qt's wallpaper between its numbers"

pcmanfm-qt --profile=lxqt --set-wallpaper="$TEST_DIR/second.png" --wallpaper-mode=tile \
    >>"$TEST_DIR/pcmanfm-qt.log" 2>&1
WAIT_SECONDS=30 wait_until shows_wallpaper 2080c0 ||
    fail "after a new wallpaper the calendar shows $(share_of 2080c0) of it"
pass "the calendar follows a new wallpaper set through pcmanfm-qt"

show_desktop on
WAIT_SECONDS=10 wait_until shows_wallpaper 2080c0 ||
    fail "while the desktop is shown the calendar shows $(share_of 2080c0) of the wallpaper"
xwininfo -id "$win" | grep -q IsViewable || fail "the calendar is hidden while the desktop is shown"
pass "while the desktop is shown the calendar stays in view with the wallpaper"
