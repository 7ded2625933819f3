# Checks on what the calendar window $win shows on the screen, for the desktop tests
# (source after session.sh). Each reads the window's place anew into x y w h.

# Saves the calendar's part of the screen to a picture.
calendar_picture()
{
    screenshot "$TEST_DIR/screen.png"
    read -r x y w h < <(window_geometry "$win")
    convert "$TEST_DIR/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

# Whether the calendar shows the picture saved as $TEST_DIR/reference.png (fewer
# than 2 % of its pixels differ).
calendar_in_view()
{
    calendar_picture "$TEST_DIR/now.png"
    local differing
    differing=$(compare -metric AE -fuzz 10% "$TEST_DIR/reference.png" "$TEST_DIR/now.png" null: 2>&1 || true)
    [ "${differing%%[^0-9]*}" -lt $((w * h / 50)) ]
}

calendar_covered()
{
    ! calendar_in_view
}

# Prints the share of the calendar's pixels within 10 % of a colour (rrggbb).
share_of()
{
    calendar_picture "$TEST_DIR/share.png"
    # The matching pixels made transparent, and counted in the alpha channel.
    convert "$TEST_DIR/share.png" -fuzz 10% -transparent "#$1" -alpha extract -negate \
        -format '%[fx:mean]' info:
}

# Whether the wallpaper of that colour fills the calendar between its numbers.
shows_wallpaper()
{
    awk -v s="$(share_of "$1")" 'BEGIN { exit !(s > 0.6) }'
}
