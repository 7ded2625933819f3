#!/usr/bin/env bash
# The wallpaper inside the calendar lines up with the one around it also when
# the window manager carries out a move late (a busy machine): Qt reports the
# move when it asks for it, and a picture copied before the window manager
# moved the window would come from the old place.
# Usage: test_wallpaper_race.sh <zorvell>
source "$(dirname "$0")/session.sh"
desktop_start

# A wallpaper in which every place has its own colour.
convert -size 1024x768 xc: -sparse-color bilinear \
    "0,0 #000000 1023,0 #ff0000 0,767 #00ff00 1023,767 #ffff00" "$TEST_DIR/gradient.png"
hsetroot -full "$TEST_DIR/gradient.png" >/dev/null
screenshot "$TEST_DIR/reference.png"

app=$(install_zorvell "$1")
start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"

# Prints the share of the window's pixels that equal the wallpaper at the same place.
aligned_share()
{
    read -r x y w h < <(window_geometry "$win")
    screenshot "$TEST_DIR/now.png"
    convert "$TEST_DIR/now.png" -crop "${w}x${h}+${x}+${y}" +repage "$TEST_DIR/window.png"
    convert "$TEST_DIR/reference.png" -crop "${w}x${h}+${x}+${y}" +repage "$TEST_DIR/beneath.png"
    local differing
    differing=$(compare -metric AE "$TEST_DIR/window.png" "$TEST_DIR/beneath.png" null: 2>&1 || true)
    awk -v d="$differing" -v n=$((w * h)) 'BEGIN { printf "%.3f\n", 1 - d / n }'
}
lined_up_at()
{
    read -r _ y _ _ < <(window_geometry "$win")
    [ "$y" = "$1" ] || return 1
    SHARE=$(aligned_share)
    awk -v s="$SHARE" 'BEGIN { exit !(s > 0.5) }'
}
read -r _ area_y _ _ < <(work_area)
WAIT_SECONDS=30 wait_until lined_up_at "$area_y" ||
    fail "at start the wallpaper inside does not line up (${SHARE:-?} of the pixels match)"
pass "at start ${SHARE} of the calendar's pixels are the wallpaper beneath it"

# The window manager stops answering while the work area moves down; the
# calendar asks to move, and the window manager moves it only later.
kill -STOP "$WM_PID"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, $((area_y + 80)), 1024, $((768 - area_y - 80))"
sleep 2
kill -CONT "$WM_PID"
WAIT_SECONDS=30 wait_until lined_up_at $((area_y + 80)) ||
    fail "after a late move the wallpaper inside does not line up (${SHARE:-?} of the pixels match at $(window_geometry "$win"))"
pass "after a late move ${SHARE} of the calendar's pixels are the wallpaper beneath it"
