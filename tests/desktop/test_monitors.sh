#!/usr/bin/env bash
# Two monitors (RandR monitors on one X screen, which Qt reports as screens):
# positions count from the chosen monitor's corner; a settings file without a
# monitor uses the primary one, also when it does not start at the desktop's
# origin; an unplugged monitor sends the calendar to the primary one and
# plugging it in again brings it back.
# Usage: test_monitors.sh <zorvell>
source "$(dirname "$0")/session.sh"
SCREEN_SIZE=1600x768x24 WITH_TRAY=0 desktop_start

# Created first, the right monitor is the one Qt takes as primary.
plug_right() { xrandr --setmonitor RIGHT 576/150x500/130+1024+268 none; }
plug_left() { xrandr --setmonitor LEFT 1024/270x768/203+0+0 none; }
plug_right
plug_left
xrandr --listmonitors | grep -q RIGHT || fail "no RandR monitors on this server: $(xrandr --listmonitors)"

app=$(install_zorvell "$1")
# Writes the settings file beside the program copy with the given values.
settings()
{
    printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n%s  </Zorvell>\r\n</Settings>\r\n' "$1" \
        >"$TEST_DIR/app/Zorvell.xml"
}
calendar_at()
{
    read -r x y _ _ < <(window_geometry "$win")
    [ "$x $y" = "$1 $2" ]
}

settings "$(printf '    <XPos>20</XPos>\r\n    <YPos>30</YPos>\r\n')"
start_process "$app"
first=$LAST_PID
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
wait_until calendar_at 1044 298 ||
    fail "without a monitor setting the calendar is not 20,30 from the primary monitor's corner: $(window_geometry "$win")"
pass "an old settings file places the calendar on the primary monitor, counted from its corner"
kill "$first"
wait_for_exit "$first" || fail "the first calendar did not end"

settings "$(printf '    <XPos>20</XPos>\r\n    <YPos>30</YPos>\r\n    <Monitor>LEFT</Monitor>\r\n')"
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
wait_until calendar_at 20 30 || fail "the calendar is not on the chosen monitor: $(window_geometry "$win")"
pass "the calendar stands 20,30 from the chosen monitor's corner"

xrandr --delmonitor LEFT
WAIT_SECONDS=30 wait_until calendar_at 1044 298 ||
    fail "with its monitor unplugged the calendar did not go to the primary one: $(window_geometry "$win")"
pass "unplugged, the calendar goes to the primary monitor"
plug_left
WAIT_SECONDS=30 wait_until calendar_at 20 30 ||
    fail "plugged in again, the monitor did not get the calendar back: $(window_geometry "$win")"
pass "plugged in again, the calendar comes back"
