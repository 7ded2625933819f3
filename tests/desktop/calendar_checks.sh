# Pixel checks on the calendar window shared by the desktop tests (source after session.sh).

# Prints how many pixels of the window area (x y w h) in a picture have the colour (rrggbb).
colour_count()
{
    local image=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
    # Black where the pixel is exactly the colour, white elsewhere.
    convert "$image" -crop "${w}x${h}+${x}+${y}" +repage \( +clone -fill "#$colour" -colorize 100 \) \
        -compose difference -composite -fill white +opaque black -format '%[fx:round((1-mean)*w*h)]' info:
}

# Counts the pixels near a colour (rrggbb) in a part (wxh+x+y) of a screenshot; text is
# smoothed, so its edges blend into the background.
count_colour()
{
    convert "$1" -crop "$2" +repage -fuzz 20% -fill '#010203' -opaque "#$3" -fuzz 0 \
        -fill black +opaque '#010203' -fill white -opaque '#010203' \
        -format '%[fx:round(mean*w*h)]' info:
}

# Prints the inverse of a colour (rrggbb).
inverse_colour()
{
    printf '%06x' $((0xffffff ^ 0x$1))
}

# A point in the middle of the last day row of the calendar window.
day_point()
{
    local x=$1 y=$2 w=$3 h=$4
    echo $((x + w / 2)) $((y + h - 12))
}

# Checks that the calendar window (x y w h) shows the wallpaper colour between
# black day numbers, and that hovering a day frames it in the wallpaper's inverse.
# $1 names the situation for the messages.
check_calendar_look()
{
    local what=$1 x=$2 y=$3 w=$4 h=$5 wallpaper=$6 shot="$TEST_DIR/look.png"
    xdotool mousemove $((x + w + 30)) $((y + h + 30))
    calendar_settled()
    {
        screenshot "$shot"
        local share numbers frames
        share=$(colour_count "$shot" "$x" "$y" "$w" "$h" "$wallpaper")
        numbers=$(colour_count "$shot" "$x" "$y" "$w" "$h" 000000)
        frames=$(colour_count "$shot" "$x" "$y" "$w" "$h" "$(inverse_colour "$wallpaper")")
        LOOK="wallpaper $share, black $numbers, inverse $frames of $((w * h)) pixels"
        [ $((share * 2)) -gt $((w * h)) ] && [ "$numbers" -gt 50 ] && [ "$frames" -lt 10 ]
    }
    WAIT_SECONDS=20 wait_until calendar_settled || fail "$what: no wallpaper between black numbers ($LOOK)"
    local before_frames
    before_frames=$(colour_count "$shot" "$x" "$y" "$w" "$h" "$(inverse_colour "$wallpaper")")
    read -r px py < <(day_point "$x" "$y" "$w" "$h")
    frame_shown()
    {
        # A pointer warped in from outside brings no motion inside; a real one moves on.
        xdotool mousemove $((px - 30)) "$py"
        xdotool mousemove "$px" "$py"
        sleep 0.3
        screenshot "$shot"
        FRAMES=$(colour_count "$shot" "$x" "$y" "$w" "$h" "$(inverse_colour "$wallpaper")")
        [ $((FRAMES - before_frames)) -ge 40 ]
    }
    WAIT_SECONDS=20 wait_until frame_shown ||
        fail "$what: hovering a day shows no frame in the wallpaper's inverse ($FRAMES pixels)"
    xdotool mousemove $((x + w + 30)) $((y + h + 30))
    pass "$what: wallpaper between black numbers ($LOOK), hover frame of $((FRAMES - before_frames)) inverted pixels"
}
