#!/usr/bin/env bash
# A StatusNotifierItem tray (KDE Plasma, GNOME with the AppIndicator extension),
# which reports no double click: a single click on the icon opens Preferences,
# the host reads the menu over D-Bus (DBusMenu) and its items work, and the
# context request of a host without menus opens the menu. The tray is a stand-in
# watcher on a private session bus, clicked through D-Bus as the tray host would.
# Usage: test_sni.sh <path of the zorvell executable> <path of SniWatcher>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/sni_tray.sh"
WITH_TRAY=0 desktop_start
app=$(install_zorvell "$1")

start_process dbus-daemon --session --nofork --print-address=1 >"$TEST_DIR/bus" 2>"$TEST_DIR/bus.log"
WAIT_SECONDS=30 wait_until grep -q '^unix:' "$TEST_DIR/bus" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$TEST_DIR/bus")
start_process "$2" "$TEST_DIR/items"
watcher_ready()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}
WAIT_SECONDS=30 wait_until watcher_ready || fail "the stand-in tray did not come up"

start_process "$app"
pid=$LAST_PID
wait_for_window --class '^TTolvaneZorvellMainForm$' >/dev/null || fail "no calendar window"
WAIT_SECONDS=30 wait_until grep -q . "$TEST_DIR/items" || fail "the icon did not register as a StatusNotifierItem"
item=$(head -n1 "$TEST_DIR/items")
pass "the tray icon registered as the StatusNotifierItem $item"

# The host reads the menu over D-Bus (DBusMenu) from the object path the item names.
read_item_menu "$item"
menu_path=$MENU_PATH
[ "$MENU_LABELS" = "$ZORVELL_MENU" ] || fail "the menu over D-Bus holds: $MENU_LABELS"
pass "the menu over D-Bus holds every item: $MENU_LABELS"

# The host reports a chosen item as a "clicked" event.
prefs_id=$(awk '$2 == "_Preferences" {print $1}' "$TEST_DIR/items_of_menu")
dbus-send --session --type=method_call --dest="$item" "$menu_path" com.canonical.dbusmenu.Event \
    int32:"$prefs_id" string:clicked variant:int32:0 uint32:0
prefs=$(wait_for_window --name '^Preferences$') || fail "Preferences chosen over D-Bus did not open"
press_in_window "$prefs" Escape
wait_until bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "Preferences did not close"
pass "Preferences chosen from the menu over D-Bus opened"

click_item()
{
    dbus-send --session --type=method_call --dest="$item" /StatusNotifierItem \
        "org.kde.StatusNotifierItem.$1" int32:500 int32:300
}
click_item Activate
prefs=$(wait_for_window --name '^Preferences$') || fail "a click on the StatusNotifierItem opened no Preferences"
press_in_window "$prefs" Escape
wait_until bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "Preferences did not close"
pass "a single click on the StatusNotifierItem opened Preferences"

click_item ContextMenu
menu_open()
{
    xdotool search --onlyvisible --class '^Zorvell$' >/dev/null 2>&1
}
wait_until menu_open || fail "the context request opened no menu"
xdotool key Up key Return
wait_for_exit "$pid" || fail "Close Zorvell did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "the program ended with code $EXIT_CODE"
pass "the context request opened the menu, and Close Zorvell ended the program"
