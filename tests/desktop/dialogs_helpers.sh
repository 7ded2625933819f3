# Helpers shared by the dialog desktop tests (sourced after session.sh).

# APP_PID is the program's process id.

# Prints the first visible window of the program that is not the calendar (nor
# another window over exactly the calendar's place, like its own wrapper).
wait_for_other_window()
{
    local main=$1 deadline=$((SECONDS + ${WAIT_SECONDS:-20})) id geometry
    local main_geometry
    main_geometry=$(window_geometry "$main")
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            geometry=$(window_geometry "$id")
            if [ "$geometry" != "$main_geometry" ] && [ "$(echo "$geometry" | awk '{print $3}')" -gt 64 ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# The window with this title, visible.
wait_for_title()
{
    wait_for_window --name "^$1\$"
}

window_has_focus()
{
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focus" = "$1" ]
}

gone()
{
    local visible
    visible=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true)
    ! grep -qx "$1" <<<"$visible"
}

# A click on an empty part of the desktop, away from the calendar at the right.
click_desktop()
{
    xdotool mousemove 40 300 click 1
}

# Whether a picture holds the colour rrggbb within 6 pixels of a point.
has_colour_near()
{
    local picture=$1 x=$2 y=$3 colour=$4 pixels
    pixels=$(convert "$picture" -crop "13x13+$((x - 6))+$((y - 6))" -depth 8 txt:- | tr 'A-F' 'a-f')
    grep -q "#$colour" <<<"$pixels"
}

# The note of a day (year month day) in the notes file $notes.
note_of()
{
    /usr/bin/python3 - "$notes" "$@" <<'PY'
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
year, month, day = sys.argv[2:5]
node = root.find("./Year[@value='%s']/Month[@value='%s']/Day[@value='%s']" % (year, month, day))
print((node.text or "").strip() if node is not None else "")
PY
}

# Copies a picture to the test artefacts, when they are collected.
keep_artefact()
{
    if [ -n "${ZORVELL_TEST_ARTEFACTS:-}" ]; then
        mkdir -p "$ZORVELL_TEST_ARTEFACTS"
        cp "$1" "$ZORVELL_TEST_ARTEFACTS/$2"
    fi
}

# Prints the tray icon's window of the program, a small window inside the tray host.
wait_for_tray_icon()
{
    local deadline=$((SECONDS + ${WAIT_SECONDS:-20})) id panel panel_y
    panel=$(xdotool search --classname tint2 2>/dev/null | head -n1)
    read -r _ panel_y _ _ < <(window_geometry "$panel")
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --pid "$APP_PID" 2>/dev/null || true); do
            read -r _ y w h < <(window_geometry "$id")
            if [ "$w" -le 64 ] && [ "$h" -le 64 ] && [ "$w" -ge 8 ] && [ "$y" -ge "$panel_y" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# Prints the centre of a window as "x y".
window_centre()
{
    read -r x y w h < <(window_geometry "$1")
    echo "$((x + w / 2)) $((y + h / 2))"
}
