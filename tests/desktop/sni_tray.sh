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
