#!/usr/bin/env bash
# On a screen scaled by 2 the wallpaper behind the calendar lines up with the
# wallpaper around it: just inside and just outside the window's edges the
# colours of a left-to-right gradient match.
# Usage: test_scaled.sh <path of the zorvell executable>
source "$(dirname "$0")/session.sh"
desktop_start
hsetroot -add '#ff0000' -add '#0000ff' -gradient 90 >/dev/null
app=$(install_zorvell "$1")
QT_SCALE_FACTOR=2 start_process "$app"
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "no calendar window"
sleep 1
read -r x y w h < <(window_geometry "$win")
screenshot "$TEST_DIR/scaled.png"

# Red and blue parts of a pixel as two numbers.
red_blue()
{
    local c
    c=$(pixel "$TEST_DIR/scaled.png" "$1" "$2")
    echo $((16#${c:0:2})) $((16#${c:4:2}))
}
row=$((y + h - 2))
for edge in "$((x - 1)) $((x + 1))" "$((x + w - 2)) $((x + w))"; do
    read -r left right <<<"$edge"
    read -r r1 b1 < <(red_blue "$left" "$row")
    read -r r2 b2 < <(red_blue "$right" "$row")
    [ $(((r1 - r2) * (r1 - r2) + (b1 - b2) * (b1 - b2))) -le 18 ] ||
        fail "the wallpaper jumps at x $left..$right: ($r1,$b1) against ($r2,$b2)"
done
pass "the wallpaper lines up at both edges of the ${w}x$h window"
