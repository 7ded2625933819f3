#!/usr/bin/env bash
# What the menu and software centres read: the desktop entry and the AppStream
# metadata pass their validators, the metadata shows the README's screenshot,
# and every icon size is there with 8 bits per channel.
# Usage: test_metadata.sh <source folder>
set -euo pipefail
src=$1
id=io.github.zorvell.Zorvell
fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

desktop-file-validate "$src/resources/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Categories=Office;Calendar;' "$src/resources/$id.desktop" || fail "main category is not Office alone"
appstreamcli validate --no-net "$src/resources/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$src/resources/$id.metainfo.xml" ||
    fail "the metadata does not name the desktop entry"
shot=$(sed -n 's|.*<image>.*/\(docs/[^<]*\)</image>.*|\1|p' "$src/resources/$id.metainfo.xml")
[ -n "$shot" ] && [ -f "$src/$shot" ] || fail "the metadata's screenshot is not in the tree: '$shot'"
grep -q "($shot)" "$src/README.md" || fail "the metadata's screenshot $shot is not the README's"
echo "ok: desktop entry and AppStream metadata are valid; screenshot $shot"

# PNG header: width and height at bytes 16..23, bit depth at 24, colour type at 25 (6 = RGBA).
for size in 16 22 24 32 48 64 128 256; do
    png="$src/resources/icons/${size}x${size}/zorvell.png"
    [ -f "$png" ] || fail "missing $png"
    header=$(od -An -tu1 -j16 -N10 "$png" | tr -s ' ')
    read -r w0 w1 w2 w3 h0 h1 h2 h3 depth colour <<<"$header"
    width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$png is ${width}x$height"
    [ "$depth" -eq 8 ] && [ "$colour" -eq 6 ] || fail "$png has bit depth $depth, colour type $colour"
done
echo "ok: icons 16 to 256 px, RGBA with 8 bits per channel"
