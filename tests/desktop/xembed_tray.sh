# The XEmbed tray icon in the desktop tests (source after session.sh). Qt embeds the
# icon as a small window of the application's class in the tray; the menu is a
# window of the same class that appears when it opens.

windows_of_class_zorvell()
{
    xdotool search --onlyvisible --class '^Zorvell$' 2>/dev/null || true
}

icon_in_tray()
{
    [ "$(windows_of_class_zorvell | wc -l)" -ge 1 ]
}

# Waits for the icon and reads its window into icon, its place into ix iy iw ih.
find_tray_icon()
{
    wait_until icon_in_tray || return 1
    icon=$(windows_of_class_zorvell | head -n1)
    read -r ix iy iw ih < <(window_geometry "$icon")
}
