#!/usr/bin/env bash
# lxqt-panel's tray, a StatusNotifierItem host (its XEmbed tray beside it): the icon
# appears in the panel, a click on it opens Preferences, a right click shows the
# menu the panel read over D-Bus, and its Close Zorvell ends the program and takes
# the icon away.
# Usage: test_lxqt_panel.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni_tray.sh"
WITH_TRAY=0 desktop_start
start_session_bus

mkdir -p "$XDG_CONFIG_HOME/lxqt"
cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<'CONF'
panels=panel1

[panel1]
plugins=statusnotifier,tray
position=Bottom

[statusnotifier]
type=statusnotifier

[tray]
type=tray
CONF
start_process lxqt-panel >"$TEST_DIR/lxqt-panel.log" 2>&1
WAIT_SECONDS=60 wait_until sni_host_up || fail "lxqt-panel's tray did not come up: $(tail -n3 "$TEST_DIR/lxqt-panel.log")"
panel=$(wait_for_window --class '^lxqt-panel$') || fail "no panel window"
read -r px py pw ph < <(window_geometry "$panel")
# The panel before the icon, to find the icon by what changed.
screenshot "$TEST_DIR/before.png"
pass "lxqt-panel runs with its tray at $px,$py (${pw}x$ph)"

app=$(install_zorvell "$1")
start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"
WAIT_SECONDS=30 wait_until item_registered || fail "the tray icon did not register with lxqt-panel"
# Prints "width height x y" of what changed in the panel since before.png.
changed_in_panel()
{
    screenshot "$TEST_DIR/after.png"
    convert "$TEST_DIR/before.png" "$TEST_DIR/after.png" -compose difference -composite \
        -crop "${pw}x${ph}+${px}+${py}" +repage -threshold 5% -trim -format '%w %h %X %Y\n' info: |
        tr -d '+'
}
icon_drawn()
{
    read -r iw ih ix iy < <(changed_in_panel)
    [ "$iw" -ge 8 ] && [ "$iw" -lt "$pw" ]
}
WAIT_SECONDS=20 wait_until icon_drawn || fail "the panel draws no icon"
read -r iw ih ix iy < <(changed_in_panel)
cx=$((px + ix + iw / 2))
cy=$((py + iy + ih / 2))
pass "the icon is registered as $(registered_items | head -n1) and drawn at $cx,$cy (${iw}x$ih)"

xdotool mousemove "$cx" "$cy" click 1
prefs=$(wait_for_window --name '^Preferences$') || fail "a click on the icon opened no Preferences"
close_preferences "$prefs"
pass "a click on the icon opened Preferences"

xdotool mousemove "$cx" "$cy" click 3
menu_open()
{
    local window
    for window in $(xdotool search --onlyvisible --class '^lxqt-panel$' 2>/dev/null); do
        [ "$window" != "$panel" ] && [ "$(window_geometry "$window" | awk '{print $4}')" -gt 100 ] && return 0
    done
    return 1
}
WAIT_SECONDS=10 wait_until menu_open || fail "a right click on the icon showed no menu"
pass "a right click on the icon showed the menu"
# The last item is Close Zorvell.
xdotool key Up key Return
wait_for_exit "$pid" || fail "Close Zorvell from the panel's menu did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "the program ended with code $EXIT_CODE"
WAIT_SECONDS=10 wait_until no_item_registered ||
    fail "the icon stayed registered: $(registered_items)"
pass "Close Zorvell from the panel's menu ended the program and took the icon away"
