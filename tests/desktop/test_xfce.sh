#!/usr/bin/env bash
# The Xfce desktop: xfwm4 with its compositor, xfce4-panel, and xfdesktop started
# after the calendar, as a session's autostart does. xfdesktop's icon window must
# not cover the calendar: the calendar turns into a window kept below the others,
# its numbers stay in view with xfdesktop's picture between them, and a hovered
# day shows its frame. While xfwm4 shows the desktop the calendar stays in view
# over xfdesktop's window, and it is still below the others afterwards. xfconf settings live in the temporary HOME and the
# Xfce programs talk over a private session bus.
# Usage: test_xfce.sh <zorvell> <SelectionOwner> <ShowDesktop>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/picture_checks.sh"
source "$(dirname "$0")/show_desktop.sh"
WITH_WM=0 WITH_TRAY=0 desktop_start
selection_owner=$2
SHOW_DESKTOP_TOOL=$3

: >"$TEST_DIR/bus"
start_process dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$TEST_DIR/bus"
wait_until grep -q . "$TEST_DIR/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS

xfconf="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$xfconf"
cat >"$xfconf/xfwm4.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="use_compositing" type="bool" value="true"/>
    <property name="show_frame_shadow" type="bool" value="false"/>
    <property name="show_popup_shadow" type="bool" value="false"/>
  </property>
</channel>
XML
cat >"$xfconf/xfce4-desktop.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-desktop" version="1.0">
  <property name="desktop-icons" type="empty">
    <property name="style" type="int" value="0"/>
  </property>
</channel>
XML
# One panel along the top, so that the first start asks nothing.
cat >"$xfconf/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML

start_process xfwm4 --compositor=on --sm-client-disable >"$TEST_DIR/xfwm4.log" 2>&1
WAIT_SECONDS=60 wait_until window_manager_ready || fail "xfwm4 did not start: $(tail -n3 "$TEST_DIR/xfwm4.log")"
WAIT_SECONDS=60 wait_until "$selection_owner" _NET_WM_CM_S0 || fail "xfwm4's compositor did not start"
start_process xfce4-panel --disable-wm-check >"$TEST_DIR/panel.log" 2>&1
panel_reserves_top()
{
    [ "$(work_area | awk '{print $2}')" -gt 0 ]
}
WAIT_SECONDS=60 wait_until panel_reserves_top || fail "xfce4-panel did not reserve its place: $(tail -n3 "$TEST_DIR/panel.log")"
pass "xfwm4 with its compositor and xfce4-panel run"

app=$(install_zorvell "$1")
start_process "$app"
calendar_pid=$LAST_PID
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
read -r area_x area_y area_w _ < <(work_area)
placed()
{
    read -r x y w h < <(window_geometry "$win")
    [ "$y" = "$area_y" ] && [ $((x + w)) = $((area_x + area_w - 10)) ]
}
WAIT_SECONDS=30 wait_until placed || fail "the calendar was not placed: $(window_geometry "$win")"

start_process xfdesktop --disable-wm-check >"$TEST_DIR/xfdesktop.log" 2>&1
WAIT_SECONDS=60 wait_until xdotool search --onlyvisible --class '^Xfdesktop$' ||
    fail "xfdesktop did not map its window: $(tail -n3 "$TEST_DIR/xfdesktop.log")"
kept_below()
{
    xprop -id "$win" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL &&
        xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW && placed
}
WAIT_SECONDS=30 wait_until kept_below ||
    fail "the calendar did not give way to xfdesktop: $(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_STATE), at $(window_geometry "$win"), managed windows: $(xprop -root _NET_CLIENT_LIST)"
pass "the calendar gave way to xfdesktop's desktop window: now an ordinary window kept below"
sleep 2
read -r x y w h < <(window_geometry "$win")
xdotool mousemove $((x + w + 30)) $((y + h + 30))
sleep 1
screenshot "$TEST_DIR/calendar.png"
read -r px py < <(echo $((x + w / 2)) $((y + h - 12)))
xdotool mousemove "$px" "$py"
sleep 1
screenshot "$TEST_DIR/hovered.png"

xdotool mousemove $((x + w + 30)) $((y + h + 30))
sleep 1
calendar_picture "$TEST_DIR/reference.png"
show_desktop_round xfwm4

# The same place once the calendar is gone is what xfdesktop shows there.
kill "$calendar_pid"
wait_for_exit "$calendar_pid" || fail "the calendar did not end"
sleep 2
screenshot "$TEST_DIR/desktop.png"
crop()
{
    convert "$TEST_DIR/$1.png" -crop "${w}x${h}+${x}+${y}" +repage "$TEST_DIR/$1-crop.png"
}
crop calendar
crop hovered
crop desktop
differing()
{
    compare -metric AE "$TEST_DIR/$1-crop.png" "$TEST_DIR/$2-crop.png" null: 2>&1 || true
}
changed=$(differing calendar desktop)
[ "$changed" -gt $((w * h / 20)) ] ||
    fail "xfdesktop covers the calendar: only $changed of $((w * h)) pixels differ from the bare desktop"
[ "$changed" -lt $((w * h / 2)) ] ||
    fail "xfdesktop's picture does not show between the numbers: $changed of $((w * h)) pixels differ"
pass "the calendar's numbers are in view ($changed pixels) with xfdesktop's picture between them"
frame=$(differing hovered calendar)
[ "$frame" -ge 40 ] || fail "hovering a day shows no frame ($frame pixels changed)"
pass "hovering a day shows its frame ($frame pixels)"
