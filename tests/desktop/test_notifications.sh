#!/bin/bash
# Today's note as a desktop notification: with dunst on a private session bus the
# note goes out through org.freedesktop.Notifications (seen with dbus-monitor,
# shown by dunst) and no box opens; with no notification service the alert box
# shows instead. Usage: test_notifications.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
folder=$(dirname "$app")
printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell>\r\n    <ShowEventAlerts>Yes</ShowEventAlerts>\r\n    <AlertStyle>Notification</AlertStyle>\r\n  </Zorvell>\r\n</Settings>\r\n' \
    >"$folder/Zorvell.xml"
printf '<Events>\r\n  <Year value="%d">\r\n    <Month value="%d">\r\n      <Day value="%d">Dentist at ten\r\nBring the card &amp; 5 &lt; 6</Day>\r\n    </Month>\r\n  </Year>\r\n</Events>\r\n' \
    "$(date +%Y)" "$(date +%-m)" "$(date +%-d)" >"$folder/ZorvellEvents.xml"

# A bus of the test's own that starts no service by itself, so only the dunst
# started here can answer.
cat >"$TEST_DIR/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$TEST_DIR/runtime</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
start_process dbus-daemon --config-file="$TEST_DIR/bus.conf" --nofork --print-address=3 \
    3>"$TEST_DIR/bus-address"
wait_until grep -q unix: "$TEST_DIR/bus-address" || fail "the private bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus-address")

# No service on the bus: the box of today's alert.
start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
alert=$(wait_for_other_window "$main") || fail "no alert box without a notification service"
pass "without a notification service today's note showed in the alert box"
kill "$APP_PID"
wait_for_exit "$APP_PID"

start_process dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'" \
    >"$TEST_DIR/monitor.log" 2>&1
start_process dunst -config /dev/null
wait_until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications ||
    fail "dunst did not take the notification service"

start_process "$app"
APP_PID=$LAST_PID
main=$(wait_for_window --class TTolvaneZorvellMainForm) || fail "the calendar did not appear"
wait_until grep -q 'Dentist at ten' "$TEST_DIR/monitor.log" || fail "no notification was sent"
grep -q "$(date +%Y)" "$TEST_DIR/monitor.log" || fail "the summary holds no date: $(cat "$TEST_DIR/monitor.log")"
# The note's own & and < go out escaped only to a service that reads markup.
if dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.Notifications.GetCapabilities |
    grep -q '"body-markup"'; then
    body='Bring the card &amp; 5 &lt; 6"'
else
    body='Bring the card & 5 < 6"'
fi
grep -qF "$body" "$TEST_DIR/monitor.log" ||
    fail "the body is not the note's second line ($body): $(cat "$TEST_DIR/monitor.log")"
grep -A4 'array \[' "$TEST_DIR/monitor.log" | grep -q '"Open"' || fail "no Open action: $(cat "$TEST_DIR/monitor.log")"
wait_until test "$(dunstctl count displayed)" -ge 1 || fail "dunst shows no notification"
sleep 1
if alert=$(WAIT_SECONDS=2 wait_for_other_window "$main"); then
    fail "a box opened besides the notification"
fi
screenshot "$TEST_DIR/notification.png"
keep_artefact "$TEST_DIR/notification.png" desktop-notification.png
pass "with dunst on the bus today's note went out as a notification with an Open action, no box"
