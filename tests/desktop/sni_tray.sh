# A panel's StatusNotifierItem tray in the desktop tests (source after session.sh),
# read over the session bus as the panel's host does.

sni_watcher_property()
{
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}

# Whether the panel's watcher runs and a host (the panel's tray) registered with it.
sni_host_up()
{
    sni_watcher_property IsStatusNotifierHostRegistered | grep -q 'boolean true'
}

# The items registered with the watcher, one a line.
registered_items()
{
    sni_watcher_property RegisteredStatusNotifierItems | awk -F'"' '/string/ {print $2}'
}

item_registered()
{
    [ -n "$(registered_items)" ]
}

no_item_registered()
{
    ! item_registered
}

# Reads the menu of the item $1 over DBusMenu, as a host does, into $TEST_DIR/items_of_menu:
# one line per item, its id, then its label ("-" for a separator). Sets MENU_PATH to
# the menu's object path and MENU_LABELS to the labels joined with "|".
read_item_menu()
{
    local menu_path
    menu_path=$(dbus-send --session --print-reply --dest="$1" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Menu |
        awk '/object path/ {gsub(/"/, "", $NF); print $NF}')
    [ -n "$menu_path" ] && [ "$menu_path" != /NO_DBUSMENU ] || fail "the item names no menu ('$menu_path')"
    MENU_PATH=$menu_path
    dbus-send --session --print-reply --dest="$1" "$menu_path" \
        com.canonical.dbusmenu.GetLayout int32:0 int32:-1 array:string: >"$TEST_DIR/layout" ||
        fail "GetLayout failed on $menu_path"
    awk '/^ *int32 / {id = $2}
         /string "label"/ {getline; sub(/^[^"]*"/, ""); sub(/"$/, ""); print id, $0}
         /string "separator"/ {print id, "-"}' "$TEST_DIR/layout" >"$TEST_DIR/items_of_menu"
    MENU_LABELS=$(cut -d' ' -f2- "$TEST_DIR/items_of_menu" | paste -sd'|')
}

# The labels of the calendar's menu in MENU_LABELS.
ZORVELL_MENU="_Preferences|_About...|-|_Import iCalendar...|_Export iCalendar...|-|_Close Zorvell"
